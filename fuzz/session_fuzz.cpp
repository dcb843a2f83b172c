// SPDX-License-Identifier: GPL-3.0-or-later
// Bytes as a session of keys, clicks, drops, radix switches, stores, recalls and pastes through
// the handlers, with the calculator's invariants checked after every action.
#include <cstdio>
#include <cstdlib>
#include <span>

#include "support/actions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tabulo::Session s;
    s.window.recording = false;
    std::span<const std::uint8_t> input(data, size);
    while (!input.empty()) {
        tabulo::RunNextAction(s, input);
        const std::string broken = tabulo::BrokenInvariant(s);
        if (!broken.empty()) {
            std::fprintf(stderr, "broken invariant: %s\n", broken.c_str());
            std::abort();
        }
    }
    return 0;
}
