// SPDX-License-Identifier: GPL-3.0-or-later
// Keys per second through the engine's handlers, on a fake window that records nothing.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "support/session.h"

namespace tabulo {
namespace {

// A long mixed session: mostly digits and operators, with percent, clears and radix switches.
std::vector<std::string> RandomKeys(std::size_t count) {
    static const std::vector<std::string> keys = {
        "1", "2", "3", "5", "7", "9", "0", "A", "F", ".",    "+",   "-",    "*",     "/",
        "=", "1", "4", "6", "8", "+", "*", "=", "%", "<BS>", "<C>", "<AC>", "<Dec>", "<Hex>",
    };
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
    std::vector<std::string> session;
    session.reserve(count);
    for (std::size_t i = 0; i < count; ++i) session.push_back(keys[pick(random)]);
    return session;
}

void BM_RandomKeys(benchmark::State& state) {
    const auto keys = RandomKeys(100'000);
    Session session;
    session.window.recording = false;
    std::size_t i = 0;
    for (auto _ : state) {
        session.press(keys[i]);
        if (++i == keys.size()) i = 0;
    }
    benchmark::DoNotOptimize(session.readout());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandomKeys);

}  // namespace
}  // namespace tabulo

BENCHMARK_MAIN();
