// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tape_window.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/texts.h"
#include "ui/a11y/accessibility.h"
#include "ui/platform/usable_area.h"
#include "ui/qt_text.h"

namespace tabulo::ui {
namespace {

// How long after its showing an activation of the tape window is still the compositor's doing.
constexpr qint64 kLoanMs = 1000;

// Room between the number and the mark, and at the two ends of a line, in average characters.
constexpr int kGapChars = 1;
// The widest number a line keeps whole: a display's 14 characters and a paste's 17, with room
// to spare for a number typed onto a long recalled one.
constexpr int kNumberChars = 20;

// Brings the rows up to the tape after the windows have shown the key that wrote the lines.
const QEvent::Type kSync = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

TapeModel::TapeModel(const Tape& tape, QObject* parent)
    : QAbstractListModel(parent),
      tape_(tape),
      shown_rows_(static_cast<int>(tape.size())),
      shown_dropped_(tape.dropped()) {}

int TapeModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shown_rows_;
}

const TapeLine* TapeModel::LineAt(int row) const {
    // The rows show the tape's lines as they were at the last sync: a shown line that the tape
    // dropped since is kept here until the sync removes its row.
    if (row < 0 || row >= shown_rows_) return nullptr;
    const std::size_t line = shown_dropped_ + static_cast<std::size_t>(row);
    if (line < tape_.dropped()) {
        const std::size_t kept = static_cast<std::size_t>(row);
        return kept < departed_.size() ? &departed_[kept] : nullptr;
    }
    const std::size_t i = line - tape_.dropped();
    return i < tape_.size() ? &tape_[i] : nullptr;
}

QVariant TapeModel::data(const QModelIndex& index, int role) const {
    const TapeLine* found = index.isValid() ? LineAt(index.row()) : nullptr;
    if (found == nullptr) return {};
    const TapeLine& line = *found;
    switch (role) {
        case Qt::DisplayRole: {
            const QString number = QtText(line.number);
            const QString tag = QtText(ShownTag(line));
            return number.isEmpty() ? tag : number + u' ' + tag;
        }
        case Qt::AccessibleTextRole: return SpokenText(QtText(SpokenLine(line)));
        case TextRole: return QtText(LineText(line));
        case NumberRole: return QtText(CopiedNumber(line.number));
        case ShownNumberRole: return QtText(line.number);
        case KindRole: return static_cast<int>(line.kind);
        case TagRole: return QtText(ShownTag(line));
        default: return {};
    }
}

Qt::ItemFlags TapeModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractListModel::flags(index);
    if (index.isValid() && !index.data(NumberRole).toString().isEmpty()) {
        flags |= Qt::ItemIsDragEnabled;
    }
    return flags;
}

QStringList TapeModel::mimeTypes() const { return {QStringLiteral("text/plain")}; }

QMimeData* TapeModel::mimeData(const QModelIndexList& indexes) const {
    // Other programs take the number as text; the number labels take it as a paste of it.
    QStringList numbers;
    for (const QModelIndex& index : indexes) {
        const QString number = index.data(NumberRole).toString();
        if (!number.isEmpty()) numbers << number;
    }
    if (numbers.isEmpty()) return nullptr;
    auto* mime = new QMimeData;
    mime->setText(numbers.join(u'\n'));
    return mime;
}

QString TapeModel::TextOf(QModelIndexList rows) const {
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList lines;
    for (const QModelIndex& index : rows) lines << index.data(TextRole).toString();
    return lines.join(u'\n');
}

void TapeModel::TapeChanging(Tape::Change change) {
    if (change == Tape::Change::Clear) {
        beginResetModel();
        return;
    }
    if (change != Tape::Change::DropOldest) return;
    // The oldest line goes; while a row still shows it, it is kept for that row. The tape drops
    // its lines in order, so the kept ones are the first rows, one after another.
    const std::size_t line = tape_.dropped();
    if (line >= shown_dropped_ && line < shown_dropped_ + static_cast<std::size_t>(shown_rows_)) {
        departed_.push_back(tape_[0]);
    }
}

