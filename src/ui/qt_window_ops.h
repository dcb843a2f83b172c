// SPDX-License-Identifier: GPL-3.0-or-later
// The window operations on the real widgets: labels, captions, focus, messages, caption, the
// outer size, menus, key preview, comment boxes, drag mode, options, clipboard, help, About, end.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>

#include "shell/window_ops.h"

class QInputMethodEvent;
class QWidget;

namespace tabulo::ui {

class MainWindow;
struct Controls;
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
    // switch, and switching it on decides what becomes of a composition: the key preview filter
    // asks here, and tells here what the input method does to the controls meanwhile.
    bool keyPreview() const { return key_preview_; }
    // An input-method event that goes to a control while the comments are being edited.
    void InputMethodWhileEditing(QWidget* target, const QInputMethodEvent& event);
    // The focus is about to leave a control. Qt commits a composition still open in a control
    // just before it says so, in the same call.
    void FocusLeaving(QWidget* control);
    // What an input method commits while key preview is on: true if it is the input method's
    // late second sending of a composition that already went into its box, which is dropped.
    bool DropsRepeat(const QString& commit);
    // A key typed while key preview is on: no repeat comes after it.
    void KeyTyped() { repeat_.clear(); }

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
    // While the comments are edited: the box an input method composes in, and what it shows.
    QPointer<QWidget> composing_in_;
    QString composition_;
    // The box of the last composition that a commit ended, and the commit, until the event loop
    // turns: only a commit that Qt makes as the focus moves is still there when it moves.
    QPointer<QWidget> ended_in_;
    QString ended_;
    int ended_turn_ = 0;
    // What Qt committed as the focus left a box; the input method may send it again.
    QString committed_on_focus_move_;
    // Decided when key preview goes on: the composition that went into its box (or was dropped)
    // and that the input method may still send again. Dropped once; a key typed ends it.
    QString repeat_;
    QPointer<HelpViewer> help_;
    QPointer<AboutWindow> about_;
    QPointer<TapeWindow> tape_;
};

}  // namespace tabulo::ui
