// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu_captions.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <cmath>

namespace tabulo::ui {
namespace {

// Where the letter after the caption's n-th single "&" lies (n from 0), or -1.
qsizetype MarkedLetter(const QString& caption, int n) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;  // a doubled "&" shows one and marks nothing
            continue;
        }
        if (n-- == 0) return i + 1;
    }
    return -1;
}

QString MarkedLetterText(const QString& caption, int n) {
    const qsizetype at = MarkedLetter(caption, n);
    return at < 0 ? QString() : caption.mid(at, 1);
}

// Half-width and full-width katakana are the same key: a kana keyboard types "ス", the captions
// show "ｽ".
bool SameKana(const QString& typed, const QString& key) {
    return !key.isEmpty() && typed.normalized(QString::NormalizationForm_KC) ==
                                 key.normalized(QString::NormalizationForm_KC);
}

// A kana typed in the menu bar or an open menu is sent on as the Latin access key of the caption
// it marks, and Qt does what it does for that key: opens the menu, or chooses the item and closes
// the menus.
class KanaAccessKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (typed.size() != 1 || typed.at(0).unicode() < 0x80) return false;
        auto* widget = static_cast<QWidget*>(watched);
        for (QAction* action : widget->actions()) {
            if (!action->isVisible() || !action->isEnabled()) continue;
            if (!SameKana(typed, KanaAccessKey(action->text()))) continue;
            const QString latin = LatinAccessKey(action->text());
            if (latin.isEmpty()) return false;
            QKeyEvent press(QEvent::KeyPress, latin.toUpper().at(0).unicode(), Qt::NoModifier,
                            latin);
            QCoreApplication::sendEvent(widget, &press);
            return true;
        }
        return false;
    }
};

}  // namespace

QString LatinAccessKey(const QString& caption) { return MarkedLetterText(caption, 0); }

QString KanaAccessKey(const QString& caption) { return MarkedLetterText(caption, 1); }

QString WithoutMarkers(const QString& caption) {
    QString read = caption;
    if (read.endsWith(QLatin1String("..."))) read.chop(3);
    const qsizetype open = read.lastIndexOf('(');
    if (open > 0 && read.endsWith(')') && read.indexOf('&', open) > open) read.truncate(open);
    QString shown;
    for (qsizetype i = 0; i < read.size(); ++i) {
        if (read[i] == '&' && i + 1 < read.size()) ++i;
        shown += read[i];
    }
    return shown.normalized(QString::NormalizationForm_KC);
}

int RoomForMarkers(const QFont& font, const QString& caption) {
    const QString text = caption.left(caption.indexOf('\t'));
    if (!text.contains('&')) return 0;
    const QFontMetricsF metrics(font);
    const qreal shown =
        metrics.boundingRect(QRectF(), Qt::TextSingleLine | Qt::TextShowMnemonic, text).width();
    const qreal extra = metrics.horizontalAdvance(text) - shown;
    return extra > 0 ? static_cast<int>(std::ceil(extra)) + 1 : 0;
}

void AnswerKanaAccessKeys(QMenuBar* bar) {
    auto* kana = new KanaAccessKeys(bar);
    bar->installEventFilter(kana);
    for (QAction* action : bar->actions()) {
        if (QMenu* menu = action->menu<QMenu*>()) menu->installEventFilter(kana);
    }
}

}  // namespace tabulo::ui
