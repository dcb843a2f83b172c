// SPDX-License-Identifier: GPL-3.0-or-later
// Random sessions of keys, clicks, drops, radix switches, stores, recalls and pastes: the
// calculator's invariants hold after every action, every result the tape writes is the display
// the action left, and no handler throws.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "support/actions.h"

namespace tabulo {
namespace {

// Runs `count` random actions on one session; reports the first broken invariant with the
// bytes that led to it.
void RunRandomSession(std::mt19937& random, std::size_t count) {
    std::vector<std::uint8_t> bytes(count * 2);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    std::span<const std::uint8_t> input(bytes);
    Session s;
    std::size_t actions = 0;
    while (!input.empty() && actions < count) {
        const std::size_t used_before = bytes.size() - input.size();
        const std::size_t written_before = LinesWritten(s);
        const std::string readout_before = s.readout();
        ASSERT_NO_THROW(RunNextAction(s, input));
        ++actions;
        std::string broken = BrokenInvariant(s);
        if (broken.empty()) broken = BrokenTape(s, written_before, readout_before);
        if (!broken.empty()) {
            std::string trail;
            const std::size_t end = bytes.size() - input.size();
            for (std::size_t i = used_before > 64 ? used_before - 64 : 0; i < end; ++i) {
                trail += std::to_string(bytes[i]) + " ";
            }
            FAIL() << broken << " after action " << actions << "; last bytes: " << trail;
        }
    }
}

TEST(RandomSessions, KeepTheInvariantsAfterEveryAction) {
    std::mt19937 random(20261220);
    for (int session = 0; session < 500; ++session) RunRandomSession(random, 400);
}

TEST(RandomSessions, OneMillionActionsInOneSession) {
    std::mt19937 random(7);
    RunRandomSession(random, 1'000'000);
}

}  // namespace
}  // namespace tabulo
