// SPDX-License-Identifier: GPL-3.0-or-later
// Window sizes, the menu bar, and the help, About and exit commands.
#include <gtest/gtest.h>

#include "support/session.h"

namespace tabulo {
namespace {

// Drives the calculator through a fake window and compares the size it sets with exact numbers.
// Each test builds its own Session, sends typed keys or direct handler calls, then reads the
// window's fields. OuterSize joins the two holders of the size, the window and the calculator's
// shape, so a size check also catches the two drifting apart. Hiding the menu bar takes its 310
// off the height and leaves the width, for example 4070 to 3760.
struct Size {
    std::int16_t width;
    std::int16_t height;
    bool operator==(const Size&) const = default;
};

// The outer size the window was told to show; the shell, which holds it, agrees.
Size OuterSize(const Session& s) {
    const Size shown{s.window.outer_width, s.window.outer_height};
    const Size held{s.calc.shape().outer_width, s.calc.shape().outer_height};
    // EXPECT rather than ASSERT: ASSERT returns without a value, which does not compile in a
    // function that returns a Size.
    EXPECT_EQ(shown, held);
    return shown;
}

// GoogleTest finds this by the argument's namespace and prints a failed size as 6970 x 4070
// instead of raw bytes.
void PrintTo(const Size& size, std::ostream* os) { *os << size.width << " x " << size.height; }

TEST(Sizes, StartUpAppliesTheMaximumSize) {
    Session s;
    // The parentheses around the braced Size keep its comma from splitting the macro's arguments.
    EXPECT_EQ(OuterSize(s), (Size{6970, 4070}));
    EXPECT_EQ(s.window.checked, (std::array<bool, 5>{false, false, false, false, true}));
    EXPECT_EQ(s.window.readout_drag, DragMode::Automatic);
    EXPECT_EQ(s.calc.heights().FullHeight, 4070);
    EXPECT_EQ(s.calc.heights().SuperMiniHeight, 1055);
    EXPECT_EQ(s.calc.heights().MenuBarHeight, 310);
}

TEST(Sizes, EachSizeItsWidthHeightMarkDragModeAndFocus) {
    struct Case {
        const char* key;
        Size shown;
        Size hidden;
        int item;
        DragMode drag;
        int focus_moves;  // the key itself moves it once
    };
    const Case cases[] = {
        {"<Ctrl+S>", {2500, 1055}, {2500, 745}, 0, DragMode::Manual, 2},
        {"<Ctrl+L>", {2480, 4070}, {2480, 3760}, 1, DragMode::Manual, 2},
        {"<Ctrl+G>", {3680, 4070}, {3680, 3760}, 2, DragMode::Manual, 2},
        {"<Ctrl+K>", {5640, 4070}, {5640, 3760}, 3, DragMode::Manual, 2},
        {"<Ctrl+F>", {6970, 4070}, {6970, 3760}, 4, DragMode::Automatic, 1},
    };
    for (const auto& c : cases) {
        for (bool hide : {false, true}) {
            // A new session for every pair, so neither the hidden bar nor the last size carries
            // over.
            Session s;
            if (hide) s.type("<Ctrl+B>");
            s.type("<Ctrl+G>");  // start from another size
            s.window.ClearRecord();
            s.type(c.key);
            EXPECT_EQ(OuterSize(s), hide ? c.hidden : c.shown) << c.key;
            // All marks start false and one is set, so a mark left on the earlier size fails too.
            std::array<bool, 5> marks{};
            marks[static_cast<std::size_t>(c.item)] = true;
            EXPECT_EQ(s.window.checked, marks) << c.key;
            EXPECT_EQ(s.window.readout_drag, c.drag) << c.key;
            EXPECT_EQ(s.window.focus_moves, c.focus_moves) << c.key;
            // Choosing the current size again must change nothing; with the bar hidden, the 310
            // must not come off twice.
            s.type(c.key);
            EXPECT_EQ(OuterSize(s), hide ? c.hidden : c.shown) << c.key << " chosen again";
        }
    }
}

TEST(MenuBar, HidingKeepsTheClientAreaAndTogglingTwiceRestores) {
    Session s;
    s.calc.MenuBar_Click();
    EXPECT_EQ(s.window.menu_visible, (std::array<bool, 2>{false, false}));
    EXPECT_FALSE(s.calc.shape().menu_bar_shown);
    EXPECT_EQ(OuterSize(s), (Size{6970, 3760}));
    s.calc.MiniSaizeMenu_Click();
    EXPECT_EQ(OuterSize(s), (Size{2480, 3760}));
    s.calc.MenuBar_Click();
    EXPECT_EQ(s.window.menu_visible, (std::array<bool, 2>{true, true}));
    EXPECT_TRUE(s.calc.shape().menu_bar_shown);
    EXPECT_EQ(OuterSize(s), (Size{2480, 4070}));
    // Three handlers were called directly, so the count is 3; no typed key adds a move of its own.
    EXPECT_EQ(s.window.focus_moves, 3);
    s.calc.SuperMenu_Click();
    s.calc.MenuBar_Click();
    s.calc.MenuBar_Click();
    // At the smallest size the two toggles go from 1055 to 745 and back.
    EXPECT_EQ(OuterSize(s), (Size{2500, 1055}));
}

TEST(Commands, HelpAboutAndExit) {
    EXPECT_EQ(HelpPathIn("/opt/tabulo"), "/opt/tabulo/TBL.HLP");
    EXPECT_EQ(HelpPathIn("/"), "/TBL.HLP");
    // A folder that already ends in a slash gets no second one.
    EXPECT_EQ(HelpPathIn("/usr/lib/tabulo/"), "/usr/lib/tabulo/TBL.HLP");

    Session s;
    EXPECT_EQ(s.calc.helpPath(), "/opt/tabulo/TBL.HLP");
    s.calc.HelpMenu_Click();
    // The fake joins the command number and the path with a colon, so 3 is the help command.
    EXPECT_EQ(s.window.help_requests, (std::vector<std::string>{"3:/opt/tabulo/TBL.HLP"}));
    s.calc.VerjonMenu_Click();
    EXPECT_EQ(s.window.about_shown, 1);
    EXPECT_FALSE(s.window.ended);
    s.calc.EndMenu2_Click();
    EXPECT_TRUE(s.window.ended);
    EXPECT_EQ(s.window.focus_moves, 0);
}

}  // namespace
}  // namespace tabulo
