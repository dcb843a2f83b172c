// SPDX-License-Identifier: GPL-3.0-or-later
// key_latency: how long a typed key takes to reach the screen in the calculator's main window,
// next to a bare Qt window in the same process, and what the tape costs in time and memory.
//
// Usage:
//   key_latency [KEYS]          KEYS keys per configuration, 2000 unless given
//   key_latency --x11 [KEYS]    keys typed on the X server instead (see "Real keys" below),
//                               500 unless given
//   xvfb-run -a -s "-screen 0 1280x800x24" build/bench/key_latency
//   QT_QPA_PLATFORM=offscreen build/bench/key_latency 500
//   bench/key_latency_orca build/bench/key_latency [KEYS]
//                               --x11 without and then with a screen reader (Orca) running
// The figures are read by hand; nothing here passes or fails on time. The exit status is 1 only
// when a window never came on the screen or the burst left the calculator in the wrong state.
//
// What it runs, in order:
//   floor        a bare QWidget holding a QLabel with the display's font, place and colours;
//                a key press appends its character to the label (14 characters at most)
//   tabulo       the real main window, set up as main.cpp sets it up, the keys "12+3+" over
//                and over after "5+", so that every key changes the display
//   tape fill    the tape window opened on an empty tape, then "1+" typed 5,000 times (sent
//                without waiting for paints), which writes the tape's 10,000 lines
//   tabulo+tape  the keys of "tabulo" with the tape window open and the tape full, so that
//                every "+" drops two old lines and appends two
//   tape+follow  the same, with the tape list put back at its bottom before each key, so that
//                the window follows its newest line whatever a run before left ("newest line
//                in view" says whether it does).
//   burst        1,000 keys ("1+" 500 times) posted at once to the window with the tape open
//                (and following, after tape+follow), then the events processed until idle;
//                the display and the tape's growth are checked against the same keys typed
//                into a calculator on a fake window, and against 2 lines for each "+"
//   memory       VmRSS once the main window is shown, once the empty tape window is open, and
//                once the tape holds 10,000 lines
//
// How a key's latency is measured: the clock starts just before a key press and its release are
// posted (QCoreApplication::postEvent) to the window's focus widget, as the platform plugin
// would deliver a real key, and stops when the application has finished delivering the
// QEvent::UpdateRequest of the top-level window in which the display label received a
// QEvent::Paint. Delivering that event is where Qt paints the dirty widgets into the backing
// store and flushes the backing store to the window (on X11, puts the image through the X
// connection); the time is taken in QApplication::notify after it returns, so every event filter
// and the whole flush are inside it. The bare window is measured the same way, on its own label.
// Each key is processed completely before the next: after the flush the remaining events (the
// tape window's own repaint, accessibility updates) are processed until idle, and that time is
// given as "until idle". A key that brings no paint of the display within a second is counted as
// "without repaint". What the X server or a compositor does after the flush is not measured.
//
// The "where" line splits the mean time of a key: the key events' delivery (the calculator's
// handlers, and with them the tape model and list taking the new lines), the display window's
// paint and flush, and other windows' (the tape window's) paint and flush. The "tape" line
// splits a tape row change (an appended line, or the oldest dropped) into the model's and the
// list's part and the tape window's scrolling to the newest line (TapeWindow::Follow).
//
// Real keys (--x11, on the xcb platform): each key is typed on the X server through XTest, as a
// keyboard types it (Shift with "+"), and the clock starts just before the request goes out.
// The key then takes the whole way: the X server, Qt's xcb plugin and, while a screen reader
// listens to keys, Qt's accessibility bridge, which hands every key to the screen reader first
// and delivers it once the answer has come (or after 100 ms without one). "floor" and "tabulo"
// are measured so, then a burst: 300 keys ("1+2+...9+" over and over, then "=") sent at once,
// after which the tape must hold the lines the same keys write on a fake window, in order, so
// that a key lost or reordered on the way shows.
//
// Memory figures are VmRSS from /proc/self/status after malloc_trim(0), so that heap freed
// earlier and not yet given back does not hide or inflate the growth; the untrimmed figure
// follows in brackets.
#include <malloc.h>