void TapeModel::TapeChanged(Tape::Change change) {
    if (change == Tape::Change::Clear) {
        shown_rows_ = static_cast<int>(tape_.size());
        shown_dropped_ = tape_.dropped();
        departed_.clear();
        endResetModel();
        emit synced();
        return;
    }
    // The lines a key writes reach the rows once the key's own repaint has been posted: after
    // it, at the same low priority, so that the display shows the key first, and once for all
    // the lines of a burst of keys.
    if (sync_posted_) return;
    sync_posted_ = true;
    QCoreApplication::postEvent(this, new QEvent(kSync), Qt::LowEventPriority);
}

bool TapeModel::event(QEvent* event) {
    if (event->type() != kSync) return QAbstractListModel::event(event);
    Sync();
    return true;
}

void TapeModel::Sync() {
    sync_posted_ = false;
    emit aboutToSync();
    const std::size_t gone = std::min(tape_.dropped() - std::min(tape_.dropped(), shown_dropped_),
                                      static_cast<std::size_t>(shown_rows_));
    if (gone > 0) {
        beginRemoveRows({}, 0, static_cast<int>(gone) - 1);
        shown_rows_ -= static_cast<int>(gone);
        shown_dropped_ += gone;
        departed_.clear();
        endRemoveRows();
    }
    // Lines dropped before they were ever shown are passed over.
    shown_dropped_ = std::max(shown_dropped_, tape_.dropped());
    const int rows = static_cast<int>(tape_.size());
    if (rows > shown_rows_) {
        beginInsertRows({}, shown_rows_, rows - 1);
        shown_rows_ = rows;
        endInsertRows();
    }
    emit synced();
}

int TapeDelegate::MarkWidth(const QFont& font) {
    // The widest symbol or mark the tape writes, so that the numbers line up whatever follows
    // them; worked out once for each font.
    static QHash<QString, int> widths;
    const QString key = font.key();
    if (const auto found = widths.constFind(key); found != widths.cend()) return *found;
    const QFontMetrics metrics(font);
    int width = 0;
    for (const std::string& tag : EveryTag()) {
        width = std::max(width, metrics.horizontalAdvance(QString::fromStdString(tag)));
    }
    widths.insert(key, width);
    return width;
}

int TapeDelegate::NumberWidth(const QFontMetrics& metrics) {
    return metrics.horizontalAdvance(QString(kNumberChars, u'8'));
}

QSize TapeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    QFont bold = option.font;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int gap = metrics.averageCharWidth() * kGapChars;
    return {gap + NumberWidth(metrics) + gap + MarkWidth(bold) + gap,
            metrics.height() + metrics.height() / 3};
}

void TapeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString number = index.data(TapeModel::ShownNumberRole).toString();
    const QString tag = index.data(TapeModel::TagRole).toString();
    // The background, the selection and the focus mark as the style draws them, without text.
    item.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    QFont font = option.font;
    if (index.data(TapeModel::KindRole).toInt() == static_cast<int>(TapeKind::Result)) {
        font.setBold(true);
    }
    QFont bold = option.font;
    bold.setBold(true);
    const QFontMetrics columns(bold);
    const int gap = columns.averageCharWidth() * kGapChars;
    const int mark_width = MarkWidth(bold);
    const QRect area = option.rect;
    const QRect mark_rect(area.right() - gap - mark_width + 1, area.top(), mark_width,
                          area.height());
    const QRect number_rect(area.left() + gap, area.top(),
                            mark_rect.left() - gap - area.left() - gap, area.height());
    painter->save();
    painter->setFont(font);
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    painter->setPen(
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    // A number wider than its column keeps its right end, where the point and the last digits
    // stand, and runs into the left margin rather than being cut.
    const QFontMetrics metrics(font);
    QRect shown = number_rect;
    const int needed = metrics.horizontalAdvance(number);
    if (needed > shown.width()) shown.setLeft(shown.right() - needed);
    painter->drawText(shown, Qt::AlignRight | Qt::AlignVCenter, number);
    painter->drawText(mark_rect, Qt::AlignLeft | Qt::AlignVCenter, tag);
    painter->restore();
}

TapeList::TapeList(QWidget* parent) : QListView(parent) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    setUniformItemSizes(true);
    setItemDelegate(new TapeDelegate(this));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(this, &QAbstractItemView::doubleClicked, this, &TapeList::lineChosen);
}

