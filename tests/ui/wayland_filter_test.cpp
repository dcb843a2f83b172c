// SPDX-License-Identifier: GPL-3.0-or-later
// The Wayland fixed-size filter keeps out of the way of what it is not for: another toolkit's
// toplevel, a toplevel of a later protocol version than it knows, and everything once it finds
// that it does not see the requests. Each case runs in a process of its own (one test a process),
// on a client connection whose other end nobody reads: requests are only written to a socket,
// and the listener a proxy ends up with tells whether the filter took it.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>
#include <wayland-client-core.h>

#include <QtGlobal>
#include <string>
#include <vector>

#include "ui/platform/wayland_start.h"

#if QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 7, 0)
#define FILTER_BUILT 1
#endif

namespace tabulo::ui {
namespace {

// Stand-ins for xdg-shell's two interfaces, by the names the filter goes by: the requests it
// reads and the events a toplevel of each version has.
const wl_interface* kNoTypes[8] = {};
const wl_message kToplevelRequests[] = {{"destroy", "", kNoTypes}};
const wl_message kToplevelEvents[] = {{"configure", "iia", kNoTypes},
                                      {"close", "", kNoTypes},
                                      {"configure_bounds", "4ii", kNoTypes},
                                      {"wm_capabilities", "5a", kNoTypes},
                                      {"later_event", "6", kNoTypes}};
const wl_interface kToplevel = {"xdg_toplevel", 6, 1, kToplevelRequests, 5, kToplevelEvents};
const wl_interface* kToplevelType[] = {&kToplevel};
const wl_message kSurfaceRequests[] = {{"destroy", "", kNoTypes},
                                       {"get_toplevel", "n", kToplevelType}};
const wl_message kSurfaceEvents[] = {{"configure", "u", kNoTypes}};
const wl_interface kSurface = {"xdg_surface", 6, 2, kSurfaceRequests, 1, kSurfaceEvents};

void Ignore() {}

class FixedSizeFilter : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef FILTER_BUILT
        GTEST_SKIP() << "the filter is built only for Qt 6.4 to 6.6";
#endif
        // The filter goes by the loaded libQt6WaylandClient's version and by where a listener's
        // handlers lie: in it, they are Qt's.
        qt_ = dlopen("libQt6WaylandClient.so.6", RTLD_NOW | RTLD_GLOBAL);
        ASSERT_NE(qt_, nullptr) << dlerror();
        qt_function_ = reinterpret_cast<void (*)(void)>(
            dlsym(qt_, "_ZN15QtWaylandClient11QWaylandShm10shm_formatEj"));
        ASSERT_NE(qt_function_, nullptr);
        for (auto& h : qt_handlers_) h = qt_function_;
        for (auto& h : other_handlers_) h = &Ignore;
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds_), 0);
        display_ = wl_display_connect_to_fd(fds_[0]);
        ASSERT_NE(display_, nullptr);
        KeepFixedSizeToplevels();
        surface_ = Kept(static_cast<wl_proxy*>(
            wl_proxy_create(reinterpret_cast<wl_proxy*>(display_), &kSurface)));
        ASSERT_NE(surface_, nullptr);
    }
    void TearDown() override {
        for (wl_proxy* proxy : made_) wl_proxy_destroy(proxy);
        if (display_ != nullptr) wl_display_disconnect(display_);
        if (fds_[1] >= 0) close(fds_[1]);
    }

    // A toplevel made as Qt makes one: by its surface's get_toplevel request, through the filter.
    wl_proxy* ToplevelOfVersion(std::uint32_t version) {
        wl_argument args[1] = {};
        args[0].n = 0;
        return Kept(wl_proxy_marshal_array_flags(surface_, 1, &kToplevel, version, 0, args));
    }
    // A proxy of the case's, destroyed with it.
    wl_proxy* Kept(wl_proxy* proxy) {
        if (proxy != nullptr) made_.push_back(proxy);
        return proxy;
    }
    static const void* ListenerOf(wl_proxy* proxy) { return wl_proxy_get_listener(proxy); }

    void* qt_ = nullptr;
    void (*qt_function_)(void) = nullptr;
    void (*qt_handlers_[5])(void) = {};
    void (*other_handlers_[5])(void) = {};
    int fds_[2] = {-1, -1};
    wl_display* display_ = nullptr;
    wl_proxy* surface_ = nullptr;
    std::vector<wl_proxy*> made_;
};

// Without this, the cases below would prove nothing: the filter does take Qt's toplevel of a
// version it knows, and its surface.
TEST_F(FixedSizeFilter, TakesQtsToplevelOfAKnownVersion) {
    wl_proxy* toplevel = ToplevelOfVersion(5);
    ASSERT_NE(toplevel, nullptr);
    ASSERT_EQ(wl_proxy_add_listener(surface_, qt_handlers_, nullptr), 0);
    ASSERT_EQ(wl_proxy_add_listener(toplevel, qt_handlers_, nullptr), 0);
    EXPECT_NE(ListenerOf(surface_), qt_handlers_);
    EXPECT_NE(ListenerOf(toplevel), qt_handlers_);
}

TEST_F(FixedSizeFilter, LeavesAnotherToolkitsToplevelAlone) {
    wl_proxy* toplevel = ToplevelOfVersion(5);
    ASSERT_EQ(wl_proxy_add_listener(surface_, other_handlers_, nullptr), 0);
    ASSERT_EQ(wl_proxy_add_listener(toplevel, other_handlers_, nullptr), 0);
    EXPECT_EQ(ListenerOf(surface_), other_handlers_);
    EXPECT_EQ(ListenerOf(toplevel), other_handlers_);
}

// A version with an event beyond wm_capabilities: the filter's own handler table, which ends
// there, must never stand in for Qt's, which has an entry for it.
TEST_F(FixedSizeFilter, LeavesAToplevelOfALaterVersionAlone) {
    wl_proxy* toplevel = ToplevelOfVersion(6);
    ASSERT_EQ(wl_proxy_get_version(toplevel), 6u);
    ASSERT_EQ(wl_proxy_add_listener(toplevel, qt_handlers_, nullptr), 0);
    EXPECT_EQ(ListenerOf(toplevel), qt_handlers_);
}

// A libwayland linked with -Bsymbolic-functions makes its requests internally: a toplevel whose
// get_toplevel the filter never saw. It says so once and then takes nothing more.
TEST_F(FixedSizeFilter, GoesOffWhereItDoesNotSeeTheRequests) {
    auto* unseen = Kept(static_cast<wl_proxy*>(wl_proxy_create(surface_, &kToplevel)));
    ASSERT_NE(unseen, nullptr);
    testing::internal::CaptureStderr();
    ASSERT_EQ(wl_proxy_add_listener(unseen, qt_handlers_, nullptr), 0);
    wl_proxy* seen = ToplevelOfVersion(5);
    ASSERT_EQ(wl_proxy_add_listener(seen, qt_handlers_, nullptr), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ListenerOf(unseen), qt_handlers_);
    EXPECT_EQ(ListenerOf(seen), qt_handlers_) << "off for good";
    EXPECT_EQ(said,
              "tabulo: fixed-size windows are not kept from being maximized on Wayland: libwayland "
              "makes its requests internally (-Bsymbolic-functions), out of its sight\n");
}

}  // namespace
}  // namespace tabulo::ui
