// SPDX-License-Identifier: GPL-3.0-or-later
// The five fixed window sizes and the menu-bar toggle. Sizes are outer sizes in twips, given by
// the size items' rows of the controls' table; while the menu bar is hidden its height comes
// off, so the client area keeps its height.
#include "shell/calculator.h"
#include "shell/controls.h"

namespace tabulo {

void Calculator::ApplySize(SizeItem item) {
    const ControlRow& row = RowOf(SizeItemControl(item));
    const std::int16_t base_height =
        row.super_mini_height ? heights_.SuperMiniHeight : heights_.FullHeight;
    shape_.outer_width = row.outer_width;
    shape_.outer_height = static_cast<std::int16_t>(
        shape_.menu_bar_shown ? base_height : base_height - heights_.MenuBarHeight);
    window_.SetOuterWidth(shape_.outer_width);
    window_.SetOuterHeight(shape_.outer_height);
    const bool maximum = item == SizeItem::GeneralSaizeMenu;
    window_.SetReadoutDragMode(maximum ? DragMode::Automatic : DragMode::Manual);
    for (SizeItem each : {SizeItem::SuperMenu, SizeItem::MiniSaizeMenu, SizeItem::HalfMenu,
                          SizeItem::CommentMenu, SizeItem::GeneralSaizeMenu}) {
        window_.SetChecked(each, each == item);
    }
    // The maximum size also runs at start-up, before the window is shown.
    if (!maximum) window_.FocusEquals();
    window_.Announce(text::SizeNames[static_cast<int>(item)]);
}

void Calculator::SuperMenu_Click() { ApplySize(SizeItem::SuperMenu); }
void Calculator::MiniSaizeMenu_Click() { ApplySize(SizeItem::MiniSaizeMenu); }
void Calculator::HalfMenu_Click() { ApplySize(SizeItem::HalfMenu); }
void Calculator::CommentMenu_Click() { ApplySize(SizeItem::CommentMenu); }
void Calculator::GeneralSaizeMenu_Click() { ApplySize(SizeItem::GeneralSaizeMenu); }

void Calculator::MenuBar_Click() {
    const bool shown = shape_.menu_bar_shown;
    shape_.menu_bar_shown = !shown;
    window_.SetMenuVisible(TopMenu::TopMenuSize, !shown);
    window_.SetMenuVisible(TopMenu::TopMenuHelp, !shown);
    shape_.outer_height =
        static_cast<std::int16_t>(shown ? shape_.outer_height - heights_.MenuBarHeight
                                        : shape_.outer_height + heights_.MenuBarHeight);
    window_.SetOuterHeight(shape_.outer_height);
    window_.FocusEquals();
    window_.Announce(shown ? text::MenuBarHidden : text::MenuBarShown);
}

}  // namespace tabulo
