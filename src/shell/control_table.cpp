// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the main window's controls: a row for each control, giving everything the window,
// the keyboard dispatch and assistive technology know of it (shell/controls.h).
#include <span>
#include <string_view>

#include "shell/calculator.h"
#include "shell/controls.h"

namespace tabulo {

// The handlers run on the calculator's engine and memory bank.
struct CalculatorLayers {
    static Engine& engine(Calculator& calc) { return calc.engine; }
    static MemoryBank& memory(Calculator& calc) { return calc.memory; }
};

namespace {

using C = Calculator;
using I = std::int16_t;
using L = CalculatorLayers;

// Ctrl with a letter gives the letter's place in the alphabet.
constexpr std::int16_t Ctrl(char letter) { return static_cast<std::int16_t>(letter - 'A' + 1); }

constexpr KeyCode Down(std::int16_t key_code, std::int16_t shift, bool box_keeps = false) {
    return {key_code, KeyAction::Click, KeyKind::KeyDown, shift, box_keeps};
}

constexpr Twips At(std::int16_t left, std::int16_t top, std::int16_t width, std::int16_t height) {
    return {left, top, width, height};
}

constexpr Handler kNumberClick{"Number_Click",
                               [](C& c, I i, Label) { L::engine(c).Number_Click(i); }};
constexpr Handler kOperatorClick{"Operator_Click",
                                 [](C& c, I i, Label) { L::engine(c).Operator_Click(i); }, true,
                                 TapeStep::Operator};

// A key of the keypad: rows 480 twips apart from the top 480, columns 480 apart, "0" and "AC"
// two keys wide. The keys go by their captions; what each does is its description.
struct KeypadPlace {
    std::int16_t left;
    std::int16_t top;
    std::int16_t width = 480;
};

constexpr ControlRow KeypadKey(Control control, std::int16_t index, const char* name, Shape shape,
                               const char* caption, KeypadPlace at, const char* accessible_name,
                               const char* description, std::array<KeyCode, 2> keys,
                               Handler click) {
    return ControlRow{.control = control,
                      .index = index,
                      .name = name,
                      .shape = shape,
                      .caption = caption,
                      .place = At(at.left, at.top, at.width, 480),
                      .points = 13.5,
                      .bold = true,
                      .accessible_name = accessible_name,
                      .description = description,
                      .keys = keys,
                      .click = click};
}

// A digit key is typed as its caption.
constexpr ControlRow Digit(std::int16_t index, const char* caption, KeypadPlace at) {
    return KeypadKey(Control::Number, index, "Number", Shape::Key, caption, at, "", "数字 %c",
                     {{{caption[0]}}}, kNumberClick);
}

// An operator character reaches the key showing this key's caption.
constexpr ControlRow OperatorKey(std::int16_t index, const char* caption, KeypadPlace at,
                                 const char* description, char key, char other_key = 0) {
    return KeypadKey(
        Control::Operator, index, "Operator", Shape::Key, caption, at, "", description,
        {{{key, KeyAction::OperatorByCaption}, {other_key, KeyAction::OperatorByCaption}}},
        kOperatorClick);
}

// A size item: its check mark shows the size, whose outer width and height it gives.
constexpr ControlRow SizeItemRow(Control control, const char* name, const char* caption,
                                 KeyCode key, Handler click, std::int16_t outer_width,
                                 bool super_mini_height = false) {
    return ControlRow{.control = control,
                      .index = 0,
                      .name = name,
                      .shape = Shape::CheckItem,
                      .caption = caption,
                      .place = {},
                      .keys = {key},
                      .click = click,
                      .outer_width = outer_width,
                      .super_mini_height = super_mini_height};
}

constexpr ControlRow MenuPart(Control control, const char* name, Shape shape,
                              const char* caption = "", KeyCode key = {}, Handler click = {}) {
    return ControlRow{.control = control,
                      .index = 0,
                      .name = name,
                      .shape = shape,
                      .caption = caption,
                      .place = {},
                      .keys = {key},
                      .click = click};
}

// Every control of the window, in the order the window makes them: later ones lie above earlier
// ones where they overlap. Each character code, and each key code with its shift keys, appears
// once, so each key has exactly one action.
// clang-format off
constexpr ControlRow kRows[] = {
    // The display row; Picture1 overlaps the right end of Readout and lies above it. Backspace
    // removes the display's last digit typed, which no control does.
    {.control = Control::Readout, .index = 0, .name = "Readout", .shape = Shape::Display,
     .caption = "0.", .place = At(0, 0, 1935, 375), .points = 13.5, .bold = true,
     .accessible_name = "表示", .description = "計算中の数または結果",
     .keys = {{{8, KeyAction::DeleteDigit}}},
     .drop = {"Readout_DragDrop",
              [](C& c, I, Label source) { L::memory(c).Readout_DragDrop(source); }, false,
              TapeStep::DropOnReadout}},
    // The controls that only a mouse reached otherwise have keys without a character. A focused
    // comment box keeps the usual meaning of the clipboard keys while comments are edited.
    {.control = Control::Picture1, .index = 0, .name = "Picture1", .shape = Shape::Icon,
     .caption = "copy", .place = At(1920, 0, 495, 495),
     .accessible_name = "コピー", .description = "表示の数をクリップボードへコピーします",
     .keys = {Down(kKeyInsert, kCtrlKey, true)},
     .click = {"Picture1_Click", [](C& c, I, Label) { L::memory(c).Picture1_Click(); }},
     .double_click = {"Picture1_DblClick",
                      [](C& c, I, Label) { L::memory(c).Picture1_DblClick(); }}},
    {.control = Control::Image1, .index = 0, .name = "Image1", .shape = Shape::Icon,
     .caption = "paste", .place = At(2760, 0, 480, 480),
     .accessible_name = "貼り付け", .description = "クリップボードの数を表示へ貼り付けます",
     .keys = {Down(kKeyInsert, kShiftKey, true)},
     .click = {"Image1_Click", [](C& c, I, Label) { L::memory(c).Image1_Click(); }, true,
               TapeStep::Paste},
     .double_click = {"Image1_DblClick", [](C& c, I, Label) { L::memory(c).Image1_DblClick(); }}},
    // The keypad.
    Digit(7, "7", {0, 480}),
    Digit(8, "8", {480, 480}),
    Digit(9, "9", {960, 480}),
    Digit(10, "A", {1440, 480}),
    OperatorKey(2, "X", {1920, 480}, "掛け算", '*'),
    Digit(4, "4", {0, 960}),
    Digit(5, "5", {480, 960}),
    Digit(6, "6", {960, 960}),
    Digit(11, "B", {1440, 960}),
    OperatorKey(0, "/", {1920, 960}, "割り算", '/'),
    Digit(1, "1", {0, 1440}),
    Digit(2, "2", {480, 1440}),
    Digit(3, "3", {960, 1440}),
    Digit(12, "C", {1440, 1440}),
    KeypadKey(Control::Percent, 0, "Percent", Shape::Key, "%", {1920, 1440}, "", "パーセント",
              {{{'%'}}},
              {"Percent_Click", [](C& c, I, Label) { L::engine(c).Percent_Click(); }, true,
               TapeStep::Percent}),
    Digit(0, "0", {0, 1920, 960}),
    KeypadKey(Control::Decimal, 0, "Decimal", Shape::Key, ".", {960, 1920}, "", "小数点",
              {{{'.'}}},
              {"Decimal_Click", [](C& c, I, Label) { L::engine(c).Decimal_Click(); }}),
    Digit(13, "D", {1440, 1920}),
    OperatorKey(3, "-", {1920, 1920}, "引き算", '-'),
    KeypadKey(Control::Cancel, 0, "Cancel", Shape::ClearKey, "AC", {0, 2400, 960}, "",
              "すべてクリア", {{{Ctrl('A')}}},
              {"Cancel_Click", [](C& c, I, Label) { L::engine(c).Cancel_Click(); }, true,
               TapeStep::Cancel}),
    // Its caption is the same as the digit C's.
    KeypadKey(Control::CancelEntry, 0, "CancelEntry", Shape::ClearKey, "C", {960, 2400},
              "入力クリア", "入力中の数をクリア", {{{Ctrl('C')}, {27}}},
              {"CancelEntry_Click", [](C& c, I, Label) { L::engine(c).CancelEntry_Click(); },
               true, TapeStep::CancelEntry}),
    Digit(14, "E", {1440, 2400}),
    OperatorKey(1, "+", {1920, 2400}, "足し算", '+'),
    Digit(15, "F", {1440, 2880}),
    OperatorKey(4, "=", {1920, 2880}, "イコール", '=', '\r'),
    // The radix options, below the keypad; their keys select them.
    {.control = Control::Dec, .index = 0, .name = "Dec", .shape = Shape::Option, .caption = "Dec",
     .place = At(0, 2880, 735, 495), .points = 9.75, .bold = true,
     .accessible_name = "10進", .description = "10進モード",
     .keys = {{{'d', KeyAction::Select}}},
     .click = {"Dec_Click", [](C& c, I, Label) { c.Option_Click(OptionButton::Dec); }, false,
               TapeStep::Radix}},
    {.control = Control::Hexa, .index = 0, .name = "Hexa", .shape = Shape::Option,
     .caption = "Hex", .place = At(720, 2880, 714, 495), .points = 9.75, .bold = true,
     .accessible_name = "16進", .description = "16進モード",
     .keys = {{{'h', KeyAction::Select}}},
     .click = {"Hexa_Click", [](C& c, I, Label) { c.Option_Click(OptionButton::Hexa); }, false,
               TapeStep::Radix}},
    // The memory column. The frame lies behind every control that overlaps it: the bottom edges
    // of Value(AC) and Comment, the recall keys' right edges and the comment boxes.
    {.control = Control::Value3D, .index = 0, .name = "Value3D", .shape = Shape::Button,
     .caption = "Value(AC)", .place = At(3720, 120, 1810, 375), .points = 13.49, .bold = true,
     .accessible_name = "メモリをすべてクリア", .description = "6つのメモリとコメントをクリア",
     .keys = {Down(kKeyDelete, kCtrlKey | kShiftKey)},
     .click = {"Value3D_Click", [](C& c, I, Label) { L::memory(c).Value3D_Click(); }, false,
               TapeStep::ClearMemories}},
    {.control = Control::Comment3D, .index = 0, .name = "Comment3D", .shape = Shape::Button,
     .caption = "Comment", .place = At(5640, 120, 1215, 375), .points = 13.49, .bold = true,
     .accessible_name = "コメント編集", .description = "コメントの編集を始める、または終える",
     .keys = {Down(kKeyF2, 0)},
     .click = {"Comment3D_Click", [](C& c, I, Label) { L::memory(c).Comment3D_Click(); }}},
    {.control = Control::Frame3D1, .index = 0, .name = "Frame3D1", .shape = Shape::Frame,
     .caption = "", .place = At(3600, 480, 3375, 3015), .accessible_name = "メモリ"},
    // The rows of the registers 1..6: Ctrl+U..Ctrl+Z store, u..z recall.
    {.control = Control::M, .index = 0, .name = "M", .shape = Shape::Button, .caption = "M%n",
     .place = At(2640, 600, 495, 375), .points = 13.49, .bold = false,
     .accessible_name = "メモリ%nに記憶", .description = "表示の数をメモリ%nに記憶",
     .keys = {{{Ctrl('U')}}},
     .click = {"M_Click", [](C& c, I n, Label) { L::memory(c).M_Click(n); }, false, TapeStep::Store},
     .series = true},
    {.control = Control::Command3D, .index = 0, .name = "Command3D", .shape = Shape::Button,
     .caption = "RM", .place = At(3120, 600, 495, 375), .points = 13.49, .bold = false,
     .accessible_name = "メモリ%nを呼び出し", .description = "メモリ%nの数を表示へ呼び出す",
     .keys = {{{'u'}}},
     .click = {"Command3D_Click", [](C& c, I n, Label) { L::memory(c).Command3D_Click(n); },
               true, TapeStep::Recall},
     .numbers = {1, 2, 3, 10, 11, 12}, .series = true},
    // Within Frame3D1.
    {.control = Control::Memory, .index = 0, .name = "Memory", .shape = Shape::MemoryLabel,
     .caption = "0.", .place = At(120, 120, 1815, 375), .points = 13.5, .bold = true,
     .accessible_name = "メモリ%n", .description = "メモリ%nの数",
     .drop = {"Memory_DragDrop",
              [](C& c, I n, Label source) { L::memory(c).Memory_DragDrop(n, source); },
              false, TapeStep::DropOnMemory},
     .series = true},
    {.control = Control::Text, .index = 0, .name = "Text", .shape = Shape::CommentBox,
     .caption = "", .place = At(5640, 600, 1215, 405), .points = 13.5, .bold = true,
     .accessible_name = "メモリ%nのコメント", .series = true},
    // The menu bar, every caption as the system shows it.
    MenuPart(Control::TopMenuSize, "TopMenuSize", Shape::Menu, "ｻｲｽﾞ(&S&ｻ)"),
    // The sizes, in the order of SizeItem, with their outer widths in twips.
    SizeItemRow(Control::SuperMenu, "SuperMenu", "ｽｰﾊﾟｰﾐﾆｻｲｽﾞ(&S&ｽ)", {Ctrl('S')},
                {"SuperMenu_Click", [](C& c, I, Label) { c.SuperMenu_Click(); }}, 2500, true),
    SizeItemRow(Control::MiniSaizeMenu, "MiniSaizeMenu", "ﾐﾆｻｲｽﾞ(&L&ﾐ)", {Ctrl('L')},
                {"MiniSaizeMenu_Click", [](C& c, I, Label) { c.MiniSaizeMenu_Click(); }}, 2480),
    SizeItemRow(Control::HalfMenu, "HalfMenu", "標準ｻｲｽﾞ(&G&ﾋ)", {Ctrl('G')},
                {"HalfMenu_Click", [](C& c, I, Label) { c.HalfMenu_Click(); }}, 3680),
    SizeItemRow(Control::CommentMenu, "CommentMenu", "ｺﾒﾝﾄ削除ｻｲｽﾞ(&K&ｺ)", {Ctrl('K')},
                {"CommentMenu_Click", [](C& c, I, Label) { c.CommentMenu_Click(); }}, 5640),
    SizeItemRow(Control::GeneralSaizeMenu, "GeneralSaizeMenu", "最大ｻｲｽﾞ(&F&ｻ)", {Ctrl('F')},
                {"GeneralSaizeMenu_Click", [](C& c, I, Label) { c.GeneralSaizeMenu_Click(); }},
                6970),
    MenuPart(Control::SEPA, "SEPA", Shape::Separator),
    MenuPart(Control::MenuBar, "MenuBar", Shape::Item, "ﾒﾆｭｰﾊﾞｰ非表示(&B&ﾒ)", {Ctrl('B')},
             {"MenuBar_Click", [](C& c, I, Label) { c.MenuBar_Click(); }}),
    MenuPart(Control::Sertision2, "Sertision2", Shape::Separator),
    MenuPart(Control::EndMenu2, "EndMenu2", Shape::Item, "終了(&E&ｼ)", {},
             {"EndMenu2_Click", [](C& c, I, Label) { c.EndMenu2_Click(); }}),
    MenuPart(Control::TopMenuHelp, "TopMenuHelp", Shape::Menu, "ﾍﾙﾌﾟ(&H&ﾍ)"),
    MenuPart(Control::HelpMenu, "HelpMenu", Shape::Item, "目次(&C&ｺ)...", Down(kKeyF1, 0),
             {"HelpMenu_Click", [](C& c, I, Label) { c.HelpMenu_Click(); }}),
    MenuPart(Control::SEPA2, "SEPA2", Shape::Separator),
    MenuPart(Control::VerjonMenu, "VerjonMenu", Shape::Item, "Tabuloについて(&A&ｱ)...", {},
             {"VerjonMenu_Click", [](C& c, I, Label) { c.VerjonMenu_Click(); }}),
};
// clang-format on

// The members of Number and Operator are a row each, indexed from 0 on without a gap (their
// counts are the rows'), and a series has one row; or the program does not build.
constexpr std::size_t RowsOf(Control control, std::int16_t index) {
    std::size_t rows = 0;
    for (const ControlRow& row : kRows) rows += row.control == control && row.index == index;
    return rows;
}
constexpr bool OneRowForEachMember(Control control) {
    for (const ControlRow& row : kRows) {
        if (row.control == control && row.series) return RowsOf(control, 0) == 1;
    }
    std::size_t rows = 0;
    for (const ControlRow& row : kRows) rows += row.control == control;
    for (std::size_t i = 0; i < rows; ++i) {
        if (RowsOf(control, static_cast<std::int16_t>(i)) != 1) return false;
    }
    return rows > 0;
}
static_assert(OneRowForEachMember(Control::Number) && OneRowForEachMember(Control::Operator));
static_assert(OneRowForEachMember(Control::M) && OneRowForEachMember(Control::Command3D) &&
              OneRowForEachMember(Control::Memory) && OneRowForEachMember(Control::Text));
// A series' rows follow one another: the window makes its members register by register.
constexpr bool SeriesTogether() {
    std::size_t runs = 0;
    bool in_series = false;
    for (const ControlRow& row : kRows) {
        runs += row.series && !in_series;
        in_series = row.series;
    }
    return runs == 1;
}
static_assert(SeriesTogether());

// The focus goes back to "=" after most keys (EqualsKey finds it by its caption): exactly one
// operator key shows it.
constexpr std::size_t EqualsKeys() {
    std::size_t keys = 0;
    for (const ControlRow& row : kRows) {
        keys += row.control == Control::Operator && std::string_view(row.caption) == "=";
    }
    return keys;
}
static_assert(EqualsKeys() == 1);

// The five sizes are the table's check items, in the order of SizeItem, each with its width.
constexpr bool SizesInOrder() {
    constexpr Control kSizes[] = {Control::SuperMenu, Control::MiniSaizeMenu, Control::HalfMenu,
                                  Control::CommentMenu, Control::GeneralSaizeMenu};
    std::size_t next = 0;
    for (const ControlRow& row : kRows) {
        if (row.shape != Shape::CheckItem) continue;
        if (next == std::size(kSizes) || row.control != kSizes[next] || row.outer_width <= 0) {
            return false;
        }
        ++next;
    }
    return next == std::size(kSizes);
}
static_assert(SizesInOrder());

}  // namespace

std::span<const ControlRow> ControlRows() { return kRows; }

}  // namespace tabulo
