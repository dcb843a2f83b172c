// SPDX-License-Identifier: GPL-3.0-or-later
// Comment editing: the state, key preview and the boxes' colour always change together.
#include <gtest/gtest.h>

#include "support/session.h"

namespace tabulo {
namespace {

void ExpectEditing(const Session& s, bool on) {
    EXPECT_EQ(s.calc.memoryBank().CommentState(), on ? CommentEditing::ON : CommentEditing::OFF);
    EXPECT_EQ(s.window.key_preview, !on);
    for (BoxColour colour : s.window.comment_colours) {
        EXPECT_EQ(colour, on ? BoxColour::LightYellow : BoxColour::Window);
    }
}

TEST(Comments, ToggleSwitchesAllThreeTogetherAndKeepsTheTexts) {
    Session s;
    ExpectEditing(s, false);
    s.memory().Comment3D_Click();
    ExpectEditing(s, true);
    s.window.comment_texts[0] = "税込";
    s.memory().Comment3D_Click();
    ExpectEditing(s, false);
    EXPECT_EQ(s.window.comment_texts[0], "税込");
    EXPECT_EQ(s.window.focus_moves, 0);
}

TEST(Comments, ClearAllEmptiesThemAndSwitchesEditingOff) {
    for (bool editing : {true, false}) {
        Session s;
        if (editing) s.memory().Comment3D_Click();
        s.window.comment_texts = {"a", "b", "c", "d", "e", "f"};
        s.memory().Value3D_Click();
        ExpectEditing(s, false);
        EXPECT_EQ(s.window.comment_texts, (std::array<std::string, 6>{}));
        s.memory().Comment3D_Click();
        ExpectEditing(s, true);
    }
}

TEST(Comments, StartUpSetsOffAndTheToggleTestsForOffOnly) {
    // Before start-up the state is no tag at all, which is not "OFF": the toggle switches
    // editing off from it.
    FakeWindow window;
    Engine engine(window);
    MemoryBank unloaded(engine, window);
    EXPECT_EQ(unloaded.CommentState(), CommentEditing::None);
    unloaded.Comment3D_Click();
    EXPECT_EQ(unloaded.CommentState(), CommentEditing::OFF);
    EXPECT_TRUE(window.key_preview);

    MemoryBank loaded(engine, window);
    loaded.Load();
    EXPECT_EQ(loaded.CommentState(), CommentEditing::OFF);
    loaded.Comment3D_Click();
    EXPECT_EQ(loaded.CommentState(), CommentEditing::ON);
    EXPECT_FALSE(window.key_preview);
}

}  // namespace
}  // namespace tabulo
