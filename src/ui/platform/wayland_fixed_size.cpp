// SPDX-License-Identifier: GPL-3.0-or-later
// A fixed-size window never takes the maximized or fullscreen state on Wayland.
//
// Qt's Wayland client 6.4 to 6.6 acknowledges every xdg_toplevel configure it is sent and then
// keeps a window's fixed size, clamping the configured size to the size hints (qtwayland 6.7
// dropped the clamp: "client: Do not constrain clients to size hints", QTBUG-120035, so the
// filter is built only for the versions before). For the maximized
// state the protocol requires the window geometry to match the configured size, so weston, which
// checks it, ends the connection at the next commit; and Qt's own frame offers a maximize button
// on fixed-size windows too. The protocol lets a client skip a configure and answer with a
// request instead: so the configure sequences that would make a fixed-size toplevel (equal
// minimum and maximum size) maximized or fullscreen are kept from Qt, never acknowledged, and
// answered with unset_maximized or unset_fullscreen; the compositor's next configure, without
// that state, reaches Qt as usual.
//
// Qt offers no hook for its configure events, so this program's executable provides two
// libwayland-client functions ahead of the library (see the link options in CMakeLists.txt):
// wl_proxy_add_listener, through which Qt's xdg-shell code registers its event handlers, and
// wl_proxy_marshal_array_flags, through which every request passes (libwayland 1.20 and later),
// to learn each toplevel's size limits and its xdg_surface. Both hand everything on to the
// library unchanged unless the filter is on. The display test on weston fails when this stops
// working.
//
// It stays out of the way:
// - of every proxy whose handlers are not libQt6WaylandClient's, and of all of them unless the
//   loaded libQt6WaylandClient is one of the versions above (its file's version, found through
//   the handlers' address);
// - of an xdg_toplevel of a version with events it does not know (beyond wm_capabilities, 5);
// - where it does not see Qt's requests: a libwayland linked with -Bsymbolic-functions makes
//   its own calls to wl_proxy_marshal_array_flags internally. It then says so once on standard
//   error and hands everything on.
#include "ui/platform/fixed_size.h"
#include "ui/platform/wayland_start.h"

#ifdef TABULO_HAVE_WAYLAND_CLIENT
#include <dlfcn.h>
#include <wayland-client-core.h>

#include <QtGlobal>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#if QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 7, 0)
#define TABULO_FIXED_SIZE_FILTER 1
#include <climits>
#include <cstdio>
#include <cstdlib>
#endif
#endif

