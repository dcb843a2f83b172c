// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad, laid out from a table of its keys.
#include <QPalette>

#include "ui/layout.h"
#include "ui/main_window.h"
#include "ui/style.h"

namespace tabulo::ui {
namespace {

// Builds the calculator's keys from a constant table and the two radio buttons for the number
// base. BuildKeypad makes one push button for each table row, gives it a name, place, font and
// colours, and stores it in the member of c_ that its kind and index select. Sizes and fonts
// shared by the keys come from the layout, while positions come from the table. The canvas in c_
// must exist beforehand, as it is the parent of every button.
enum class Kind { Number, Operator, Decimal, Percent, Cancel, CancelEntry };

struct Key {
    Kind kind;
    // For a Number this is the digit's value, 0 to 15, so "A" is 10. For an Operator it is a slot
    // unrelated to the position on screen: 0 "/", 1 "+", 2 "X", 3 "-", 4 "=". The other kinds
    // ignore it.
    int index;  // within Number or Operator
    const char* caption;
    int left;
    int top;
    // Last and defaulted, so that only the wider rows need to give it.
    int width = 0;  // 0: the common key width
};

// Rows 480 twips apart from the top 480, columns 480 apart; "0" and "AC" are two keys wide. The
// common size and font of a key are the layout's "Key".
constexpr Key kKeys[] = {
    {Kind::Number, 7, "7", 0, 480},         {Kind::Number, 8, "8", 480, 480},
    {Kind::Number, 9, "9", 960, 480},       {Kind::Number, 10, "A", 1440, 480},
    {Kind::Operator, 2, "X", 1920, 480},    {Kind::Number, 4, "4", 0, 960},
    {Kind::Number, 5, "5", 480, 960},       {Kind::Number, 6, "6", 960, 960},
    {Kind::Number, 11, "B", 1440, 960},     {Kind::Operator, 0, "/", 1920, 960},
    {Kind::Number, 1, "1", 0, 1440},        {Kind::Number, 2, "2", 480, 1440},
    {Kind::Number, 3, "3", 960, 1440},      {Kind::Number, 12, "C", 1440, 1440},
    {Kind::Percent, 0, "%", 1920, 1440},    {Kind::Number, 0, "0", 0, 1920, 960},
    {Kind::Decimal, 0, ".", 960, 1920},     {Kind::Number, 13, "D", 1440, 1920},
    {Kind::Operator, 3, "-", 1920, 1920},   {Kind::Cancel, 0, "AC", 0, 2400, 960},
    {Kind::CancelEntry, 0, "C", 960, 2400}, {Kind::Number, 14, "E", 1440, 2400},
    {Kind::Operator, 1, "+", 1920, 2400},   {Kind::Number, 15, "F", 1440, 2880},
    {Kind::Operator, 4, "=", 1920, 2880},
};

// The index becomes part of the name, so the key captioned "A" is "Number(10)". The switch has no
// default, which lets a compiler warn about a kind that was added but not handled.
QString ObjectName(const Key& key) {
    switch (key.kind) {
        case Kind::Number: return QString("Number(%1)").arg(key.index);
        case Kind::Operator: return QString("Operator(%1)").arg(key.index);
        case Kind::Decimal: return "Decimal";
        case Kind::Percent: return "Percent";
        case Kind::Cancel: return "Cancel";
        case Kind::CancelEntry: return "CancelEntry";
    }
    return {};
}

}  // namespace

void MainWindow::BuildKeypad() {
    const Placement& common = Place("Key");
    const QFont font = FontOf(common);
    for (const Key& key : kKeys) {
        auto* button = new QPushButton(QString::fromUtf8(key.caption), c_.canvas);
        button->setObjectName(ObjectName(key));
        // A row's width of 0 falls back to the common one, while 960 for "0" and "AC" is used as
        // given. The height is the common one for all keys.
        button->setGeometry(
            TwipRect(key.left, key.top, key.width ? key.width : common.width, common.height));
        button->setFont(font);
        QPalette palette = button->palette();
        // Told by kind and not by caption, since "C" is both the hexadecimal digit 12 and the
        // clear-entry key.
        const bool clear_key = key.kind == Kind::Cancel || key.kind == Kind::CancelEntry;
        if (clear_key) {
            // Dark red exactly, unshaded, with white captions (about 11:1).
            palette.setColor(QPalette::Button, kDarkRed);
            palette.setColor(QPalette::ButtonText, Qt::white);
            button->setProperty(kSolidButton, true);
        } else {
            // Ordinary keys take the background colour of input fields, read from the button's own
            // palette as it is built.
            palette.setColor(QPalette::Button, palette.color(QPalette::Base));
        }
        button->setPalette(palette);
        switch (key.kind) {
            // The subscript comes straight from the table, so a new row's index must lie within
            // its container; the present rows reach 15 here and 4 for the operators.
            case Kind::Number: c_.Number[static_cast<std::size_t>(key.index)] = button; break;
            case Kind::Operator: c_.Operator[static_cast<std::size_t>(key.index)] = button; break;
            case Kind::Decimal: c_.Decimal = button; break;
            case Kind::Percent: c_.Percent = button; break;
            case Kind::Cancel: c_.Cancel = button; break;
            case Kind::CancelEntry: c_.CancelEntry = button; break;
        }
    }

    c_.Dec = new QRadioButton("Dec", c_.canvas);
    c_.Hexa = new QRadioButton("Hex", c_.canvas);
    // A button group is exclusive by default, so checking one base unchecks the other.
    c_.options = new QButtonGroup(this);
    for (QRadioButton* option : {c_.Dec, c_.Hexa}) {
        const Placement& place = Place(option == c_.Dec ? "Dec" : "Hexa");
        option->setObjectName(place.control);
        option->setGeometry(place.rect());
        option->setFont(FontOf(place));
        c_.options->addButton(option);
    }
    // The calculator starts in decimal; without this neither base would be selected.
    c_.Dec->setChecked(true);
}

}  // namespace tabulo::ui
