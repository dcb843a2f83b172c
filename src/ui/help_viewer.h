// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer: shows the help document and moves only between its own topics.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QWidget>

class QAction;
class QToolButton;

namespace tabulo::ui {

// A browser that loads nothing by itself: no files, no images, no other documents.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl& name) override;
};

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* main_window);

    // Opens the help file at its contents topic, or brings the viewer to the front at the
    // contents when it is open already.
    void OpenContents(const QString& help_file);

    HelpBrowser* browser() const { return browser_; }
    // Back to the topic shown before (Alt+Left), and forward again (Alt+Right).
    QToolButton* backButton() const { return back_button_; }
    QToolButton* forwardButton() const { return forward_button_; }
    // The topic shown: the anchor it was reached by.
    const QString& topic() const { return topic_; }

private:
    // Makes the viewer, frame included, no larger than the screen's available area, and keeps it
    // on that area.
    void FitScreen();
    void FollowLink(const QUrl& link);
    void GoTo(const QString& anchor);
    void Back();
    void Forward();
    void Show(const QString& anchor);

    HelpBrowser* browser_;
    QAction* back_;
    QAction* forward_;
    QToolButton* back_button_;
    QToolButton* forward_button_;
    QString file_;
    QString topic_;
    QStringList earlier_;  // the topics before this one, the last the most recent
    QStringList later_;    // the topics gone back from, the last the nearest
};

}  // namespace tabulo::ui
