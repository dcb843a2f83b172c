// SPDX-License-Identifier: GPL-3.0-or-later
// drag-peer: another program for the drag tests, in one of two roles.
//   drag-peer               a window titled "drag-peer" holding a line edit that takes any text
//                           dropped onto it, as an editor does, and reports on standard output:
//                             enter FORMAT,FORMAT,...   a drag came in offering these types
//                             leave                     it went away again
//                             drop TEXT                 it was dropped; the edit then held TEXT
//                           The edit is emptied after each drop, so every report is one drop's.
//   drag-peer --offer TYPE=DATA...
//                           a window titled "drag-peer" that starts a drag offering those types
//                           when the left button is pressed on it, and reports how it ended:
//                             result copy | ignore
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>

namespace {

void Report(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

class Edit : public QLineEdit {
protected:
    void dragEnterEvent(QDragEnterEvent* event) override {
        Report("enter " + event->mimeData()->formats().join(','));
        QLineEdit::dragEnterEvent(event);
    }
    void dragLeaveEvent(QDragLeaveEvent* event) override {
        Report("leave");
        QLineEdit::dragLeaveEvent(event);
    }
    void dropEvent(QDropEvent* event) override {
        QLineEdit::dropEvent(event);
        Report("drop " + text());
        clear();
    }
};

class Source : public QWidget {
public:
    explicit Source(QList<std::pair<QString, QByteArray>> offer) : offer_(std::move(offer)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        auto* mime = new QMimeData;
        for (const auto& [type, data] : offer_) mime->setData(type, data);
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        const Qt::DropAction result = drag->exec(Qt::CopyAction);
        Report(result == Qt::CopyAction ? "result copy" : "result ignore");
    }

private:
    QList<std::pair<QString, QByteArray>> offer_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QList<std::pair<QString, QByteArray>> offer;
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const qsizetype split = i + 1 < args.size() ? args[i + 1].indexOf('=') : -1;
        if (args[i] != "--offer" || split <= 0) {
            std::fprintf(stderr, "usage: drag-peer [--offer TYPE=DATA]...\n");
            return 2;
        }
        ++i;
        offer.append({args[i].left(split), args[i].mid(split + 1).toUtf8()});
    }
    QWidget* window = nullptr;
    if (offer.isEmpty()) {
        window = new QWidget;
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* edit = new Edit;
        // The edit fills the window, so a drop anywhere on the window is a drop on the edit.
        edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(edit);
    } else {
        window = new Source(offer);
    }
    window->setWindowTitle("drag-peer");
    window->resize(300, 60);
    window->show();
    const int status = QApplication::exec();
    delete window;
    return status;
}
