// SPDX-License-Identifier: GPL-3.0-or-later
// The five fixed window sizes and the menu-bar toggle. Sizes are outer sizes in twips; while the
// menu bar is hidden its height comes off, so the client area keeps its height.
#include "shell/calculator.h"

namespace tabulo {

void Calculator::ApplySize(SizeItem item, std::int16_t width, std::int16_t base_height) {
    shape_.outer_width = width;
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

void Calculator::SuperMenu_Click() {
    ApplySize(SizeItem::SuperMenu, 2500, heights_.SuperMiniHeight);
}

void Calculator::MiniSaizeMenu_Click() {
    ApplySize(SizeItem::MiniSaizeMenu, 2480, heights_.FullHeight);
}

void Calculator::HalfMenu_Click() { ApplySize(SizeItem::HalfMenu, 3680, heights_.FullHeight); }

void Calculator::CommentMenu_Click() {
    ApplySize(SizeItem::CommentMenu, 5640, heights_.FullHeight);
}

void Calculator::GeneralSaizeMenu_Click() {
    ApplySize(SizeItem::GeneralSaizeMenu, 6970, heights_.FullHeight);
}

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
