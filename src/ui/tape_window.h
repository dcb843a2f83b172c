// SPDX-License-Identifier: GPL-3.0-or-later
// The tape window: the session's steps as a list, a line at a time, newest at the bottom. It is
// made when it is first opened and only hidden when closed, so the tape it shows (which the
// shell keeps) is the same when it opens again. The lines can be selected, copied, cleared,
// dragged onto the number labels or into other programs, and put into the display.
#pragma once

#include <QAbstractListModel>
#include <QElapsedTimer>
#include <QListView>
#include <QStyledItemDelegate>
#include <QWidget>
#include <deque>
#include <functional>

#include "shell/tape.h"

class QLabel;
class QPushButton;

namespace tabulo::ui {

// The shell's tape as a list model: one row for each line.
class TapeModel : public QAbstractListModel, public Tape::Observer {
    Q_OBJECT
public:
    // What a row gives besides its shown text and its spoken form (Qt::AccessibleTextRole).
    enum Role {
        TextRole = Qt::UserRole,  // the line as plain text ("12 +")
        NumberRole,               // its number as the copy icon gives it; empty for none
        KindRole,                 // its TapeKind
        TagRole,                  // its symbol or mark
        ShownNumberRole,          // its number as the display showed it ("12.")
    };

    // The tape's observer is to be this model for as long as it exists.
    explicit TapeModel(const Tape& tape, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

    const Tape& tape() const { return tape_; }
    // The rows as plain text, a line each, in the tape's order.
    QString TextOf(QModelIndexList rows) const;

    void TapeChanging(Tape::Change change) override;
    void TapeChanged(Tape::Change change) override;

signals:
    // Before and after the rows follow the tape: once for the lines of a turn of the event
    // loop, and at once when the tape is cleared.
    void aboutToSync();
    void synced();

protected:
    bool event(QEvent* event) override;

private:
    const TapeLine* LineAt(int row) const;
    void Sync();

    const Tape& tape_;
    // Lines the tape dropped while rows still show them, the first rows' in order.
    std::deque<TapeLine> departed_;
    // The tape as the rows show it: how many lines, and how many had been dropped before them.
    int shown_rows_;
    std::size_t shown_dropped_;
    bool sync_posted_ = false;
};

// Draws a line as a paper tape does: the number right-aligned in one column, its symbol or mark
// in a column after it, a result in bold.
class TapeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The width of the mark column and of the number column in a font.
    static int MarkWidth(const QFont& font);
    static int NumberWidth(const QFontMetrics& metrics);
};

class TapeList : public QListView {
    Q_OBJECT
public:
    explicit TapeList(QWidget* parent);

    // Drags a line's number, as a drag started on it does.
    void DragLine(const QModelIndex& index);

signals:
    // Enter or a double click on a line.
    void lineChosen(const QModelIndex& index);
    // Ctrl+C: the selected lines.
    void copyRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void startDrag(Qt::DropActions actions) override;
};

class TapeWindow : public QWidget {
    Q_OBJECT
public:
    // `main_window` owns it; `tape` is the shell's, which the main window keeps until it has
    // deleted this window.
    TapeWindow(QWidget* main_window, const Tape& tape);

    TapeList* list() const { return list_; }
    TapeModel* model() const { return model_; }
    QLabel* droppedNote() const { return dropped_; }
    QPushButton* copyAllButton() const { return copy_all_; }
    QPushButton* clearButton() const { return clear_; }

    // Shown without taking the focus from the main window, unless `activate`.
    void Open(bool activate);

    // What the window's actions do, set by the main window: put a number into the display as a
    // paste of it, and clear the tape.
    std::function<void(const QString& number)> paste_number;
    std::function<void()> clear_tape;

    // The selected lines, or every line, onto the clipboard as plain text.
    void CopySelected();
    void CopyAll();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();
    void StopBorrowing();
    void Follow();
    void ShowDropped();

    TapeModel* model_;
    TapeList* list_;
    QLabel* dropped_;
    QPushButton* copy_all_;
    QPushButton* clear_;
    bool at_bottom_ = true;
    // Opened by F3, the window must not take the calculator's keys. Where the compositor
    // activates it all the same, the focus is borrowed: the keys typed go on to the calculator
    // until the user moves here (a click), or the focus leaves.
    bool loan_pending_ = false;
    bool borrowed_ = false;
    QElapsedTimer shown_;
};

}  // namespace tabulo::ui
