// The help viewer: shows the help document and moves only between its own topics.
#pragma once

#include <QString>
#include <QTextBrowser>
#include <QWidget>
#include <cstdint>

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

    // Opens the help file at its contents topic (the only command there is), or brings the
    // viewer to the front at the contents when it is open already.
    void Open(std::int16_t command, const QString& help_file);

    HelpBrowser* browser() const { return browser_; }

private:
    void FollowLink(const QUrl& link);

    HelpBrowser* browser_;
    QString file_;
};

}  // namespace tabulo::ui
