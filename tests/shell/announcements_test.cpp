// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology is told after each key: the handlers announce what they did, once,
// and say nothing where nothing happened; the keys that give a result say the display's number,
// changed or not.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/session.h"

namespace tabulo {
namespace {

// The name becomes part of the generated test's name, so GoogleTest needs it unique and made of
// letters and digits.
struct AnnouncementCase {
    const char* name;
    const char* keys;  // typed through the keyboard dispatch
    // The whole list in order: an announcement that is extra, missing or out of place fails the
    // case.
    std::vector<std::string> said;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's bytes.
void PrintTo(const AnnouncementCase& c, std::ostream* os) { *os << c.name; }

class Announcements : public testing::TestWithParam<AnnouncementCase> {};

// Each case gets its own Session, so no display, memory or radix carries over from another case.
TEST_P(Announcements, SayWhatTheKeysDid) {
    Session s;
    s.type(GetParam().keys);
    EXPECT_EQ(s.window.announcements, GetParam().said);
}

// In "2+3==" the plus says "2.", the first equals says "5." and the second says "5." again; the
// digits add nothing to the list.
INSTANTIATE_TEST_SUITE_P(
    Keys, Announcements,
    testing::Values(
        AnnouncementCase{"DigitsSayNothingHere", "12", {}},
        AnnouncementCase{"Arithmetic", "12+3=", {"12.", "15."}},
        AnnouncementCase{"AResultEqualToTheDisplay", "4/2=", {"4.", "2."}},
        AnnouncementCase{"OneTimesOne", "1*1=", {"1.", "1."}},
        AnnouncementCase{"EqualsAgain", "2+3==", {"2.", "5.", "5."}},
        AnnouncementCase{"EnterAndPercent", "50%<Enter>", {"0.5", "0.5"}},
        AnnouncementCase{"ClearKeys", "5<Esc><Esc><Ctrl+C><Ctrl+A>", {"0.", "0.", "0.", "0."}},
        AnnouncementCase{"DivisionByZeroSaysTheClearedDisplay", "5/0=", {"5.", "0."}},
        AnnouncementCase{"StoreFirstAndLast",
                         "7<Ctrl+U>8<Ctrl+Z>",
                         {"メモリ1に記憶しました", "メモリ6に記憶しました"}},
        AnnouncementCase{"RecallFirstAndLast",
                         "uz",
                         {"メモリ1を呼び出しました", "0.", "メモリ6を呼び出しました", "0."}},
        AnnouncementCase{"CopyAndPasteSayWhatTheyMoved",
                         "12.5<Ctrl+Insert><Shift+Insert>",
                         {"コピーしました", "12.5", "貼り付けました", "12.5"}},
        AnnouncementCase{
            "CommentEditingByItsKey", "<F2><F2>", {"コメント編集オン", "コメント編集オフ"}},
        AnnouncementCase{
            "ClearAllByItsKey", "<Ctrl+Shift+Delete>", {"メモリとコメントをすべてクリアしました"}},
        // A switch says the number as converted, the same or not.
        AnnouncementCase{"RadixBothWays", "hd", {"16進モード", "0.", "10進モード", "0."}},
        AnnouncementCase{"RadixConverts", "255hd", {"16進モード", "FF.", "10進モード", "255."}},
        AnnouncementCase{"RadixAlreadyCurrentSaysNothing", "dhh", {"16進モード", "0."}},
        AnnouncementCase{
            "EverySize",
            "<Ctrl+S><Ctrl+L><Ctrl+G><Ctrl+K><Ctrl+F>",
            {"スーパーミニサイズ", "ミニサイズ", "標準サイズ", "コメント削除サイズ", "最大サイズ"}},
        AnnouncementCase{
            "MenuBarOffAndOn", "<Ctrl+B><Ctrl+B>", {"メニューバー非表示", "メニューバー表示"}}),
    [](const testing::TestParamInfo<AnnouncementCase>& info) { return info.param.name; });

TEST(Announcements, RadixSwitchSpeaksAfterItsOverflowMessage) {
    Session s;
    s.type("99999999999h");
    // The message is recorded in messages and not in announcements, so each list is checked by
    // itself.
    ASSERT_EQ(s.window.messages.size(), 1u);
    // The display that did not fit is 0 in hexadecimal.
    EXPECT_EQ(s.window.announcements, (std::vector<std::string>{"16進モード", "0."}));
    EXPECT_EQ(s.window.caption, "Tabulo[H]");
}

// Calls the click handler directly, where the CommentEditingByItsKey case goes through F2; both
// expect the same two texts.
TEST(Announcements, CommentEditingSaysItsNewState) {
    Session s;
    s.memory().Comment3D_Click();
    s.memory().Comment3D_Click();
    EXPECT_EQ(s.window.announcements,
              (std::vector<std::string>{"コメント編集オン", "コメント編集オフ"}));
}

// Editing is off in a new session, so clearing all must not add the text that says editing ended.
TEST(Announcements, ClearAllDoesNotClaimEditingWasSwitched) {
    Session s;
    s.memory().Value3D_Click();
    EXPECT_EQ(s.window.announcements,
              (std::vector<std::string>{"メモリとコメントをすべてクリアしました"}));
}

TEST(Announcements, ARefusedPasteSaysItsMessageThenTheDisplay) {
    Session s;
    // "abc" is no number, so the 7 typed before the paste stays on the display and is what gets
    // said.
    s.window.clipboard = "abc";
    s.type("7<Shift+Insert>");
    // Stops the test when no message came, since messages[0] below would then be out of range.
    ASSERT_EQ(s.window.messages.size(), 1u);
    EXPECT_EQ(s.window.messages[0].text, "数字異常です。");
    EXPECT_EQ(s.window.announcements, (std::vector<std::string>{"7."}));
}

TEST(Announcements, ClearAllSaysEditingEndedWhenItWasOn) {
    Session s;
    s.memory().Comment3D_Click();
    // Drops the text said when editing was switched on, so the comparison holds just what
    // Value3D_Click says, the end of editing first.
    s.window.announcements.clear();
    s.memory().Value3D_Click();
    EXPECT_EQ(
        s.window.announcements,
        (std::vector<std::string>{"コメント編集オフ", "メモリとコメントをすべてクリアしました"}));
}

// Builds the window and calculator by hand instead of through Session, so the one call to
// Form_Load is made here and what it says is compared in full.
TEST(Announcements, StartUpSaysTheMaximumSizeOnce) {
    FakeWindow window;
    Calculator calc{window};
    calc.Form_Load();
    EXPECT_EQ(window.announcements, (std::vector<std::string>{"最大サイズ"}));
}

}  // namespace
}  // namespace tabulo