#include <QAccessible>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "shell/controls.h"
#include "shell/tape.h"
#include "support/session.h"
#include "ui/application.h"
#include "ui/layout.h"
#include "ui/main_window.h"
#include "ui/qt_window_ops.h"
#include "ui/tape_window.h"
#include "x11_keyboard.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// What the application watches while a key is measured.
struct Watch {
    QWidget* window = nullptr;   // the top-level whose flush ends a key
    QWidget* display = nullptr;  // the label the key changes
    QEventLoop* loop = nullptr;  // left as soon as the display's paint is flushed
    bool painted = false;        // the display painted since the key was posted
    bool flushed = false;        // ... and that paint flushed
    bool painted_since_flush = false;
    Clock::time_point flushed_at;
    // Time spent, and flushes made, since the counters were last cleared.
    Clock::duration keys{};          // delivering key presses and releases
    Clock::duration window_paint{};  // the watched window's update requests
    Clock::duration other_paint{};   // every other window's update requests
    int window_flushes = 0;          // the watched window's update requests that drew the display
    int other_flushes = 0;

    void ClearCounters() {
        keys = window_paint = other_paint = {};
        window_flushes = other_flushes = 0;
    }
};

// The application as main.cpp makes it, with the watch on event delivery.
class BenchApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Paint && receiver == watch.display && watch.display != nullptr) {
            watch.painted = true;
            watch.painted_since_flush = true;
        }
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            const auto start = Clock::now();
            const bool result = QApplication::notify(receiver, event);
            watch.keys += Clock::now() - start;
            return result;
        }
        if (type != QEvent::UpdateRequest) return QApplication::notify(receiver, event);

        // Qt sends a widget window's update request to the widget, or to its QWindow.
        const bool watched = watch.window != nullptr &&
                             (receiver == watch.window || receiver == watch.window->windowHandle());
        const auto start = Clock::now();
        const bool result = QApplication::notify(receiver, event);
        const auto end = Clock::now();
        if (watched) {
            watch.window_paint += end - start;
            if (watch.painted_since_flush) ++watch.window_flushes;
            watch.painted_since_flush = false;
            if (watch.painted && !watch.flushed) {
                watch.flushed = true;
                watch.flushed_at = end;
                if (watch.loop != nullptr) watch.loop->quit();
            }
        } else {
            watch.other_paint += end - start;
            ++watch.other_flushes;
        }
        return result;
    }

    Watch watch;
};

BenchApplication* App() { return static_cast<BenchApplication*>(QCoreApplication::instance()); }

// A key as a keyboard would deliver it: the key and the character it types.
struct KeySpec {
    int key = 0;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text;
};

KeySpec KeyFor(char c) {
    if (c >= '0' && c <= '9') return {Qt::Key_0 + (c - '0'), Qt::NoModifier, QString(QChar(c))};
    switch (c) {
        case '+': return {Qt::Key_Plus, Qt::NoModifier, "+"};
        case '-': return {Qt::Key_Minus, Qt::NoModifier, "-"};
        case '*': return {Qt::Key_Asterisk, Qt::NoModifier, "*"};
        case '/': return {Qt::Key_Slash, Qt::NoModifier, "/"};
        case '=': return {Qt::Key_Equal, Qt::NoModifier, "="};
        default: break;
    }
    std::fprintf(stderr, "key_latency: no key for '%c'\n", c);
    std::exit(2);
}

// Ctrl+A: all clear.
const KeySpec kAllClear{Qt::Key_A, Qt::ControlModifier, QString(QChar(1))};

void PostKey(QWidget* target, const KeySpec& key) {
    QCoreApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyPress, key.key, key.modifiers, key.text));
    QCoreApplication::postEvent(
        target, new QKeyEvent(QEvent::KeyRelease, key.key, key.modifiers, key.text));
}

void SendKey(QWidget* target, const KeySpec& key) {
    QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, key.text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers, key.text);
    QCoreApplication::sendEvent(target, &release);
}

// Where a key for a window goes: its focus widget, whether or not the window is active.
QWidget* KeyTarget(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && focus->window() == window) return focus;
    focus = window->focusWidget();
    return focus != nullptr ? focus : window;
}

