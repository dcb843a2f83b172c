// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's port: the window operations the calculation itself uses, and no more. The engine
// reads the display's text and the keys' captions through it and writes the display, the title
// and the messages; the memory bank's port (memory/memory_port.h) and the whole window's
// (shell/window_ops.h) extend it. Each operation does what it says and nothing more.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tabulo {

// The seven number labels: the display and the six memory labels, which are also the drag
// sources and drop targets.
enum class Label : std::int8_t { Readout, Memory1, Memory2, Memory3, Memory4, Memory5, Memory6 };

inline Label MemoryLabel(int n) { return static_cast<Label>(n); }  // n is 1..6

// The two arrays of keys whose captions the handlers read: Number(0..15), Operator(0..4).
enum class KeyArray : std::int8_t { Number, Operator };

// Message icons, by their codes.
enum class Icon : std::int16_t { Question = 32, Exclamation = 48, Information = 64 };

class EnginePort {
public:
    virtual ~EnginePort() = default;

    // The text of a number label: the last one it was given (the shell holds the texts, in
    // shell/watched_window.h, and the window shows them).
    virtual std::string LabelText(Label label) const = 0;
    virtual void SetLabelText(Label label, std::string_view text) = 0;

    // The caption of Number(index) or Operator(index).
    virtual std::string KeyCaption(KeyArray keys, std::int16_t index) const = 0;

    // Moves the keyboard focus to the "=" key, Operator(4).
    virtual void FocusEquals() = 0;

    // An OK-only modal message titled with the current caption; returns once it is closed.
    virtual void ShowMessage(std::string_view text, Icon icon) = 0;

    virtual void SetCaption(std::string_view caption) = 0;

    // What assistive technology should say about what a handler just did; it changes nothing.
    virtual void Announce(std::string_view text) = 0;

    // The display's number, said after what the handlers said, changed or not; it changes nothing.
    virtual void AnnounceNumber(std::string_view readout) = 0;
};

}  // namespace tabulo
