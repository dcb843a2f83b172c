// SPDX-License-Identifier: GPL-3.0-or-later
// The window frame Qt draws on Wayland compositors that leave frames to their clients (weston,
// mutter): a title bar with the title, a close button, a minimize button except on modal
// dialogs, and a maximize button and edges to drag only where the window can change size. Qt's own
// frame offers maximize on every window, the fixed-size ones included.
//
// Loaded by Qt's Wayland platform as a frame plugin from beside the executable; chosen in
// src/ui/wayland_start.cpp.
#include <QCursor>
#include <QExposeEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QWindow>
#include <algorithm>
#include <span>
#include <utility>

#include "frame/frame_font.h"
#include "frame/wayland_frame_qt.h"
#include "ui/platform/fixed_size.h"

namespace tabulo::ui {
namespace {

using QtWaylandClient::QWaylandAbstractDecoration;
using QtWaylandClient::QWaylandInputDevice;

// Sizes in device-independent pixels, those of Qt's own frame, so a window keeps its place.
constexpr int kBorder = 3;
constexpr int kTitleBar = 30;  // the top margin, its border included
constexpr qreal kButton = 22, kGap = 4, kRightInset = 5;
constexpr int kTitlePixels = 14;

enum class Button { kNone, kClose, kMaximize, kMinimize };

class Frame : public QWaylandAbstractDecoration {
public:
    QMargins margins(MarginsType type) const override {
        if (type == ShadowsOnly) return {};
        return {kBorder, kTitleBar, kBorder, kBorder};
    }

    bool handleMouse(QWaylandInputDevice* device, const QPointF& local, const QPointF&,
                     Qt::MouseButtons buttons, Qt::KeyboardModifiers) override {
        const QRectF content = Content();
        if (content.contains(local)) {
            if (over_edge_) waylandWindow()->restoreMouseCursor(device);
            over_edge_ = false;
            pressed_ = Button::kNone;
            Hover(Button::kNone);
            setMouseButtons(buttons);
            return false;
        }
        Hover(ButtonAt(local));
        const Qt::Edges edges = Edges(local);
        if (edges != Qt::Edges()) {
            waylandWindow()->setMouseCursor(device, EdgeCursor(edges));
            over_edge_ = true;
            if (isLeftClicked(buttons)) startResize(device, edges, buttons);
        } else {
            if (over_edge_) waylandWindow()->restoreMouseCursor(device);
            over_edge_ = false;
            OnTitleBar(device, local, buttons);
        }
        setMouseButtons(buttons);
        return true;
    }

