// frmAbouts: the About window, a small tool window. OK hides it; its close box discards it.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace tabulo::ui {

class AboutWindow : public QWidget {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* main_window);

    QPushButton* okButton() const { return command1_; }

private:
    QPushButton* command1_;
};

}  // namespace tabulo::ui
