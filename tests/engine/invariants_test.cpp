// Random sessions of keys, memory and clipboard actions: the display stays well formed and in step
// with the state after every key.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "convert/hex_codec.h"
#include "support/session.h"

namespace tabulo {
namespace {

// Random sessions mix keys with memory and clipboard actions and check after each step that
// display and state still agree. Act turns a drawn number into one action and adds its name to a
// history, which goes into the failure messages so that a failing run can be followed by hand. A
// decimal display needs one point and at least one digit. A hexadecimal one must also read back
// through HexToValue as the engine's HexValue, within the signed 32-bit range.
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

// Hexadecimal digits and the final point; a paste of an empty text leaves the lone point.
bool IsHexDisplay(const std::string& text) {
    // This also refuses an empty text, which the caller relies on when it subtracts 1 from the
    // size.
    if (!text.ends_with('.')) return false;
    for (std::size_t i = text.starts_with('-') ? 1 : 0; i + 1 < text.size(); ++i) {
        const char c = text[i];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    }
    return true;
}

// Keys listed twice, such as 0 and the minus, are drawn more often.
const std::vector<std::string> kKeys = {
    "0", "1", "2",    "5",    "7",   "9",     "A",     "F", ".", "%", "/", "+", "*",
    "-", "=", "<BS>", "<AC>", "<C>", "<Dec>", "<Hex>", "0", "8", "-", "/", "*",
};

// Keys, and now and then a memory or clipboard action: the drawn number picks which.
void Act(Session& s, std::size_t pick, std::string& history) {
    // Registers run from 1 to 6. A pick of 70 has remainder 30 by 40 and 4 by 6, so it clicks M5.
    const std::size_t register_n = pick % 6 + 1;
    const std::string n = std::to_string(register_n);
    switch (pick % 40) {
        case 30:
            s.calc.memory.M_Click(int(register_n));
            history += "[M" + n + "]";
            return;
        case 31:
            s.calc.memory.Command3D_Click(int(register_n));
            history += "[RM" + n + "]";
            return;
        case 32:
            s.calc.memory.Readout_DragDrop(MemoryLabel(int(register_n)));
            history += "[drop M" + n + " on Readout]";
            return;
        case 33:
            s.calc.memory.Memory_DragDrop(int(register_n), Label::Readout);
            history += "[drop Readout on M" + n + "]";
            return;
        case 34:
            s.calc.memory.Value3D_Click();
            history += "[Value]";
            return;
        case 35:
            s.calc.memory.Picture1_Click();
            history += "[copy]";
            return;
        case 36:
            s.calc.memory.Image1_Click();
            history += "[paste]";
            return;
        default: {
            const std::string& key = kKeys[pick % kKeys.size()];
            // Recorded before the press, so that a key that throws is already in the history.
            history += key;
            s.press(key);
        }
    }
}

TEST(RandomSessions, KeepTheInvariantsAfterEveryKey) {
    // A constant seed makes a failure repeatable with the same standard library; the
    // distribution's algorithm, unlike the generator's, is left to the library.
    std::mt19937 random(20261220);
    std::uniform_int_distribution<std::size_t> pick(0, 39 * 1000);
    for (int session = 0; session < 300; ++session) {
        Session s;
        std::string history;
        for (int k = 0; k < 300; ++k) {
            ASSERT_NO_THROW(Act(s, pick(random), history)) << history;
            const Engine& e = s.engine();
            const std::string readout = s.readout();
            ASSERT_EQ(e.OperandCount, 1) << history;
            if (e.Mode == "DEC") {
                ASSERT_TRUE(IsDecimalDisplay(readout)) << readout << " after " << history;
            } else {
                ASSERT_EQ(e.Mode, "HEX");
                ASSERT_TRUE(IsHexDisplay(readout)) << readout << " after " << history;
                // The count leaves out the final point, which the check above has made sure is
                // there. A lone point gives a count of 0 and the value 0.
                ASSERT_EQ(HexToValue(readout, std::int16_t(readout.size() - 1)), e.HexValue)
                    << readout << " after " << history;
                // Agreement alone is not enough: a display of "-FFFFFFFF." would read back as
                // -4294967295 and could match a HexValue that is just as far out of range.
                ASSERT_GE(e.HexValue, -2147483648.0) << history;
                ASSERT_LE(e.HexValue, 2147483647.0) << history;
            }
        }
    }
}

}  // namespace
}  // namespace tabulo