// Processes events until none is left (at most a few seconds).
void Settle() { QCoreApplication::processEvents(QEventLoop::AllEvents, 5000); }

struct Sample {
    double flush_ms = 0;  // key posted to the display's paint flushed
    double idle_ms = 0;   // key posted to no event left
    bool repainted = false;
};

class KeyTimer {
public:
    KeyTimer() {
        timeout_.setSingleShot(true);
        timeout_.setInterval(1000);
        QObject::connect(&timeout_, &QTimer::timeout, &loop_, &QEventLoop::quit);
    }

    // Posts one key to `window`, waits for the display's paint to be flushed, then for idle.
    Sample Type(QWidget* window, const KeySpec& key) {
        return Type([&] { PostKey(KeyTarget(window), key); });
    }
    // The same, with the key sent by `send`.
    Sample Type(const std::function<void()>& send) {
        Watch& watch = App()->watch;
        watch.painted = false;
        watch.flushed = false;
        watch.loop = &loop_;
        const auto start = Clock::now();
        send();
        timeout_.start();
        loop_.exec();
        timeout_.stop();
        watch.loop = nullptr;
        Settle();
        const auto idle = Clock::now();
        Sample sample;
        sample.repainted = watch.flushed;
        sample.flush_ms = watch.flushed ? Ms(watch.flushed_at - start) : Ms(idle - start);
        sample.idle_ms = Ms(idle - start);
        return sample;
    }

private:
    QEventLoop loop_;
    QTimer timeout_;
};

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // Nearest rank.
    const auto rank =
        static_cast<std::size_t>(p / 100.0 * static_cast<double>(values.size()) + 0.999999);
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

void PrintTimes(const char* name, const char* what, const std::vector<double>& ms) {
    std::printf("%-12s %-11s median %.2f ms  p95 %.2f ms  max %.2f ms\n", name, what,
                Percentile(ms, 50), Percentile(ms, 95), Percentile(ms, 100));
}

// Types `count` keys of `cycle`, one after the other, into `window`, whose `display` each
// changes; prints the figures under `name`.
// How a key of the cycle is sent to the window; by default it is posted to its focus widget.
using Sender = std::function<void(QWidget* window, char c)>;

void Measure(const char* name, QWidget* window, QWidget* display, const std::string& cycle,
             int count, const std::function<void()>& before_key = {}, const Sender& sender = {}) {
    Watch& watch = App()->watch;
    watch.window = window;
    watch.display = display;
    KeyTimer timer;
    std::vector<double> flush;
    std::vector<double> idle;
    int missed = 0;
    watch.ClearCounters();
    for (int i = 0; i < count; ++i) {
        if (before_key) {
            before_key();
            Settle();
        }
        const char c = cycle[static_cast<std::size_t>(i) % cycle.size()];
        const Sample sample =
            sender ? timer.Type([&] { sender(window, c); }) : timer.Type(window, KeyFor(c));
        if (!sample.repainted) ++missed;
        flush.push_back(sample.flush_ms);
        idle.push_back(sample.idle_ms);
    }
    const double keys = std::max(count, 1);
    std::printf("%-12s median %.2f ms  p95 %.2f ms  max %.2f ms  (%d keys, %d without repaint)\n",
                name, Percentile(flush, 50), Percentile(flush, 95), Percentile(flush, 100), count,
                missed);
    PrintTimes("", "until idle", idle);
    std::printf(
        "%-12s where       key handlers %.3f ms, display window paint+flush %.3f ms, other "
        "windows %.3f ms (%d flushes) per key\n",
        "", Ms(watch.keys) / keys, Ms(watch.window_paint) / keys, Ms(watch.other_paint) / keys,
        watch.other_flushes);
    watch.window = nullptr;
    watch.display = nullptr;
}

// Keys typed and waited for one by one, outside any figure.
void Prepare(QWidget* window, QWidget* display, const std::vector<KeySpec>& keys) {
    Watch& watch = App()->watch;
    watch.window = window;
    watch.display = display;
    KeyTimer timer;
    for (const KeySpec& key : keys) timer.Type(window, key);
    watch.window = nullptr;
    watch.display = nullptr;
}

