// SPDX-License-Identifier: GPL-3.0-or-later
// Copy and paste through the clipboard icons.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/session.h"

namespace tabulo {
namespace {

// Clicks the copy and paste icons and compares the clipboard, the display and the engine's state.
// Copying only reads: it takes the text without a trailing point, and CopiedText gives the same
// text for a memory label. Pasting checks the length first and the form second, by the rules of
// the current radix. An accepted text replaces the display and starts a new calculation, while a
// refused one shows one message and leaves everything as it was. The paste table runs on top of an
// unfinished sum, so that unwanted changes show up.
TEST(Copy, PutsTheDisplayWithoutItsTrailingPoint) {
    const std::pair<const char*, const char*> cases[] = {
        {"123.", "123"}, {"FF.", "FF"}, {"-5.", "-5"}, {"0.", "0"}, {"12.5", "12.5"}};
    for (const auto& [readout, copied] : cases) {
        Session s;
        s.set_label(0, readout);
        const EngineState before = s.state();
        s.memory().Picture1_Click();
        EXPECT_EQ(s.window.clipboard, copied);
        EXPECT_EQ(s.readout(), readout);
        EXPECT_TRUE(s.state() == before);
        EXPECT_EQ(s.window.focus_moves, 0);
    }
}

// A drag of a number label offers other programs what the copy icon copies for that number.
TEST(CopiedText, OfEveryLabelIsWhatTheCopyIconCopies) {
    const char* const numbers[] = {"123.", "-5.", "12.5", "-0.25", "FFFFFFFF.", "0.", "1E+16"};
    for (const char* number : numbers) {
        // Covers each of the six memories, as the label is chosen by number.
        for (int n = 1; n <= 6; ++n) {
            Session s;
            s.set_label(0, number);
            s.memory().Picture1_Click();
            // The display now differs from the label, so CopiedText cannot pass by reading the
            // display.
            s.set_label(0, "7.");
            s.set_label(static_cast<std::size_t>(n), number);
            const EngineState before = s.state();
            // Reading a label's text must not touch the window, so the journal may not grow.
            const std::size_t changes = s.window.journal.size();
            EXPECT_EQ(s.memory().CopiedText(MemoryLabel(n)), s.window.clipboard) << number;
            EXPECT_EQ(s.memory().CopiedText(Label::Readout), "7");
            EXPECT_EQ(s.window.journal.size(), changes);
            EXPECT_TRUE(s.state() == before);
        }
    }
}

// The title follows the radix at the time of the double click, hence the switch between the two.
TEST(Tips, DoubleClicksExplainTheIcons) {
    Session s;
    s.memory().Picture1_DblClick();
    s.press("<Hex>");
    s.memory().Image1_DblClick();
    EXPECT_EQ(s.window.messages,
              (std::vector<Message>{
                  {"Tabulo[D]", "クリックでクリップボードへのコピーです。", Icon::Information},
                  {"Tabulo[H]", "クリックでクリップボードからの貼り付けです。", Icon::Information},
              }));
}

// An accepted hexadecimal row must give hex_value, because the test dereferences it without
// checking. Rows refused for their form can leave refusal out; rows refused for their length have
// to name the other message.
struct PasteCase {
    const char* mode;
    // A std::string, as one row contains a null character, which a plain C string could not carry
    // past its end.
    std::string clipboard;
    const char* readout;  // nullptr: refused
    std::optional<double> hex_value = std::nullopt;
    const char* refusal = "数字異常です。";
};

// Hexadecimal takes up to eight characters and decimal up to seventeen, with the point counted:
// FFFFFFFF. has nine and is refused, though FF. passes. The eighteen full-width digits are
// reported as too long and not as malformed, which fixes the order of the two checks. An empty
// text or a lone point is 0 in hexadecimal but is refused in decimal.
const PasteCase kPastes[] = {
    {"HEX", "FF", "FF.", 255},
    {"HEX", "FF.", "FF.", 255},
    {"HEX", "80000000", "80000000.", -2147483648.0},
    {"HEX", "007", "007.", 7},
    {"HEX", ".", ".", 0},
    {"HEX", "", ".", 0},
    {"DEC", "12345678901234567", "12345678901234567."},
    {"DEC", "007", "007."},
    {"DEC", "12.5", "12.5"},
    {"DEC", "5.", "5."},
    // Refused by length, counted in characters as read.
    {"HEX", "FFFFFFFF.", nullptr, {}, "桁数オーバーです。"},
    {"HEX", "123456789", nullptr, {}, "桁数オーバーです。"},
    {"DEC", "123456789012345678", nullptr, {}, "桁数オーバーです。"},
    {"DEC", std::string(1'000'000, '1'), nullptr, {}, "桁数オーバーです。"},
    {"DEC", "１２３４５６７８９０１２３４５６７８", nullptr, {}, "桁数オーバーです。"},
    // Refused by form.
    {"HEX", "ff", nullptr},
    {"HEX", "-1", nullptr},
    {"HEX", "F.F", nullptr},
    {"HEX", " FF", nullptr},
    {"HEX", "FF\n", nullptr},
    {"HEX", "G", nullptr},
    {"DEC", "1,234", nullptr},
    {"DEC", "1e5", nullptr},
    {"DEC", " 12", nullptr},
    {"DEC", "12\n", nullptr},
    {"DEC", "12\r\n", nullptr},
    {"DEC", "-5", nullptr},
    {"DEC", "", nullptr},
    {"DEC", ".", nullptr},
    {"DEC", "1.2.3", nullptr},
    {"DEC", "A", nullptr},
    {"DEC", "１２", nullptr},  // full-width digits are not converted
    {"DEC", std::string("1\0", 2), nullptr},
    {"DEC", "\xff\xfe", nullptr},
    {"HEX", "\x9a\xa5", nullptr},  // stray continuation bytes are characters too
    {"DEC", "1\x80", nullptr},
    {"HEX", "\xe3\x81", nullptr},  // a sequence cut short
};

TEST(Paste, AcceptsWellFormedNumbersAndRefusesEverythingElseUnchanged) {
    for (const auto& c : kPastes) {
        // Cut to twenty characters, since one row holds a million.
        SCOPED_TRACE(std::string(c.mode) + " paste of \"" + c.clipboard.substr(0, 20) + "\"");
        Session s;
        EngineState& e = s.state();
        if (c.mode == std::string("HEX")) s.press("<Hex>");
        // Leaves + pending and a second operand entered, so both a kept and a replaced operator
        // can be recognised.
        s.press("12+3");
        // Set by hand so that the decimal rows also have a known value to find unchanged.
        e.HexValue = 3;
        s.set_label(4, "4.");
        s.window.clipboard = c.clipboard;
        const EngineState before = e;
        const auto labels = s.window.labels;
        s.window.ClearRecord();

        s.memory().Image1_Click();

        EXPECT_EQ(s.window.focus_moves, 0);
        EXPECT_EQ(s.window.clipboard, c.clipboard) << "paste never changes the clipboard";
        // Has to come before the checks for accepted rows, which would otherwise use a null
        // readout.
        if (c.readout == nullptr) {
            ASSERT_EQ(s.window.messages.size(), 1u);
            EXPECT_EQ(s.window.messages[0].text, c.refusal);
            EXPECT_EQ(s.window.messages[0].icon, Icon::Question);
            EXPECT_TRUE(e == before) << "a refusal changes no state";
            EXPECT_EQ(s.window.labels, labels) << "a refusal changes no display";
            continue;
        }
        EXPECT_TRUE(s.window.messages.empty());
        EXPECT_EQ(s.readout(), c.readout);
        EXPECT_EQ(e.DigitCount, 0);
        EXPECT_EQ(e.OperandCount, 1);
        EXPECT_TRUE(e.DecAccumulator.Is("Change"));
        if (c.mode == std::string("HEX")) {
            EXPECT_TRUE(e.EntryState.Is("NUMS"));
            EXPECT_TRUE(e.PendingOp.Is(" "));
            EXPECT_EQ(e.HexValue, *c.hex_value);
        } else {
            EXPECT_TRUE(e.EntryState.Is("NONE"));
            EXPECT_TRUE(e.PendingOp.Is("+")) << "decimal paste keeps the pending operator";
            // A decimal paste leaves the hexadecimal value alone, so the 3 from before is still
            // there.
            EXPECT_EQ(e.HexValue, 3);
        }
    }
}

// The first + after a paste loads the pasted number. In decimal the old + is still pending at that
// point, yet the result is 7+2 = 9 and not 5+7+2 = 14. In hexadecimal FFFFFFFF is -1, so adding 2
// gives 1.
TEST(Paste, StartsANewCalculation) {
    Session dec;
    dec.press("5+");
    dec.window.clipboard = "7";
    dec.memory().Image1_Click();
    dec.press("+2=");
    EXPECT_EQ(dec.readout(), "9.");

    Session hex;
    hex.press("<Hex>5+");
    hex.window.clipboard = "FFFFFFFF";
    hex.memory().Image1_Click();
    hex.press("+2=");
    EXPECT_EQ(hex.readout(), "1.");
}

// Limited to displays without a sign, because paste refuses a minus in both radixes.
TEST(Paste, CopyThenPasteGivesBackUnsignedDisplays) {
    for (const char* keys : {"<Hex>FFFFFFFF", "<Hex>7", "1.05", "1234567890"}) {
        Session s;
        s.press(keys);
        const std::string shown = s.readout();
        s.memory().Picture1_Click();
        // Empties the display first, so that only the paste can bring the number back.
        s.press("<AC>");
        s.memory().Image1_Click();
        EXPECT_EQ(s.readout(), shown) << keys;
    }
}

}  // namespace
}  // namespace tabulo
