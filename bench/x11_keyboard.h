// SPDX-License-Identifier: GPL-3.0-or-later
// A keyboard on the X server, through the XTest extension: a key typed here reaches a window by
// the whole way a real key takes (the X server, Qt's xcb plugin, and the accessibility bus when
// a screen reader listens to keys), unlike an event posted inside the application.
#pragma once

#include <cstdint>
#include <string>

struct xcb_connection_t;

class X11Keyboard {
public:
    X11Keyboard();  // on $DISPLAY; ok() says whether XTest is there
    ~X11Keyboard();
    X11Keyboard(const X11Keyboard&) = delete;
    X11Keyboard& operator=(const X11Keyboard&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

    // Gives the X input focus to a window (a window manager may be absent).
    void Focus(std::uint32_t window);
    // Presses and releases the key that types C, with Shift where the layout needs it; sent at
    // once. False when no key of the layout types C.
    bool Type(char c);
    // Ctrl+LETTER.
    bool Control(char letter);
    // Waits until the X server has handled everything sent so far.
    void Sync();

private:
    struct Key {
        std::uint8_t code = 0;
        bool shift = false;
    };
    Key Find(std::uint32_t keysym) const;
    void Fake(std::uint8_t type, std::uint8_t code);

    xcb_connection_t* connection_ = nullptr;
    bool ok_ = false;
    std::string error_;
    std::uint8_t first_code_ = 0;
    int per_code_ = 0;
    std::uint32_t* keysyms_ = nullptr;  // owned by reply_
    void* reply_ = nullptr;
    int codes_ = 0;
    std::uint8_t shift_code_ = 0;
    std::uint8_t control_code_ = 0;
};
