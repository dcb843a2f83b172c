// SPDX-License-Identifier: GPL-3.0-or-later
// frmAbouts: the About window, a small modeless tool window. OK, Enter and Esc hide it; its close
// box discards it. It is a dialog, so assistive technology announces it as one.
#pragma once

#include <QDialog>
#include <QPushButton>

namespace tabulo::ui {

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* main_window);

    QPushButton* okButton() const { return command1_; }

    // Esc does what OK does: the window is hidden and stays loaded where it is.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* command1_;
};

}  // namespace tabulo::ui