// The resident size now, in KiB, with the heap trimmed first; `untrimmed` gets it before.
long ResidentKiB(long* untrimmed = nullptr) {
    const auto read = [] {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
        }
        return -1L;
    };
    if (untrimmed != nullptr) *untrimmed = read();
    malloc_trim(0);
    return read();
}

void PrintResident(const char* when, long trimmed, long untrimmed) {
    std::printf("%-12s %-34s VmRSS %6ld KiB  (%ld KiB untrimmed)\n", "memory", when, trimmed,
                untrimmed);
}

// The bare window: a label as large as the display, in its font and colours, whose text a key
// press extends, as cheap a key-to-screen path as Qt Widgets has.
class FloorWindow : public QWidget {
public:
    FloorWindow() {
        using namespace tabulo;
        const ControlId readout{Control::Readout, 0};
        setWindowTitle("floor");
        setFixedSize(ui::Px(6885), ui::Px(3450));
        setFocusPolicy(Qt::StrongFocus);
        label_ = new QLabel(this);
        label_->setFont(ui::FontOf(RowOf(readout)));
        label_->setGeometry(ui::TwipRect(PlaceOf(readout)));
        QPalette palette = label_->palette();
        palette.setColor(QPalette::Window, ui::kLightYellow);
        palette.setColor(QPalette::WindowText, Qt::black);
        label_->setPalette(palette);
        label_->setAutoFillBackground(true);
        label_->setFrameStyle(QFrame::Box | QFrame::Plain);
        label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label_->setText("0.");
    }

    QLabel* label() const { return label_; }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        QString text = label_->text() + event->text();
        if (text.size() > 14) text = text.right(14);
        label_->setText(text);
    }

private:
    QLabel* label_;
};

// Times the tape window's share of the lines, from the model's signals around the window's own
// slots. The rows follow the tape once a turn of the event loop, after the display's repaint (a
// sync): the row changes as the model and the list make them (the oldest rows removed, the new
// ones inserted), and the window's following of the newest line (TapeWindow::Follow, which
// scrolls the list to the bottom). The list and the window connect first, so these slots run
// after theirs.
class TapeProbe {
public:
    explicit TapeProbe(tabulo::ui::TapeModel* model) {
        const auto stamp = [this] { start_ = Clock::now(); };
        const auto changed = [this] {
            const auto now = Clock::now();
            change_ += now - start_;
            start_ = now;
        };
        connections_ = {
            QObject::connect(model, &QAbstractItemModel::rowsAboutToBeInserted, stamp),
            QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, stamp),
            QObject::connect(model, &QAbstractItemModel::rowsInserted, changed),
            QObject::connect(model, &QAbstractItemModel::rowsRemoved, changed),
            QObject::connect(model, &tabulo::ui::TapeModel::synced,
                             [this] {
                                 follow_ += Clock::now() - start_;
                                 ++lines_;
                             }),
        };
    }
    ~TapeProbe() {
        for (const QMetaObject::Connection& c : connections_) QObject::disconnect(c);
    }
    TapeProbe(const TapeProbe&) = delete;
    TapeProbe& operator=(const TapeProbe&) = delete;

    void Print(const char* name) const {
        const double changes = std::max(lines_, 1);
        std::printf(
            "%-12s tape        %d syncs: rows %.3f ms, scroll to newest %.3f ms "
            "per sync\n",
            name, lines_, Ms(change_) / changes, Ms(follow_) / changes);
    }

private:
    Clock::time_point start_;
    Clock::duration change_{};
    Clock::duration follow_{};
    int lines_ = 0;
    std::vector<QMetaObject::Connection> connections_;
};

// Whether the tape window shows its newest line (the last row lies within the list's viewport),
// with the vertical scroll bar's position.
std::string NewestInView(const tabulo::ui::TapeWindow& window) {
    const QListView* list = window.list();
    const int rows = list->model()->rowCount();
    const QScrollBar* bar = list->verticalScrollBar();
    const QRect last = list->visualRect(list->model()->index(std::max(rows - 1, 0), 0));
    const bool shown = rows > 0 && list->viewport()->rect().contains(last);
    return std::string(shown ? "yes" : "NO") + " (scroll bar at " + std::to_string(bar->value()) +
           " of " + std::to_string(bar->maximum()) + ")";
}

