// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/wayland_start.h"

#include <unistd.h>

#include <QByteArray>
#include <QVersionNumber>
#include <cstring>
#include <string>

#ifdef TABULO_HAVE_WAYLAND_CLIENT
#include <wayland-client.h>
#endif

namespace tabulo::ui {
namespace {

// Whether Qt will pick its Wayland platform: asked for by name, or the default in a Wayland
// session.
bool WaylandPlatform() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty()) return platform.startsWith("wayland");
    return qgetenv("XDG_SESSION_TYPE") == "wayland";
}

#ifdef TABULO_HAVE_WAYLAND_CLIENT
void Global(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) *static_cast<bool*>(data) = true;
}
void GlobalRemove(void*, wl_registry*, uint32_t) {}

// Whether the compositor offers to draw the frames of xdg-shell windows.
bool ServerDrawsFrames() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) return false;
    bool offered = false;
    static const wl_registry_listener listener = {Global, GlobalRemove};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &offered);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return offered;
}
#endif

#ifdef TABULO_WAYLAND_FRAME_FILE
// The folder of the running executable, from the kernel, as the application object is not made
// yet; empty when it cannot be read.
std::string ExecutableFolder() {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return {};
    std::string folder(path, std::size_t(length));
    return folder.substr(0, folder.rfind('/'));
}
#endif

}  // namespace

void ChooseFrames() {
#ifdef TABULO_WAYLAND_FRAME_FILE
    // Qt takes the frame plugin named here, else the first it finds, which could be this
    // program's own when it does not suit the running Qt. Where Qt draws no frames (the
    // compositor draws them, LeaveFramesToCompositor), there is nothing to choose.
    if (qEnvironmentVariableIsSet("QT_WAYLAND_DECORATION") ||
        qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION") || !WaylandPlatform()) {
        return;
    }
    const std::string plugin =
        ExecutableFolder() + "/wayland-decoration-client/" TABULO_WAYLAND_FRAME_FILE;
    if (access(plugin.c_str(), R_OK) != 0) return;
    // The frame builds on Qt's private interface, the same only within one Qt minor version.
    const QVersionNumber running = QVersionNumber::fromString(QLatin1StringView(qVersion()));
    const bool same =
        running.majorVersion() == QT_VERSION_MAJOR && running.minorVersion() == QT_VERSION_MINOR;
    qputenv("QT_WAYLAND_DECORATION", same ? "tabulo" : "bradient");
#endif
}

void LeaveFramesToCompositor() {
#ifdef TABULO_HAVE_WAYLAND_CLIENT
    // Qt asks its EGL buffer integration whether it can draw frames before it knows whether the
    // compositor draws them: where it does, Qt's own frames are never shown, so not asking saves
    // the EGL set-up, which this CPU-drawn window never uses. Elsewhere Qt draws its frames.
    // A compositor that offers the decoration protocol is taken to honour the server-side mode
    // Qt asks of it, as wlroots compositors and KWin do; one that offered it and then asked for
    // client-side frames would leave the window without a frame.
    if (qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION") || !WaylandPlatform()) {
        return;
    }
    if (ServerDrawsFrames()) qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
#endif
}

}  // namespace tabulo::ui
