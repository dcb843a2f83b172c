// SPDX-License-Identifier: GPL-3.0-or-later
// The window operations as the handlers use them, passed on unchanged to the real window, while
// the texts handed to the display and the messages shown are noted for the step under way. The
// tape is written from these notes: from exactly what reached the display.
//
// The number labels' texts are held here: the handlers read back what they last gave a label,
// and the window only shows it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "shell/window_ops.h"

namespace tabulo {

class WatchedWindow : public WindowOps {
public:
    // The labels start with the texts the window is built with.
    explicit WatchedWindow(WindowOps& window);

    // What the handlers showed since the last Forget().
    struct Notes {
        std::optional<std::string> readout;  // the last text the display was given
        std::vector<std::string> messages;
    };
    const Notes& notes() const { return notes_; }
    void Forget() { notes_ = {}; }

    std::string LabelText(Label label) const override { return labels_[Slot(label)]; }
    void SetLabelText(Label label, std::string_view text) override {
        if (label == Label::Readout) notes_.readout = std::string(text);
        labels_[Slot(label)] = text;
        window_.SetLabelText(label, text);
    }
    void ShowMessage(std::string_view text, Icon icon) override {
        notes_.messages.emplace_back(text);
        window_.ShowMessage(text, icon);
    }

    // clang-format off
    std::string KeyCaption(KeyArray keys, std::int16_t index) const override { return window_.KeyCaption(keys, index); }
    void FocusEquals() override { window_.FocusEquals(); }
    void SetCaption(std::string_view caption) override { window_.SetCaption(caption); }
    void SetOuterHeight(std::int16_t twips) override { window_.SetOuterHeight(twips); }
    void SetOuterWidth(std::int16_t twips) override { window_.SetOuterWidth(twips); }
    void SetMenuVisible(TopMenu menu, bool visible) override { window_.SetMenuVisible(menu, visible); }
    void SetChecked(SizeItem item, bool checked) override { window_.SetChecked(item, checked); }
    void SetKeyPreview(bool on) override { window_.SetKeyPreview(on); }
    void SetCommentText(int box, std::string_view text) override { window_.SetCommentText(box, text); }
    void SetCommentColour(int box, BoxColour colour) override { window_.SetCommentColour(box, colour); }
    void SetReadoutDragMode(DragMode mode) override { window_.SetReadoutDragMode(mode); }
    void SelectOption(OptionButton option) override { window_.SelectOption(option); }
    std::string ClipboardText() override { return window_.ClipboardText(); }
    void SetClipboardText(std::string_view text) override { window_.SetClipboardText(text); }
    std::string ExecutableFolder() const override { return window_.ExecutableFolder(); }
    void ShowHelp(std::int16_t command, std::string_view help_file) override { window_.ShowHelp(command, help_file); }
    void ShowAbout() override { window_.ShowAbout(); }
    void EndProgram() override { window_.EndProgram(); }
    void Announce(std::string_view text) override { window_.Announce(text); }
    void AnnounceNumber(std::string_view readout) override { window_.AnnounceNumber(readout); }
    void ToggleTape() override { window_.ToggleTape(); }
    void ShowNumberMenu(Label label) override { window_.ShowNumberMenu(label); }
    // clang-format on

private:
    friend struct TestSetup;
    static std::size_t Slot(Label label) { return static_cast<std::size_t>(label); }

    WindowOps& window_;
    Notes notes_;
    std::array<std::string, 7> labels_;  // Readout, Memory1..Memory6
};

}  // namespace tabulo