namespace tabulo::ui {

#ifdef TABULO_FIXED_SIZE_FILTER
namespace {

// xdg-shell's numbers: requests and states of xdg_toplevel, requests of xdg_surface.
constexpr std::uint32_t kToplevelDestroy = 0, kSetMaxSize = 7, kSetMinSize = 8,
                        kUnsetMaximized = 10, kUnsetFullscreen = 12;
constexpr std::uint32_t kSurfaceDestroy = 0, kGetToplevel = 1;
constexpr std::uint32_t kStateMaximized = 1, kStateFullscreen = 2;

using Handler = void (*)(void);

struct Toplevel {
    int min_width = 0, min_height = 0, max_width = 0, max_height = 0;
    bool refused = false;  // the configure sequence under way is kept from Qt
    bool fixed() const { return IsFixedSize(min_width, min_height, max_width, max_height); }
};

struct Listener {
    Handler const* handlers = nullptr;  // Qt's
    void* data = nullptr;
};

struct State {
    std::mutex mutex;
    bool on = false;
    bool checked_qt = false;  // the loaded libQt6WaylandClient's version has been looked at
    bool said = false;        // the one word on standard error has been said
    std::map<wl_proxy*, Toplevel> toplevels;
    std::map<wl_proxy*, wl_proxy*> toplevel_of;  // xdg_surface -> its xdg_toplevel
    std::map<wl_proxy*, Listener> listeners;     // Qt's handlers of the proxies filtered
};

State& state() {
    static State s;
    return s;
}

template <typename F>
F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

using AddListener = int (*)(wl_proxy*, Handler*, void*);
using MarshalArrayFlags = wl_proxy* (*)(wl_proxy*, std::uint32_t, const wl_interface*,
                                        std::uint32_t, std::uint32_t, wl_argument*);

AddListener next_add_listener() {
    static const AddListener next = Next<AddListener>("wl_proxy_add_listener");
    return next;
}
MarshalArrayFlags next_marshal() {
    static const MarshalArrayFlags next = Next<MarshalArrayFlags>("wl_proxy_marshal_array_flags");
    return next;
}

bool Is(wl_proxy* proxy, const char* interface) {
    return std::strcmp(wl_proxy_get_class(proxy), interface) == 0;
}

Listener QtListener(wl_proxy* proxy) {
    std::lock_guard lock(state().mutex);
    const auto found = state().listeners.find(proxy);
    return found == state().listeners.end() ? Listener{} : found->second;
}

void SendRequest(wl_proxy* proxy, std::uint32_t opcode) {
    next_marshal()(proxy, opcode, nullptr, wl_proxy_get_version(proxy), 0, nullptr);
}

void ToplevelConfigure(void*, wl_proxy* toplevel, std::int32_t width, std::int32_t height,
                       wl_array* states) {
    bool maximized = false, fullscreen = false;
    const auto* begin = static_cast<const std::uint32_t*>(states->data);
    for (std::size_t i = 0; i < states->size / sizeof(std::uint32_t); ++i) {
        maximized = maximized || begin[i] == kStateMaximized;
        fullscreen = fullscreen || begin[i] == kStateFullscreen;
    }
    bool refuse = false;
    {
        std::lock_guard lock(state().mutex);
        Toplevel& t = state().toplevels[toplevel];
        refuse = t.fixed() && (maximized || fullscreen);
        t.refused = refuse;
    }
    if (refuse) {
        if (maximized) SendRequest(toplevel, kUnsetMaximized);
        if (fullscreen) SendRequest(toplevel, kUnsetFullscreen);
        return;
    }
    const Listener qt = QtListener(toplevel);
    reinterpret_cast<void (*)(void*, wl_proxy*, std::int32_t, std::int32_t, wl_array*)>(
        qt.handlers[0])(qt.data, toplevel, width, height, states);
}

void ToplevelClose(void*, wl_proxy* toplevel) {
    const Listener qt = QtListener(toplevel);
    reinterpret_cast<void (*)(void*, wl_proxy*)>(qt.handlers[1])(qt.data, toplevel);
}

void ToplevelBounds(void*, wl_proxy* toplevel, std::int32_t width, std::int32_t height) {
    const Listener qt = QtListener(toplevel);
    reinterpret_cast<void (*)(void*, wl_proxy*, std::int32_t, std::int32_t)>(qt.handlers[2])(
        qt.data, toplevel, width, height);
}

void ToplevelCapabilities(void*, wl_proxy* toplevel, wl_array* capabilities) {
    const Listener qt = QtListener(toplevel);
    reinterpret_cast<void (*)(void*, wl_proxy*, wl_array*)>(qt.handlers[3])(qt.data, toplevel,
                                                                            capabilities);
}

void SurfaceConfigure(void*, wl_proxy* surface, std::uint32_t serial) {
    {
        std::lock_guard lock(state().mutex);
        const auto toplevel = state().toplevel_of.find(surface);
        if (toplevel != state().toplevel_of.end()) {
            Toplevel& t = state().toplevels[toplevel->second];
            if (t.refused) {
                t.refused = false;  // this sequence ends unacknowledged
                return;
            }
        }
    }
    const Listener qt = QtListener(surface);
    reinterpret_cast<void (*)(void*, wl_proxy*, std::uint32_t)>(qt.handlers[0])(qt.data, surface,
                                                                                serial);
}

// Keeps what a request tells of a filtered proxy: a toplevel's size limits, its end.
void Note(wl_proxy* proxy, bool toplevel, std::uint32_t opcode, const wl_argument* args) {
    std::lock_guard lock(state().mutex);
    if (!state().on) return;
    if (toplevel && (opcode == kSetMinSize || opcode == kSetMaxSize)) {
        Toplevel& t = state().toplevels[proxy];
        (opcode == kSetMinSize ? t.min_width : t.max_width) = args[0].i;
        (opcode == kSetMinSize ? t.min_height : t.max_height) = args[1].i;
    } else if (toplevel && opcode == kToplevelDestroy) {
        state().toplevels.erase(proxy);
        state().listeners.erase(proxy);
        std::erase_if(state().toplevel_of, [proxy](const auto& kv) { return kv.second == proxy; });
    } else if (!toplevel && opcode == kSurfaceDestroy) {
        state().toplevel_of.erase(proxy);
        state().listeners.erase(proxy);
    }
}

// Says once, on standard error, why the filter is off.
void SayOff(const char* why) {
    if (state().said) return;
    state().said = true;
    std::fprintf(stderr,
                 "tabulo: fixed-size windows are not kept from being maximized on Wayland: %s\n",
                 why);
}

// The file a function lies in, or nothing.
std::string FileOf(const void* function) {
    Dl_info info{};
    if (dladdr(function, &info) == 0 || info.dli_fname == nullptr) return {};
    char real[PATH_MAX];
    return realpath(info.dli_fname, real) != nullptr ? std::string(real) : info.dli_fname;
}

// Whether a listener's handlers are Qt's: they lie in its Wayland client library or in its
// shell integration plugins (xdg-shell's wrappers are the plugin's). The first time, also
// whether the libQt6WaylandClient loaded is a version the filter is for, 6.4 to 6.6, which
// turns the filter off for good if not.
bool OfQt(void (**implementation)(void)) {
    if (implementation == nullptr || implementation[0] == nullptr) return false;
    const std::string file = FileOf(reinterpret_cast<const void*>(implementation[0]));
    const bool qt = file.find("libQt6WaylandClient.so") != std::string::npos ||
                    file.find("/wayland-shell-integration/") != std::string::npos;
    if (!qt) return false;
    std::lock_guard lock(state().mutex);
    if (!state().checked_qt) {
        state().checked_qt = true;
        int major = 0, minor = 0;
        const std::string loaded = LoadedQtWaylandClientVersion();
        const bool known = std::sscanf(loaded.c_str(), "%d.%d", &major, &minor) == 2;
        if (state().on && !(known && major == 6 && minor >= 4 && minor <= 6)) {
            state().on = false;
            SayOff("the loaded libQt6WaylandClient is not one of 6.4 to 6.6");
        }
    }
    return true;
}

// Whether the requests of Qt's toplevel reached this filter: its xdg_surface's get_toplevel,
// which made it, did. If not, the filter goes off for good (called with the lock held).
bool SeesRequests(wl_proxy* toplevel) {
    for (const auto& [surface, made] : state().toplevel_of) {
        if (made == toplevel) return true;
    }
    state().on = false;
    SayOff("libwayland makes its requests internally (-Bsymbolic-functions), out of its sight");
    return false;
}

// Events a version of xdg_toplevel has: configure and close from 1, configure_bounds from 4,
// wm_capabilities from 5. Qt's handler table has an entry for every event of the version it binds.
// A later version's toplevel is left alone: the table below would not hold its new events.
constexpr std::uint32_t kToplevelVersionKnown = 5;
const Handler kToplevelHandlers[] = {
    reinterpret_cast<Handler>(ToplevelConfigure), reinterpret_cast<Handler>(ToplevelClose),
    reinterpret_cast<Handler>(ToplevelBounds), reinterpret_cast<Handler>(ToplevelCapabilities)};
const Handler kSurfaceHandlers[] = {reinterpret_cast<Handler>(SurfaceConfigure)};

}  // namespace
#endif

void KeepFixedSizeToplevels() {
#ifdef TABULO_FIXED_SIZE_FILTER
    // On until the first listener shows which libQt6WaylandClient is loaded (OfQt).
    if (next_add_listener() == nullptr || next_marshal() == nullptr) return;
    std::lock_guard lock(state().mutex);
    state().on = true;
#endif
}

}  // namespace tabulo::ui