void TapeList::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        emit copyRequested();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        currentIndex().isValid()) {
        emit lineChosen(currentIndex());
        return;
    }
    QListView::keyPressEvent(event);
}

void TapeList::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    // When the window comes to the front the list takes the focus after its current line did,
    // and a screen reader then names only the list: tell it the line, once Qt has told it of
    // the list.
    QTimer::singleShot(0, this, [this] {
        if (!hasFocus() || !currentIndex().isValid() || !QAccessible::isActive()) return;
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(currentIndex().row());
        QAccessible::updateAccessibility(&focus);
    });
}

void TapeList::startDrag(Qt::DropActions) {
    // The line under the pointer, the current one, whatever else is selected.
    DragLine(currentIndex());
}

void TapeList::DragLine(const QModelIndex& index) {
    if (!index.isValid() || !(model()->flags(index) & Qt::ItemIsDragEnabled)) return;
    QMimeData* mime = model()->mimeData({index});
    if (mime == nullptr) return;
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    const QRect rect = visualRect(index);
    QPixmap picture(rect.size() * devicePixelRatioF());
    picture.setDevicePixelRatio(devicePixelRatioF());
    picture.fill(palette().color(QPalette::Base));
    {
        QPainter painter(&picture);
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.rect = QRect(QPoint(0, 0), rect.size());
        itemDelegate()->paint(&painter, option, index);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    drag->setPixmap(picture);
    drag->setHotSpot(mapFromGlobal(QCursor::pos()) - rect.topLeft());
    drag->exec(Qt::CopyAction);
}

TapeWindow::TapeWindow(QWidget* main_window, const Tape& tape)
    : QWidget(main_window, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                               Qt::WindowMinMaxButtonsHint),
      model_(new TapeModel(tape, this)),
      list_(new TapeList(this)),
      dropped_(new QLabel(this)),
      copy_all_(new QPushButton(QtText(text::tape::CopyAll), this)),
      clear_(new QPushButton(QtText(text::tape::ClearTape), this)) {
    setObjectName("TapeWindow");
    setWindowTitle(QtText(text::tape::Title));
    setAttribute(Qt::WA_DeleteOnClose, false);
    list_->setObjectName("TapeList");
    list_->setModel(model_);
    list_->setAccessibleName(QtText(text::tape::ListName));
    dropped_->setObjectName("TapeDropped");
    dropped_->setWordWrap(true);
    dropped_->hide();
    copy_all_->setObjectName("TapeCopyAll");
    clear_->setObjectName("TapeClear");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy_all_);
    buttons->addWidget(clear_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dropped_);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);

    connect(copy_all_, &QPushButton::clicked, this, &TapeWindow::CopyAll);
    connect(clear_, &QPushButton::clicked, this, [this] {
        if (clear_tape) clear_tape();
    });
    connect(list_, &TapeList::copyRequested, this, &TapeWindow::CopySelected);
    connect(list_, &TapeList::lineChosen, this, [this](const QModelIndex& index) {
        const QString number = index.data(TapeModel::NumberRole).toString();
        if (!number.isEmpty() && paste_number) paste_number(number);
    });
    // The newest line stays in view, unless the user scrolled up to read older ones.
    connect(model_, &TapeModel::aboutToSync, this, [this] {
        const QScrollBar* bar = list_->verticalScrollBar();
        at_bottom_ = bar->value() >= bar->maximum();
    });
    connect(model_, &TapeModel::synced, this, &TapeWindow::Follow);

    // Wide enough for a line whole in the list's font at any scale; as tall as a couple of
    // dozen lines.
    QStyleOptionViewItem option;
    option.font = list_->font();
    const QSize row = list_->itemDelegate()->sizeHint(option, {});
    const int frame = 2 * list_->frameWidth() + list_->verticalScrollBar()->sizeHint().width();
    list_->setMinimumWidth(row.width() + frame);
    resize(layout->sizeHint().width(), row.height() * 24 + frame);
    ShowDropped();
}

