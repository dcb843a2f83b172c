// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11_keyboard.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>

namespace {

constexpr std::uint32_t kShiftL = 0xffe1;
constexpr std::uint32_t kControlL = 0xffe3;

}  // namespace

// Each early return leaves ok_ false with error_ set; ok_ turns true only once the mapping is read
// and both modifier keys are found.
X11Keyboard::X11Keyboard() {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_) != 0) {
        error_ = "no X server on $DISPLAY";
        return;
    }
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(connection_, &xcb_test_id);
    if (xtest == nullptr || xtest->present == 0) {
        error_ = "the X server has no XTest extension";
        return;
    }
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    first_code_ = setup->min_keycode;
    // Both ends count: codes 8 to 255 make 248, which still fits the one-byte count of the
    // request.
    codes_ = setup->max_keycode - setup->min_keycode + 1;
    auto* reply = xcb_get_keyboard_mapping_reply(
        connection_,
        xcb_get_keyboard_mapping(connection_, first_code_, static_cast<std::uint8_t>(codes_)),
        nullptr);
    if (reply == nullptr) {
        error_ = "the X server gave no keyboard mapping";
        return;
    }
    // The keysyms lie inside the reply, so it is kept until the destructor frees it.
    reply_ = reply;
    per_code_ = reply->keysyms_per_keycode;
    keysyms_ = xcb_get_keyboard_mapping_keysyms(reply);
    shift_code_ = Find(kShiftL).code;
    control_code_ = Find(kControlL).code;
    ok_ = shift_code_ != 0 && control_code_ != 0;
    if (!ok_) error_ = "the keyboard has no Shift or Control key";
}

X11Keyboard::~X11Keyboard() {
    std::free(reply_);
    if (connection_ != nullptr) xcb_disconnect(connection_);
}

// Searches the unshifted column of all keys before the shifted one, so a key that needs no Shift
// wins. With 7 keysyms per code, the shifted keysym of the third code is at 2 * 7 + 1 = 15. Code 0
// means not found, since X keycodes start at 8. Until a mapping is read per_code_ is 0, so the
// null table is not touched.
X11Keyboard::Key X11Keyboard::Find(std::uint32_t keysym) const {
    for (int level = 0; level < 2 && level < per_code_; ++level) {
        for (int i = 0; i < codes_; ++i) {
            if (keysyms_[i * per_code_ + level] == keysym) {
                return {static_cast<std::uint8_t>(first_code_ + i), level == 1};
            }
        }
    }
    return {};
}

// Only queues the event; Type and Control flush once the whole stroke is queued.
void X11Keyboard::Fake(std::uint8_t type, std::uint8_t code) {
    xcb_test_fake_input(connection_, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

void X11Keyboard::Focus(std::uint32_t window) {
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    Sync();
}

bool X11Keyboard::Type(char c) {
    // Latin-1 characters are their own keysyms.
    const Key key = Find(static_cast<unsigned char>(c));
    if (key.code == 0) return false;
    if (key.shift) Fake(XCB_KEY_PRESS, shift_code_);
    Fake(XCB_KEY_PRESS, key.code);
    Fake(XCB_KEY_RELEASE, key.code);
    if (key.shift) Fake(XCB_KEY_RELEASE, shift_code_);
    xcb_flush(connection_);
    return true;
}

bool X11Keyboard::Control(char letter) {
    const Key key = Find(static_cast<unsigned char>(letter));
    // Shift is not sent here, so a character on the shifted level is refused: where 'C' sits above
    // 'c', pass 'c'.
    if (key.code == 0 || key.shift) return false;
    Fake(XCB_KEY_PRESS, control_code_);
    Fake(XCB_KEY_PRESS, key.code);
    Fake(XCB_KEY_RELEASE, key.code);
    Fake(XCB_KEY_RELEASE, control_code_);
    xcb_flush(connection_);
    return true;
}

void X11Keyboard::Sync() {
    // The server handles one client's requests in order, so the reply to this query shows that the
    // earlier ones are done.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}