#ifdef TABULO_FIXED_SIZE_FILTER
using namespace tabulo::ui;

extern "C" {

int wl_proxy_add_listener(wl_proxy* proxy, void (**implementation)(void), void* data) {
    const bool toplevel = Is(proxy, "xdg_toplevel");
    bool filtered = false;
    if (toplevel || Is(proxy, "xdg_surface")) {
        const bool qt = OfQt(implementation);
        std::lock_guard lock(state().mutex);
        filtered =
            state().on && qt && (!toplevel || wl_proxy_get_version(proxy) <= kToplevelVersionKnown);
        if (filtered && toplevel) filtered = SeesRequests(proxy);
        if (filtered) state().listeners[proxy] = Listener{implementation, data};
    }
    if (!filtered) return next_add_listener()(proxy, implementation, data);
    // Qt's data stays the proxy's user data; the handlers find Qt's own by the proxy.
    return next_add_listener()(
        proxy, const_cast<Handler*>(toplevel ? kToplevelHandlers : kSurfaceHandlers), data);
}

wl_proxy* wl_proxy_marshal_array_flags(wl_proxy* proxy, std::uint32_t opcode,
                                       const wl_interface* interface, std::uint32_t version,
                                       std::uint32_t flags, wl_argument* args) {
    const bool toplevel = Is(proxy, "xdg_toplevel");
    const bool surface = !toplevel && Is(proxy, "xdg_surface");
    if (toplevel || surface) Note(proxy, toplevel, opcode, args);
    wl_proxy* created = next_marshal()(proxy, opcode, interface, version, flags, args);
    if (surface && opcode == kGetToplevel && created != nullptr) {
        std::lock_guard lock(state().mutex);
        if (state().on) state().toplevel_of[proxy] = created;
    }
    return created;
}

}  // extern "C"
#endif