// As main.cpp: where the locale's character set cannot hold Japanese, a UTF-8 character type.
std::size_t Written(const tabulo::Tape& tape) { return tape.size() + tape.dropped(); }

// Shows a window and waits until it is on the screen; says so and returns false if it never is.
bool Shown(QWidget& window, const char* what) {
    window.show();
    if (QTest::qWaitForWindowExposed(&window)) return true;
    std::printf("%s: the window never came on the screen\n", what);
    return false;
}

int Run(int keys) {
    using tabulo::ui::MainWindow;
    std::printf("key_latency: platform %s, Qt %s, %u cores, accessibility %s, %d keys each\n",
                qPrintable(QGuiApplication::platformName()), qVersion(),
                std::thread::hardware_concurrency(), QAccessible::isActive() ? "on" : "off", keys);
    const std::string cycle = "12+3+";
    std::printf("key cycle \"%s\" after \"5+\"\n\n", cycle.c_str());
    int status = 0;

    {
        FloorWindow floor;
        if (!Shown(floor, "floor")) return 1;
        floor.setFocus(Qt::OtherFocusReason);
        Settle();
        Measure("floor", &floor, floor.label(), cycle, keys);
    }
    Settle();

    MainWindow window;
    if (!Shown(window, "tabulo")) return 1;
    Settle();
    long raw_shown = 0;
    const long shown = ResidentKiB(&raw_shown);
    QWidget* display = window.controls().label(tabulo::Label::Readout);
    const std::vector<KeySpec> setup = {kAllClear, KeyFor('5'), KeyFor('+')};

    Prepare(&window, display, setup);
    Measure("tabulo", &window, display, cycle, keys);
    std::printf("\n");

    // The tape window, open and empty, then filled by typing "1+" 5,000 times.
    Prepare(&window, display, {kAllClear});
    window.calculator().ClearTape();
    window.ops().ShowTape(false);
    tabulo::ui::TapeWindow* tape_window = window.ops().tapeWindow();
    if (tape_window == nullptr || !QTest::qWaitForWindowExposed(tape_window)) {
        std::printf("tabulo+tape: the tape window never came on the screen\n");
        return 1;
    }
    Settle();
    long raw_empty = 0;
    const long empty = ResidentKiB(&raw_empty);

    const tabulo::Tape& tape = window.calculator().tape();
    auto probe = std::make_unique<TapeProbe>(tape_window->model());
    const auto fill_start = Clock::now();
    constexpr int kFillPairs = static_cast<int>(tabulo::Tape::kCapacity / 2);
    for (int i = 0; i < kFillPairs; ++i) {
        QWidget* target = KeyTarget(&window);
        SendKey(target, KeyFor('1'));
        SendKey(target, KeyFor('+'));
        if (i % 100 == 99) QCoreApplication::processEvents();
    }
    Settle();
    const double fill_ms = Ms(Clock::now() - fill_start);
    long raw_full = 0;
    const long full = ResidentKiB(&raw_full);
    std::printf(
        "tape fill    %d keys sent in %.0f ms (%.3f ms a key): %zu lines kept, %zu dropped\n",
        2 * kFillPairs, fill_ms, fill_ms / (2 * kFillPairs), tape.size(), tape.dropped());
    probe->Print("");
    std::printf("%-12s newest line in view: %s\n", "", NewestInView(*tape_window).c_str());

    Prepare(&window, display, setup);
    probe = std::make_unique<TapeProbe>(tape_window->model());
    Measure("tabulo+tape", &window, display, cycle, keys);
    probe->Print("");
    std::printf("%-12s newest line in view: %s\n", "", NewestInView(*tape_window).c_str());

    probe = std::make_unique<TapeProbe>(tape_window->model());
    Measure("tape+follow", &window, display, cycle, keys,
            [tape_window] { tape_window->list()->scrollToBottom(); });
    probe->Print("");
    std::printf("%-12s newest line in view: %s\n", "", NewestInView(*tape_window).c_str());
    std::printf("%-12s tape %zu lines kept, %zu dropped, list rows %d\n\n", "", tape.size(),
                tape.dropped(), tape_window->list()->model()->rowCount());

    // The burst: 1,000 keys posted at once, from all clear, then processed until idle.
    Prepare(&window, display, {kAllClear});
    std::string burst;
    for (int i = 0; i < 500; ++i) burst += "1+";
    tabulo::Session expected;
    expected.type("<Ctrl+A>");
    const std::size_t expected_before = Written(expected.calc.tape());
    expected.type(burst);
    const std::size_t expected_lines = Written(expected.calc.tape()) - expected_before;
    const auto plus_keys = static_cast<std::size_t>(std::count(burst.begin(), burst.end(), '+'));

    Watch& watch = App()->watch;
    watch.window = &window;
    watch.display = display;
    watch.painted = false;
    watch.flushed = false;
    watch.ClearCounters();
    const std::size_t before = Written(tape);
    probe = std::make_unique<TapeProbe>(tape_window->model());
    QWidget* target = KeyTarget(&window);
    const auto burst_start = Clock::now();
    for (char c : burst) PostKey(target, KeyFor(c));
    const auto posted = Clock::now();
    const QString want = QString::fromStdString(expected.readout());
    auto* readout = window.controls().label(tabulo::Label::Readout);
    while (Ms(Clock::now() - burst_start) < 30'000 &&
           (readout->text() != want || Written(tape) - before < expected_lines)) {
        Settle();
    }
    Settle();
    const double burst_ms = Ms(Clock::now() - burst_start);
    const std::size_t gained = Written(tape) - before;
    const bool display_ok = readout->text() == want;
    const bool lines_ok = gained == 2 * plus_keys && gained == expected_lines;
    std::printf("burst        %zu keys posted in %.2f ms, idle after %.1f ms (%.3f ms a key)\n",
                burst.size(), Ms(posted - burst_start), burst_ms,
                burst_ms / static_cast<double>(burst.size()));
    std::printf("%-12s display \"%s\", expected \"%s\": %s\n", "", qPrintable(readout->text()),
                qPrintable(want), display_ok ? "ok" : "MISMATCH");
    std::printf(
        "%-12s tape gained %zu lines (kept %zu, dropped %zu); 2 per \"+\" is %zu, the same keys "
        "on a fake window write %zu: %s\n",
        "", gained, tape.size(), tape.dropped(), 2 * plus_keys, expected_lines,
        lines_ok ? "ok" : "MISMATCH");
    std::printf("%-12s display window flushed %d times, other windows %d times\n", "",
                watch.window_flushes, watch.other_flushes);
    probe->Print("");
    std::printf("%-12s newest line in view: %s\n\n", "", NewestInView(*tape_window).c_str());
    probe.reset();
    watch.window = nullptr;
    watch.display = nullptr;
    if (!display_ok || !lines_ok) status = 1;

    PrintResident("main window shown", shown, raw_shown);
    PrintResident("tape window open, empty", empty, raw_empty);
    PrintResident("tape holding 10,000 lines", full, raw_full);
    std::printf("%-12s growth for 10,000 lines: %ld KiB (%.2f MiB; target under 2 MiB)\n", "memory",
                full - empty, static_cast<double>(full - empty) / 1024.0);
    return status;
}

