// SPDX-License-Identifier: GPL-3.0-or-later
// A fake of the window operations that keeps the window's state and records what happened.
// Messages return at once, as if OK had been pressed.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "shell/window_ops.h"

namespace tabulo {

struct Message {
    std::string title;
    std::string text;
    Icon icon;
    bool operator==(const Message&) const = default;
};

class FakeWindow : public WindowOps {
public:
    FakeWindow();

    std::string LabelText(Label label) const override;
    void SetLabelText(Label label, std::string_view text) override;
    std::string KeyCaption(KeyArray keys, std::int16_t index) const override;
    void FocusEquals() override;
    void ShowMessage(std::string_view text, Icon icon) override;
    void SetCaption(std::string_view text) override;
    void SetOuterHeight(std::int16_t twips) override { outer_height = twips; }
    void SetOuterWidth(std::int16_t twips) override { outer_width = twips; }
    void SetMenuVisible(TopMenu menu, bool visible) override;
    void SetChecked(SizeItem item, bool on) override;
    void SetKeyPreview(bool on) override { key_preview = on; }
    void SetCommentText(int box, std::string_view text) override;
    void SetCommentColour(int box, BoxColour colour) override;
    void SetReadoutDragMode(DragMode mode) override { readout_drag = mode; }
    void SelectOption(OptionButton option) override;
    std::string ClipboardText() override { return clipboard; }
    void SetClipboardText(std::string_view text) override { clipboard = text; }
    std::string ExecutableFolder() const override { return executable_folder; }
    void ShowHelp(std::int16_t command, std::string_view help_file) override;
    void ShowAbout() override;
    void EndProgram() override;
    void Announce(std::string_view text) override;
    void AnnounceNumber(std::string_view readout) override;
    void ToggleTape() override { ++tape_toggles; }
    void ShowNumberMenu(Label label) override { number_menus.push_back(label); }

    // The window as it stands. Labels are Readout, Memory1..Memory6.
    std::array<std::string, 7> labels;
    std::array<std::string, 16> number_captions;
    std::array<std::string, 5> operator_captions;
    std::string caption;
    std::int16_t outer_width = 0;
    std::int16_t outer_height = 0;
    std::array<bool, 2> menu_visible{true, true};
    std::array<bool, 5> checked{};  // the start-up's size checks its item
    bool key_preview = true;
    std::array<std::string, 6> comment_texts;
    std::array<BoxColour, 6> comment_colours{};
    DragMode readout_drag = DragMode::Automatic;
    OptionButton selected_option = OptionButton::Dec;
    std::string clipboard;
    std::string executable_folder = "/opt/tabulo";

    // What happened.
    int focus_moves = 0;
    std::vector<Message> messages;
    std::vector<std::string> captions_set;
    std::vector<std::string> journal;  // every call that changes something, in order
    std::vector<std::string> help_requests;
    std::vector<std::string> announcements;  // kept out of the journal, which tests compare whole
    int about_shown = 0;
    int tape_toggles = 0;
    std::vector<Label> number_menus;
    bool ended = false;

    // Runs the click handler of an option button when SelectOption selects it.
    std::function<void(OptionButton)> on_option_selected;

    // Off, nothing is recorded: the window's state is kept and the journal stays empty.
    bool recording = true;

    // Forgets what happened so far (the window's state stays).
    void ClearRecord();
};

const char* LabelName(Label label);

}  // namespace tabulo