void TapeWindow::Open(bool activate) {
    setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    StopBorrowing();
    // An X11 window manager leaves the focus where it is for a window shown so.
    if (!activate && !isVisible() && QGuiApplication::platformName() != QLatin1String("xcb")) {
        // Where the compositor decides which window takes the focus (Wayland), it may give it
        // to the new window all the same: that first activation is a loan (see changeEvent).
        loan_pending_ = true;
        shown_.start();
        qApp->installEventFilter(this);
    }
    if (!isVisible()) Place();
    show();
    if (activate) {
        raise();
        activateWindow();
        list_->setFocus(Qt::OtherFocusReason);
        if (!list_->currentIndex().isValid() && model_->rowCount() > 0) {
            list_->setCurrentIndex(model_->index(model_->rowCount() - 1));
        }
    }
}

void TapeWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    if (!isActiveWindow()) {
        StopBorrowing();  // the focus went back, or elsewhere: the loan is over
        return;
    }
    if (!loan_pending_) return;
    loan_pending_ = false;
    // The compositor activates a new window as it maps it; later, the user moved here.
    if (shown_.elapsed() >= kLoanMs) {
        StopBorrowing();
        return;
    }
    borrowed_ = true;
    // Compositors that let a client hand the focus on take it back at once.
    parentWidget()->activateWindow();
}

bool TapeWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            StopBorrowing();  // the user moved here
            return false;
        case QEvent::ShortcutOverride:
            // No key of the borrowed focus is a shortcut of this window: each is the
            // calculator's, delivered as a key below.
            if (!borrowed_) return false;
            event->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
            if (!borrowed_) return false;
            // Typed while the focus is only lent to this window: it is the calculator's key.
            if (QWidget* main = parentWidget()) {
                QWidget* calculator = main->focusWidget();
                QCoreApplication::sendEvent(calculator != nullptr ? calculator : main, event);
            }
            return true;
        default: return false;
    }
}

void TapeWindow::StopBorrowing() {
    loan_pending_ = false;
    borrowed_ = false;
    qApp->removeEventFilter(this);
}

void TapeWindow::Place() {
    // Beside the main window, on its screen: to its right, its left, below or above it, the
    // first where the whole window fits; otherwise at the screen's right edge, over the main
    // window's memory column rather than its keypad. Never larger than the screen's free area.
    // The frames are the window manager's: the main window's stands for this one's.
    const QWidget* main = parentWidget();
    const QRect free = UsableArea(main->screen());
    const QRect outer = main->frameGeometry();
    const QSize frame = outer.size() - main->geometry().size();
    const QSize inner = size().boundedTo(free.size() - frame);
    resize(inner);
    const QSize whole = inner + frame;
    const int top = std::clamp(outer.top(), free.top(), free.bottom() + 1 - whole.height());
    const int left = std::clamp(outer.left(), free.left(), free.right() + 1 - whole.width());
    const QPoint candidates[] = {
        {outer.right() + 1, top},
        {outer.left() - whole.width(), top},
        {left, outer.bottom() + 1},
        {left, outer.top() - whole.height()},
    };
    QPoint place(free.right() + 1 - whole.width(), top);
    for (const QPoint& candidate : candidates) {
        if (free.contains(QRect(candidate, whole))) {
            place = candidate;
            break;
        }
    }
    move(place);
    list_->scrollToBottom();
    at_bottom_ = true;
}

void TapeWindow::CopySelected() {
    const QModelIndexList rows = list_->selectionModel()->selectedIndexes();
    if (rows.isEmpty()) return;
    QGuiApplication::clipboard()->setText(model_->TextOf(rows));
}

void TapeWindow::CopyAll() {
    QModelIndexList rows;
    for (int row = 0; row < model_->rowCount(); ++row) rows << model_->index(row);
    if (rows.isEmpty()) return;
    QGuiApplication::clipboard()->setText(model_->TextOf(rows));
}

void TapeWindow::Follow() {
    // The note first: it takes room from the list.
    ShowDropped();
    if (model_->rowCount() == 0) at_bottom_ = true;
    if (at_bottom_) list_->scrollToBottom();
}

void TapeWindow::ShowDropped() {
    const std::size_t dropped = model_->tape().dropped();
    dropped_->setVisible(dropped > 0);
    if (dropped > 0) {
        dropped_->setText(
            QtText(text::tape::Dropped)
                .arg(QLocale::c().toString(static_cast<qulonglong>(dropped)))
                .arg(QLocale::c().toString(static_cast<qulonglong>(Tape::kCapacity))));
    }
}

}  // namespace tabulo::ui
