// SPDX-License-Identifier: GPL-3.0-or-later
// The window operations on the real widgets: labels, captions, focus, messages, caption, the
// outer size, menus, key preview, comment boxes, drag mode, options, clipboard, help, About, end.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>

#include "shell/window_ops.h"
#include "ui/key_preview.h"

class QWidget;

namespace tabulo::ui {

class MainWindow;
class Controls;
class AboutWindow;
class HelpViewer;
class TapeWindow;

class QtWindowOps : public WindowOps {
public:
    explicit QtWindowOps(MainWindow& window);
    ~QtWindowOps() override;

    std::string LabelText(Label label) const override;
    void SetLabelText(Label label, std::string_view text) override;
    std::string KeyCaption(KeyArray keys, std::int16_t index) const override;
    void FocusEquals() override;
    void ShowMessage(std::string_view text, Icon icon) override;
    void SetCaption(std::string_view caption) override;
    // What the window shows, in twips, as it was last told.
    std::int16_t OuterHeight() const { return outer_height_; }
    void SetOuterHeight(std::int16_t twips) override;
    void SetOuterWidth(std::int16_t twips) override;
    bool MenuVisible(TopMenu menu) const;
    void SetMenuVisible(TopMenu menu, bool visible) override;
    void SetChecked(SizeItem item, bool checked) override;
    void SetKeyPreview(bool on) override;
    void SetCommentText(int box, std::string_view text) override;
    void SetCommentColour(int box, BoxColour colour) override;
    void SetReadoutDragMode(DragMode mode) override;
    void SelectOption(OptionButton option) override;
    std::string ClipboardText() override;
    void SetClipboardText(std::string_view text) override;
    std::string ExecutableFolder() const override;
    void ShowHelp(std::int16_t command, std::string_view help_file) override;
    void ShowAbout() override;
    void EndProgram() override;
    void Announce(std::string_view text) override;
    void AnnounceNumber(std::string_view readout) override;
    void ToggleTape() override;
    void ShowNumberMenu(Label label) override;

    // Key preview: who takes the keys, the calculator (on) or the comment boxes. This is its one
    // switch, and switching it on ends what an input method composes in the boxes; the key
    // preview filter asks here, and tells the composition what the input method does meanwhile.
    bool keyPreview() const { return key_preview_; }
    Composition& composition() { return composition_; }

    std::int16_t outerWidth() const { return outer_width_; }
    // The help viewer and the About window, once they exist.
    HelpViewer* helpViewer() const;
    AboutWindow* aboutWindow() const;
    // The tape window, once it was first opened.
    TapeWindow* tapeWindow() const;
    // Opens the tape window (making it the first time); `activate` gives it the focus.
    void ShowTape(bool activate);

    // Runs an option button's click handler; set by the window once the handlers exist.
    std::function<void(OptionButton)> option_clicked;

private:
    const Controls& controls() const;
    // Shows the client area that the model's outer size leaves.
    void ApplySize();

    MainWindow& window_;
    std::int16_t outer_width_ = 0;
    std::int16_t outer_height_ = 0;
    bool key_preview_ = true;
    Composition composition_;
    QPointer<HelpViewer> help_;
    QPointer<AboutWindow> about_;
    QPointer<TapeWindow> tape_;
};

}  // namespace tabulo::ui