    bool handleTouch(QWaylandInputDevice* device, const QPointF& local, const QPointF&,
                     QEventPoint::State state, Qt::KeyboardModifiers) override {
        if (Content().contains(local)) return false;
        if (state != QEventPoint::Pressed) return true;
        const Button button = ButtonAt(local);
        if (button != Button::kNone) {
            Press(button);
        } else if (local.y() < kTitleBar) {
            startMove(device, Qt::LeftButton);
        }
        return true;
    }

protected:
    void paint(QPaintDevice* device) override {
        const QWindow* w = window();
        // The frame is drawn again as the compositor activates the window or takes that back,
        // before the window itself hears of it.
        const bool active = waylandWindow()->isActive();
        const QPalette palette = QGuiApplication::palette();
        // The palette's own colours, so that a light, a dark and a high-contrast palette each
        // give their frame: an active bar a little towards the text colour, shaded from a
        // lighter top, an inactive one flat in the window colour.
        const QColor window_colour = palette.color(QPalette::Window);
        const QColor written = palette.color(QPalette::WindowText);
        const QColor face = active ? Mix(written, window_colour, 0.10) : window_colour;
        // An inactive window's title and buttons are paler, but stay readable.
        const QColor ink = active ? written : Mix(written, face, 0.60);
        // The frame is drawn in the platform window's pixels, which Qt's own scale factor makes
        // larger than the window's: the image holds the whole surface.
        const qreal ratio = device->devicePixelRatioF();
        surface_ = QSizeF(device->width() / ratio, device->height() / ratio);
        const QRectF whole = Whole();

        QPainter p(device);
        p.setRenderHint(QPainter::Antialiasing);
        // The frame alone: the window's content is drawn over the rest.
        QPainterPath frame;
        frame.addRoundedRect(whole, 4, 4);
        QPainterPath inside;
        inside.addRect(Content());
        QLinearGradient shade(0, 0, 0, kTitleBar);
        shade.setColorAt(0, active ? Mix(Qt::white, face, 0.12) : face);
        shade.setColorAt(1, face);
        p.fillPath(frame.subtracted(inside), face);
        QPainterPath bar_path;
        bar_path.addRect(QRectF(whole.left(), whole.top(), whole.width(), kTitleBar));
        p.fillPath(frame.subtracted(inside).intersected(bar_path), shade);
        p.setPen(QPen(palette.color(QPalette::Dark), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(whole.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);

        // The window's icon at the left, then the title, centred on the bar where it fits, else
        // shortened between the icon and the buttons.
        qreal title_left = kBorder + kGap;
        const QIcon icon = w->icon();
        if (!icon.isNull()) {
            const QRectF place(title_left, (kTitleBar - kButton) / 2, kButton, kButton);
            icon.paint(&p, place.toRect());
            title_left = place.right() + kGap;
        }
        const QVariant frame_font = QCoreApplication::instance()->property(kFrameFontProperty);
        QFont font =
            frame_font.canConvert<QFont>() ? frame_font.value<QFont>() : QGuiApplication::font();
        font.setBold(true);
        font.setPixelSize(kTitlePixels);
        p.setFont(font);
        p.setPen(ink);
        const QFontMetricsF metrics(font);
        const qreal buttons_left = ButtonRect(Buttons().back()).left() - kGap;
        const QRectF bar(title_left, 0, buttons_left - title_left, kTitleBar);
        const QString title = metrics.elidedText(w->title(), Qt::ElideRight, bar.width());
        QRectF text(0, 0, metrics.horizontalAdvance(title), kTitleBar);
        text.moveCenter({whole.center().x(), kTitleBar / 2.0});
        if (text.left() < bar.left() || text.right() > bar.right()) text.moveLeft(bar.left());
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);

        QPen pen(ink, 1.5);
        pen.setCapStyle(Qt::FlatCap);
        for (Button button : Buttons()) {
            const QRectF rect = ButtonRect(button);
            // Lit under the pointer, darker while pressed.
            const qreal lit = button == pressed_ ? 0.28 : button == hovered_ ? 0.14 : 0;
            if (lit > 0) {
                p.setPen(Qt::NoPen);
                p.setBrush(Mix(ink, face, lit));
                p.drawRoundedRect(rect, 4, 4);
                p.setBrush(Qt::NoBrush);
            }
            p.setPen(pen);
            DrawButton(p, button, rect, w);
        }
    }

private:
    // The whole surface, frame and content, as last drawn (the frame is drawn before it shows).
    QRectF Whole() const {
        if (surface_.isEmpty()) {
            const QWindow* w = window();
            return {0, 0, qreal(w->width() + 2 * kBorder),
                    qreal(w->height() + kTitleBar + kBorder)};
        }
        return {QPointF(), surface_};
    }
    QRectF Content() const { return Whole().adjusted(kBorder, kTitleBar, -kBorder, -kBorder); }

    // Whether the window can change its size: then it can be maximized and resized.
    bool Resizable() const {
        const QSize least = window()->minimumSize(), most = window()->maximumSize();
        return !IsFixedSize(least.width(), least.height(), most.width(), most.height());
    }

    // Whether the window can be minimized: a modal dialog cannot, for minimized it would leave
    // the windows it blocks looking active while they ignore every key and click, and a
    // Wayland client has no way to bring it back.
    bool Minimizable() const { return window()->modality() == Qt::NonModal; }

    // The buttons, right to left.
    std::span<const Button> Buttons() const {
        static constexpr Button kAll[] = {Button::kClose, Button::kMaximize, Button::kMinimize};
        static constexpr Button kNoMinimize[] = {Button::kClose, Button::kMaximize};
        static constexpr Button kFixed[] = {Button::kClose, Button::kMinimize};
        static constexpr Button kCloseOnly[] = {Button::kClose};
        if (Resizable()) return Minimizable() ? std::span<const Button>(kAll) : kNoMinimize;
        return Minimizable() ? std::span<const Button>(kFixed) : kCloseOnly;
    }

    QRectF ButtonRect(Button button) const {
        const std::span<const Button> buttons = Buttons();
        const auto place = std::find(buttons.begin(), buttons.end(), button) - buttons.begin();
        const qreal right = Whole().right() - kRightInset - qreal(place) * (kButton + kGap);
        return {right - kButton, (kTitleBar - kButton) / 2, kButton, kButton};
    }

    Button ButtonAt(const QPointF& local) const {
        for (Button button : Buttons()) {
            if (ButtonRect(button).contains(local)) return button;
        }
        return Button::kNone;
    }

    // The edges a press at LOCAL resizes; none on a window of fixed size.
    Qt::Edges Edges(const QPointF& local) const {
        if (!Resizable() || (window()->windowStates() & Qt::WindowMaximized)) return {};
        const QRectF whole = Whole();
        constexpr qreal kCorner = 2 * kBorder + 6;  // a corner reaches a little along each side
        Qt::Edges edges;
        if (local.x() < kBorder) edges |= Qt::LeftEdge;
        if (local.x() >= whole.right() - kBorder) edges |= Qt::RightEdge;
        if (local.y() < kBorder) edges |= Qt::TopEdge;
        if (local.y() >= whole.bottom() - kBorder) edges |= Qt::BottomEdge;
        if (edges & (Qt::TopEdge | Qt::BottomEdge)) {
            if (local.x() < kCorner) edges |= Qt::LeftEdge;
            if (local.x() >= whole.right() - kCorner) edges |= Qt::RightEdge;
        }
        return edges;
    }

    static QColor Mix(const QColor& a, const QColor& b, qreal of_a) {
        return QColor::fromRgbF(a.redF() * of_a + b.redF() * (1 - of_a),
                                a.greenF() * of_a + b.greenF() * (1 - of_a),
                                a.blueF() * of_a + b.blueF() * (1 - of_a));
    }

    static QCursor EdgeCursor(Qt::Edges edges) {
        const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
        const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
        if (horizontal && vertical) {
            const bool falling =
                edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge);
            return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
        }
        return horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
    }

