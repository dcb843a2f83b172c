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

}  // namespace tabulo
