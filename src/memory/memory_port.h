// SPDX-License-Identifier: GPL-3.0-or-later
// The memory bank's port: the engine's (engine/engine_port.h), and what the registers, their
// comments and the clipboard add to it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/engine_port.h"

namespace tabulo {

// Background of a comment box: the window colour, or light yellow while comments are edited.
enum class BoxColour : std::int8_t { Window, LightYellow };

class MemoryPort : public EnginePort {
public:
    // Whether the calculator takes the keys (comment boxes read-only) or the boxes do.
    virtual void SetKeyPreview(bool on) = 0;

    // Comment boxes Text1..Text6, by number 1..6.
    virtual void SetCommentText(int box, std::string_view text) = 0;
    virtual void SetCommentColour(int box, BoxColour colour) = 0;

    // The clipboard's text (empty when it holds none), and placing a text on it.
    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(std::string_view text) = 0;
};

}  // namespace tabulo
