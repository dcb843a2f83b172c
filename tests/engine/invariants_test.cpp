// Random key sessions: whatever the keys, the display stays well formed and in step with the
// state after every key.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "convert/hex_codec.h"
#include "support/session.h"

namespace tabulo {
namespace {

bool IsDecimalDisplay(const std::string& text) {
    std::size_t i = text.starts_with('-') ? 1 : 0;
    int points = 0;
    int digits = 0;
    for (; i < text.size(); ++i) {
        if (text[i] == '.') {
            ++points;
        } else if (text[i] >= '0' && text[i] <= '9') {
            ++digits;
        } else {
            return false;
        }
    }
    return points == 1 && digits > 0;
}

bool IsHexDisplay(const std::string& text) {
    if (text.size() < 2 || !text.ends_with('.')) return false;
    for (std::size_t i = text.starts_with('-') ? 1 : 0; i + 1 < text.size(); ++i) {
        const char c = text[i];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    }
    return true;
}

const std::vector<std::string> kKeys = {
    "0", "1", "2",    "5",    "7",   "9",     "A",     "F", ".", "%", "/", "+", "*",
    "-", "=", "<BS>", "<AC>", "<C>", "<Dec>", "<Hex>", "0", "8", "-", "/", "*",
};

TEST(RandomSessions, KeepTheInvariantsAfterEveryKey) {
    std::mt19937 random(20261220);
    std::uniform_int_distribution<std::size_t> pick(0, kKeys.size() - 1);
    for (int session = 0; session < 300; ++session) {
        Session s;
        std::string history;
        for (int k = 0; k < 300; ++k) {
            const std::string& key = kKeys[pick(random)];
            history += key;
            ASSERT_NO_THROW(s.press(key)) << history;
            const Engine& e = s.engine();
            const std::string readout = s.readout();
            ASSERT_EQ(e.OperandCount, 1) << history;
            if (e.Mode == "DEC") {
                ASSERT_TRUE(IsDecimalDisplay(readout)) << readout << " after " << history;
                ASSERT_LE(readout.size(), 14u) << readout << " after " << history;
            } else {
                ASSERT_EQ(e.Mode, "HEX");
                ASSERT_TRUE(IsHexDisplay(readout)) << readout << " after " << history;
                ASSERT_EQ(HexToValue(readout, std::int16_t(readout.size() - 1)), e.HexValue)
                    << readout << " after " << history;
                ASSERT_GE(e.HexValue, -2147483648.0) << history;
                ASSERT_LE(e.HexValue, 2147483647.0) << history;
            }
        }
    }
}

}  // namespace
}  // namespace tabulo
