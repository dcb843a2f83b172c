#include "ui/help_viewer.h"

#include <QFile>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/pictures.h"

namespace tabulo::ui {
namespace {

constexpr qint64 kLargestHelpFile = 4 * 1024 * 1024;

QString ErrorPage(const QString& file, const QString& reason) {
    return QString(
               "<html><head><title>ヘルプ</title></head><body>"
               "<h2>ヘルプファイルを開けません</h2><p>%1</p><p>%2</p></body></html>")
        .arg(file.toHtmlEscaped(), reason.toHtmlEscaped());
}

}  // namespace

QVariant HelpBrowser::loadResource(int, const QUrl&) { return {}; }

HelpViewer::HelpViewer(QWidget* main_window) : QWidget(main_window, Qt::Window) {
    setObjectName("HelpViewer");
    setWindowIcon(AppIcon());
    resize(640, 520);
    browser_ = new HelpBrowser(this);
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::FollowLink);
}

void HelpViewer::Open(std::int16_t /*command*/, const QString& help_file) {
    if (file_ != help_file) {
        file_ = help_file;
        QFile file(help_file);
        if (!file.open(QIODevice::ReadOnly)) {
            browser_->setHtml(ErrorPage(help_file, file.errorString()));
        } else if (file.size() > kLargestHelpFile) {
            browser_->setHtml(ErrorPage(help_file, "ファイルが大きすぎます。"));
        } else {
            browser_->setHtml(QString::fromUtf8(file.readAll()));
        }
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? "TBL.HLP" : title);
    }
    browser_->verticalScrollBar()->setValue(0);
    browser_->scrollToAnchor("contents");
    show();
    raise();
    activateWindow();
}

void HelpViewer::FollowLink(const QUrl& link) {
    // Only links to the document's own topics are followed; nothing else is ever opened.
    if (link.scheme().isEmpty() && link.path().isEmpty() && link.hasFragment()) {
        browser_->scrollToAnchor(link.fragment());
    }
}

}  // namespace tabulo::ui
