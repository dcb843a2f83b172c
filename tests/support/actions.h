// SPDX-License-Identifier: GPL-3.0-or-later
// Sessions from bytes: each action takes one byte (and a paste of its own text a few more), so
// any byte string is a session of keys, clicks, drops, radix switches, stores, recalls and
// pastes. Used by the fuzz targets and the long-session test.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "support/session.h"

namespace tabulo {

// Runs the next action of `input` on the session and drops the bytes it used. Typed keys reach
// the calculator only while key preview is on, as in the window.
void RunNextAction(Session& s, std::span<const std::uint8_t>& input);

// Empty while the calculator's invariants hold; otherwise what broke.
std::string BrokenInvariant(const Session& s);

// How many lines the tape was ever given (those it holds and those it dropped).
std::size_t LinesWritten(const Session& s);
// Empty while the tape agrees with the display: of the lines the last action wrote (since the
// tape had been given `written_before` lines), every result is the display's text and every
// number taken by an operator key is the display's text before the action (`readout_before`),
// and the tape holds no more than its capacity; otherwise what broke.
std::string BrokenTape(const Session& s, std::size_t written_before,
                       const std::string& readout_before);

}  // namespace tabulo