    // The button under the pointer, drawn lit; the frame is drawn again as it changes.
    void Hover(Button button) {
        if (button == hovered_) return;
        hovered_ = button;
        Redraw();
    }

    // Draws the frame again now: marks it for drawing, and has the window's contents flush one
    // pixel, with which Qt draws a marked frame.
    void Redraw() {
        update();
        QWindow* w = window();
        if (w == nullptr || !w->isExposed()) return;
        QExposeEvent expose(QRegion(0, 0, 1, 1));
        QCoreApplication::sendEvent(w, &expose);
    }

    // A button acts when the left button is let go over the one it was pressed on.
    void OnTitleBar(QWaylandInputDevice* device, const QPointF& local, Qt::MouseButtons buttons) {
        const Button button = ButtonAt(local);
        if (isRightClicked(buttons)) {
            showWindowMenu(device);
        } else if (isLeftClicked(buttons)) {
            pressed_ = button;
            if (button == Button::kNone) {
                startMove(device, buttons);
            } else {
                Redraw();
            }
        } else if (isLeftReleased(buttons)) {
            const Button was = std::exchange(pressed_, Button::kNone);
            if (was != Button::kNone) Redraw();
            if (button != Button::kNone && button == was) Press(button);
        }
    }

    void Press(Button button) {
        QWindow* w = window();
        switch (button) {
            // A close event, which the window may refuse, as the window manager's close sends.
            case Button::kClose: w->close(); break;
            case Button::kMaximize:
                w->setWindowStates(w->windowStates() ^ Qt::WindowMaximized);
                break;
            case Button::kMinimize:
                if (Minimizable()) w->setWindowStates(Qt::WindowMinimized);
                break;
            case Button::kNone: break;
        }
    }

    static void DrawButton(QPainter& p, Button button, const QRectF& rect, const QWindow* w) {
        const QPointF c = rect.center();
        constexpr qreal kHalf = 5;  // half the glyph's side
        switch (button) {
            case Button::kClose:
                p.drawLine(c + QPointF(-kHalf, -kHalf), c + QPointF(kHalf, kHalf));
                p.drawLine(c + QPointF(-kHalf, kHalf), c + QPointF(kHalf, -kHalf));
                break;
            case Button::kMaximize:
                if (w->windowStates() & Qt::WindowMaximized) {
                    // Two overlapping windows: restore.
                    p.drawRect(QRectF(c + QPointF(-kHalf, -kHalf + 3), QSizeF(7, 7)));
                    p.drawPolyline(QPolygonF(
                        {c + QPointF(-kHalf + 3, -kHalf + 3), c + QPointF(-kHalf + 3, -kHalf),
                         c + QPointF(kHalf, -kHalf), c + QPointF(kHalf, kHalf - 3),
                         c + QPointF(kHalf - 3, kHalf - 3)}));
                } else {
                    p.drawRect(QRectF(c - QPointF(kHalf, kHalf), QSizeF(2 * kHalf, 2 * kHalf)));
                }
                break;
            case Button::kMinimize:
                p.drawLine(c + QPointF(-kHalf, kHalf - 1), c + QPointF(kHalf, kHalf - 1));
                break;
            case Button::kNone: break;
        }
    }

    QSizeF surface_;
    Button pressed_ = Button::kNone;
    Button hovered_ = Button::kNone;
    bool over_edge_ = false;  // the pointer shows a resize cursor
};

}  // namespace

class FramePlugin : public QtWaylandClient::QWaylandDecorationPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TABULO_WAYLAND_FRAME_IID FILE "wayland_frame.json")
public:
    QWaylandAbstractDecoration* create(const QString&, const QStringList&) override {
        return new Frame;
    }
};

}  // namespace tabulo::ui

#include "wayland_frame.moc"