// Keys typed on the X server: the floor, the calculator, and a burst checked on the tape.
int RunX11(int keys) {
    using tabulo::ui::MainWindow;
    if (QGuiApplication::platformName() != "xcb") {
        std::printf("key_latency --x11: needs the xcb platform, not %s\n",
                    qPrintable(QGuiApplication::platformName()));
        return 2;
    }
    X11Keyboard keyboard;
    if (!keyboard.ok()) {
        std::printf("key_latency --x11: %s\n", keyboard.error().c_str());
        return 2;
    }
    std::printf("key_latency --x11: keys typed on the X server, Qt %s, %u cores, %d keys each\n",
                qVersion(), std::thread::hardware_concurrency(), keys);
    const std::string cycle = "12+3+";
    std::printf("key cycle \"%s\" after \"5+\"\n", cycle.c_str());
    const Sender typed = [&keyboard](QWidget*, char c) { keyboard.Type(c); };
    // A window gets the keys once the X server has given it the focus and Qt has seen that.
    const auto take_focus = [&keyboard](QWidget* window) {
        window->activateWindow();
        keyboard.Focus(static_cast<std::uint32_t>(window->winId()));
        QTest::qWait(200);
        Settle();
    };

    {
        FloorWindow floor;
        if (!Shown(floor, "floor")) return 1;
        take_focus(&floor);
        // The accessibility bridge is up once a window has shown, with a screen reader.
        std::printf("accessibility %s\n\n", QAccessible::isActive() ? "on" : "off");
        Measure("floor", &floor, floor.label(), cycle, keys, {}, typed);
    }
    Settle();

    MainWindow window;
    if (!Shown(window, "tabulo")) return 1;
    take_focus(&window);
    QWidget* display = window.controls().label(tabulo::Label::Readout);
    KeyTimer timer;
    App()->watch.window = &window;
    App()->watch.display = display;
    timer.Type([&] { keyboard.Control('a'); });
    timer.Type([&] { keyboard.Type('5'); });
    timer.Type([&] { keyboard.Type('+'); });
    Measure("tabulo", &window, display, cycle, keys, {}, typed);
    std::printf("\n");

    // The burst, after all clear and an empty tape.
    App()->watch.window = &window;
    App()->watch.display = display;
    timer.Type([&] { keyboard.Control('a'); });
    App()->watch.window = nullptr;
    App()->watch.display = nullptr;
    QTest::qWait(500);  // what the screen reader still says of the clear
    Settle();
    window.calculator().ClearTape();
    std::string burst;
    for (int i = 0; i < 150; ++i) {
        burst += static_cast<char>('1' + i % 9);
        burst += i == 149 ? '=' : '+';
    }
    tabulo::Session expected;
    expected.type("<Ctrl+A>");
    expected.calc.ClearTape();
    expected.type(burst);
    const tabulo::Tape& tape = window.calculator().tape();
    const tabulo::Tape& want = expected.calc.tape();
    const auto burst_start = Clock::now();
    for (char c : burst) keyboard.Type(c);
    const auto sent = Clock::now();
    while (Ms(Clock::now() - burst_start) < 60'000 && tape.size() < want.size()) {
        QTest::qWait(5);
    }
    const double done_ms = Ms(Clock::now() - burst_start);
    QTest::qWait(300);  // no key more may come
    std::size_t same = 0;
    while (same < tape.size() && same < want.size() && tape[same] == want[same]) ++same;
    const bool ok = tape.size() == want.size() && same == want.size();
    std::printf(
        "burst        %zu keys sent in %.2f ms, all handled after %.1f ms (%.3f ms a key)\n",
        burst.size(), Ms(sent - burst_start), done_ms, done_ms / static_cast<double>(burst.size()));
    std::printf(
        "%-12s tape %zu lines, the same keys on a fake window %zu, the first %zu alike: %s\n", "",
        tape.size(), want.size(), same, ok ? "ok" : "MISMATCH (a key lost or reordered)");
    std::printf("%-12s display \"%s\", expected \"%s\"\n", "",
                qPrintable(window.controls().label(tabulo::Label::Readout)->text()),
                expected.readout().c_str());
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    // As main.cpp sets the application up before its window, so that the window is measured as
    // users get it.
    tabulo::ui::PrepareApplication();
    BenchApplication app(argc, argv);
    tabulo::ui::ConfigureApplication();

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const bool x11 = !arguments.isEmpty() && arguments.front() == "--x11";
    if (x11) arguments.removeFirst();
    int keys = x11 ? 500 : 2000;
    if (!arguments.isEmpty()) {
        bool ok = false;
        keys = arguments.front().toInt(&ok);
        if (!ok || keys < 1 || arguments.size() > 1) {
            std::fprintf(stderr, "usage: key_latency [--x11] [KEYS]\n");
            return 2;
        }
    }
    return x11 ? RunX11(keys) : Run(keys);
}
