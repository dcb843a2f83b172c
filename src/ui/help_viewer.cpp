// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_viewer.h"

#include <QAction>
#include <QFile>
#include <QHBoxLayout>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/pictures.h"
#include "ui/platform/usable_area.h"

namespace tabulo::ui {
namespace {

// Loads one HTML help file into a browser and moves between the anchors in it. Each move ends in
// Show, which records the topic, scrolls to it and refreshes the two buttons, so GoTo, Back and
// Forward change the history before they call it. The topic on view is in neither list: it is
// pushed onto one as another takes its place. A different file empties both lists.
constexpr qint64 kLargestHelpFile = 4 * 1024 * 1024;
constexpr char kContents[] = "contents";
// Space between the text and the viewer's edges, in device-independent pixels.
constexpr int kTextMargin = 12;

// Both texts are escaped, as a path or a system message may hold < or &. One arg call fills them
// in, so a %2 in a file name stays as it is.
QString ErrorPage(const QString& file, const QString& reason) {
    return QString(
               "<html><head><title>ヘルプ</title></head><body>"
               "<h2>ヘルプファイルを開けません</h2><p>%1</p><p>%2</p></body></html>")
        .arg(file.toHtmlEscaped(), reason.toHtmlEscaped());
}

QToolButton* ButtonFor(QAction* action, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

}  // namespace

// The help text still shows, as setHtml hands it over directly; an image it names gets no data.
QVariant HelpBrowser::loadResource(int, const QUrl&) { return {}; }

HelpViewer::HelpViewer(QWidget* main_window) : QWidget(main_window, Qt::Window) {
    setObjectName("HelpViewer");
    setWindowIcon(AppIcon());
    resize(640, 520);
    browser_ = new HelpBrowser(this);
    // A click then only emits anchorClicked; if the browser followed links itself, topic_ and the
    // history would miss the move.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);

    // Window-wide shortcuts: the browser's own Alt+arrow keys would walk its empty history.
    back_ = new QAction(QIcon::fromTheme("go-previous"), "戻る", this);
    back_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    back_->setToolTip("前のトピックへ戻る (Alt+←)");
    forward_ = new QAction(QIcon::fromTheme("go-next"), "進む", this);
    forward_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    forward_->setToolTip("次のトピックへ進む (Alt+→)");
    auto* close = new QAction("閉じる", this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    for (QAction* action : {back_, forward_, close}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    connect(back_, &QAction::triggered, this, &HelpViewer::Back);
    connect(forward_, &QAction::triggered, this, &HelpViewer::Forward);
    connect(close, &QAction::triggered, this, &QWidget::close);

    back_button_ = ButtonFor(back_, this);
    back_button_->setObjectName("HelpBack");
    forward_button_ = ButtonFor(forward_, this);
    forward_button_->setObjectName("HelpForward");
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(kTextMargin / 2, kTextMargin / 2, kTextMargin / 2, 0);
    buttons->addWidget(back_button_);
    buttons->addWidget(forward_button_);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kTextMargin / 2);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::FollowLink);
    Show(kContents);
}

void HelpViewer::OpenContents(const QString& help_file) {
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
        browser_->document()->setDocumentMargin(kTextMargin);
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? "TBL.HLP" : title);
        earlier_.clear();
        later_.clear();
        // With no topic set, GoTo below records nothing, so Back cannot lead to an anchor of the
        // former file.
        topic_.clear();
    }
    FitScreen();
    // An anchor the page lacks, as on the error page, leaves the view where it is: at the top.
    browser_->verticalScrollBar()->setValue(0);
    // Reopened at another topic, the viewer keeps that topic for Back; already at the contents, it
    // leaves both lists alone.
    if (topic_ != kContents) {
        GoTo(kContents);
    } else {
        Show(kContents);
    }
    show();
    raise();
    activateWindow();
}

void HelpViewer::FitScreen() {
    // Frame and title bar as wide as the main window's, which is shown: the viewer's own are
    // known only once it is, and it must fit at its first showing.
    QWidget* main = parentWidget();
    const QSize frame = main->frameGeometry().size() - main->geometry().size();
    const QRect area = UsableArea(main->screen());
    // size() leaves the frame out: with a frame of 8 by 30 and an area of 600 by 500, 640 by 520
    // becomes 592 by 470.
    resize(size().boundedTo(area.size() - frame));
    // Where it was, it may lie off a smaller screen's area now.
    if (isVisible() || testAttribute(Qt::WA_Moved)) {
        QRect outer = frameGeometry();
        outer.moveRight(std::min(outer.right(), area.right()));
        outer.moveBottom(std::min(outer.bottom(), area.bottom()));
        // Left and top come last, so they win where the frame is still larger than the area, and
        // its top left corner stays on screen.
        outer.moveLeft(std::max(outer.left(), area.left()));
        outer.moveTop(std::max(outer.top(), area.top()));
        move(outer.topLeft());
    }
}

void HelpViewer::FollowLink(const QUrl& link) {
    // Only links to the document's own topics are followed; nothing else is ever opened.
    if (link.scheme().isEmpty() && link.path().isEmpty() && link.hasFragment()) {
        GoTo(link.fragment());
    }
}

// A new move drops the topics gone back from: contents, "keys", Back, then "tape" leaves only
// contents in earlier_ and nothing in later_. The topic already shown is not recorded twice.
void HelpViewer::GoTo(const QString& anchor) {
    if (!topic_.isEmpty() && topic_ != anchor) earlier_ << topic_;
    later_.clear();
    Show(anchor);
}

void HelpViewer::Back() {
    if (earlier_.isEmpty()) return;
    later_ << topic_;
    Show(earlier_.takeLast());
}

void HelpViewer::Forward() {
    if (later_.isEmpty()) return;
    earlier_ << topic_;
    Show(later_.takeLast());
}

void HelpViewer::Show(const QString& anchor) {
    topic_ = anchor;
    browser_->scrollToAnchor(anchor);
    back_->setEnabled(!earlier_.isEmpty());
    forward_->setEnabled(!later_.isEmpty());
}

}  // namespace tabulo::ui
