// SPDX-License-Identifier: GPL-3.0-or-later
// mapwait: starts a program and reports when its first window is mapped, waiting on the X
// server's map event rather than polling, then its resident size one second later. With
// --sway it waits instead on sway's IPC event for a new window, which sway sends when a Wayland
// client's window first shows.
// Usage: mapwait [--sway] PROGRAM [ARGS...]   prints "<milliseconds> <resident KiB>"
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

long ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// sway's IPC: a message is "i3-ipc", the payload's length and the message type, then the payload.
bool SendIpc(int fd, std::uint32_t type, const std::string& payload) {
    std::string message = "i3-ipc";
    const std::uint32_t header[2] = {static_cast<std::uint32_t>(payload.size()), type};
    message.append(reinterpret_cast<const char*>(header), sizeof header);
    message += payload;
    return write(fd, message.data(), message.size()) == static_cast<ssize_t>(message.size());
}

bool ReadAll(int fd, void* data, std::size_t size) {
    auto* p = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = read(fd, p, size);
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool ReadIpc(int fd, std::uint32_t& type, std::string& payload) {
    char magic[6];
    std::uint32_t header[2];
    if (!ReadAll(fd, magic, sizeof magic) || !ReadAll(fd, header, sizeof header)) return false;
    payload.resize(header[0]);
    type = header[1];
    return ReadAll(fd, payload.data(), payload.size());
}

// Connects to sway and subscribes to window events; -1 if that fails.
int SubscribeToWindows() {
    const char* path = std::getenv("SWAYSOCK");
    if (path == nullptr) return -1;
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
    std::uint32_t type = 0;
    std::string reply;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        !SendIpc(fd, 2 /* SUBSCRIBE */, R"(["window"])") || !ReadIpc(fd, type, reply) ||
        reply.find("true") == std::string::npos) {
        close(fd);
        return -1;
    }
    return fd;
}

// Starts the program; the caller has subscribed to the event it waits for first, so that no
// window can show before it listens.
pid_t Start(char* argv[], int keep_open = -1) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (keep_open >= 0) close(keep_open);
        execvp(argv[0], argv);
        _exit(127);
    }
    return pid;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The program's resident size one second after its window showed; ends it and prints both.
int Report(pid_t pid, double milliseconds) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const long rss = ResidentKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (milliseconds < 0) return 1;
    std::printf("%.1f %ld\n", milliseconds, rss);
    return 0;
}

int WaitOnSway(char* argv[]) {
    const int ipc = SubscribeToWindows();
    if (ipc < 0) {
        std::fprintf(stderr, "mapwait: no sway to subscribe to (SWAYSOCK)\n");
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = Start(argv, ipc);
    double milliseconds = -1;
    std::uint32_t type = 0;
    std::string event;
    while (ReadIpc(ipc, type, event)) {
        if (event.find(R"("change": "new")") != std::string::npos ||
            event.find(R"("change":"new")") != std::string::npos) {
            milliseconds = MillisecondsSince(start);
            break;
        }
    }
    const int status = Report(pid, milliseconds);
    close(ipc);
    return status;
}

int WaitOnX(char* argv[]) {
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "mapwait: no X display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);
    xcb_get_input_focus_reply_t* sync =
        xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr);
    std::free(sync);  // the server has taken the event mask

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = Start(argv);
    double milliseconds = -1;
    while (xcb_generic_event_t* event = xcb_wait_for_event(x)) {
        const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                            !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
        std::free(event);
        if (mapped) {
            milliseconds = MillisecondsSince(start);
            break;
        }
    }
    const int status = Report(pid, milliseconds);
    xcb_disconnect(x);
    return status;
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool sway = argc >= 2 && std::strcmp(argv[1], "--sway") == 0;
    if (argc < (sway ? 3 : 2)) {
        std::fprintf(stderr, "usage: mapwait [--sway] PROGRAM [ARGS...]\n");
        return 2;
    }
    return sway ? WaitOnSway(argv + 2) : WaitOnX(argv + 1);
}
