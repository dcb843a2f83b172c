// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology is told after each key: the handlers announce what they did, once,
// and say nothing where nothing happened.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/session.h"

namespace tabulo {
namespace {

struct AnnouncementCase {
    const char* name;
    const char* keys;  // typed through the keyboard dispatch
    std::vector<std::string> said;
};

void PrintTo(const AnnouncementCase& c, std::ostream* os) { *os << c.name; }

class Announcements : public testing::TestWithParam<AnnouncementCase> {};

TEST_P(Announcements, SayWhatTheKeysDid) {
    Session s;
    s.type(GetParam().keys);
    EXPECT_EQ(s.window.announcements, GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Announcements,
    testing::Values(
        AnnouncementCase{"Arithmetic", "12+3=", {}},
        AnnouncementCase{"DivisionByZeroSaysOnlyItsMessage", "5/0=", {}},
        AnnouncementCase{"StoreFirstAndLast",
                         "7<Ctrl+U>8<Ctrl+Z>",
                         {"メモリ1に記憶しました", "メモリ6に記憶しました"}},
        AnnouncementCase{
            "RecallFirstAndLast", "uz", {"メモリ1を呼び出しました", "メモリ6を呼び出しました"}},
        AnnouncementCase{"RadixBothWays", "hd", {"16進モード", "10進モード"}},
        AnnouncementCase{"RadixAlreadyCurrentSaysNothing", "dhh", {"16進モード"}},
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
    ASSERT_EQ(s.window.messages.size(), 1u);
    EXPECT_EQ(s.window.announcements, (std::vector<std::string>{"16進モード"}));
    EXPECT_EQ(s.window.caption, "Tabulo[H]");
}

TEST(Announcements, CommentEditingSaysItsNewState) {
    Session s;
    s.calc.memory.Comment3D_Click();
    s.calc.memory.Comment3D_Click();
    EXPECT_EQ(s.window.announcements,
              (std::vector<std::string>{"コメント編集オン", "コメント編集オフ"}));
}

TEST(Announcements, ClearAllDoesNotClaimEditingWasSwitched) {
    Session s;
    s.calc.memory.Value3D_Click();
    EXPECT_TRUE(s.window.announcements.empty());
}

TEST(Announcements, ClearAllSaysEditingEndedWhenItWasOn) {
    Session s;
    s.calc.memory.Comment3D_Click();
    s.window.announcements.clear();
    s.calc.memory.Value3D_Click();
    EXPECT_EQ(s.window.announcements,
              (std::vector<std::string>{std::string(text::CommentEditingOff)}));
}

TEST(Announcements, StartUpSaysTheMaximumSizeOnce) {
    FakeWindow window;
    Calculator calc{window};
    calc.Form_Load();
    EXPECT_EQ(window.announcements, (std::vector<std::string>{"最大サイズ"}));
}

}  // namespace
}  // namespace tabulo
