// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/wayland_start.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include <QByteArray>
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

std::string LoadedQtWaylandClientVersion() {
    std::string version;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            const char* name = info->dlpi_name;
            if (name == nullptr || std::strstr(name, "libQt6WaylandClient.so") == nullptr) return 0;
            char real[PATH_MAX];
            const std::string file = realpath(name, real) != nullptr ? real : name;
            const auto at = file.rfind(".so.");
            if (at != std::string::npos) *static_cast<std::string*>(out) = file.substr(at + 4);
            return 1;
        },
        &version);
    return version;
}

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
    // The frame builds on the private classes of libQt6WaylandClient, which it links: it is
    // loaded here once, every symbol resolved, and taken only when that succeeds with the very
    // libQt6WaylandClient it was built against, to the patch level. Otherwise Qt draws its own
    // frame (never none).
    // Taken, it stays loaded: Qt's plugin loader then finds it, and the Wayland client library,
    // already there.
    bool suits = false;
    if (void* handle = dlopen(plugin.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        suits = LoadedQtWaylandClientVersion() == TABULO_QT_WAYLAND_CLIENT_VERSION;
        if (!suits) dlclose(handle);
    }
    qputenv("QT_WAYLAND_DECORATION", suits ? "tabulo" : "bradient");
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
