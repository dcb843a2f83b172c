// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The classes of libQt6WaylandClient that a window frame plugin builds on, declared as the
// library exports them (Qt 6.2 to 6.8 alike: its frame plugin interface has not changed since
// margins took their type). Qt installs no header for them in Debian, as they are Qt's private
// interface; so only what a frame uses is declared here, in the order of the library's virtual
// functions, and the plugin is used only with the Qt it was built for (wayland_start.cpp).
//
// Neither class is given to moc here: their meta-objects are the library's.
#include <QEventPoint>
#include <QMargins>
#include <QObject>
#include <QPointF>

QT_BEGIN_NAMESPACE
class QCursor;
class QImage;
class QPaintDevice;
class QWindow;

namespace QtWaylandClient {

class QWaylandInputDevice;

// Only three functions of Qt's platform window; it is never made or measured here.
class QWaylandWindow {
public:
    QWaylandWindow() = delete;
    // Whether the compositor has activated the window, which Qt learns before the window does.
    bool isActive() const;
    void setMouseCursor(QWaylandInputDevice* device, const QCursor& cursor);
    void restoreMouseCursor(QWaylandInputDevice* device);
};

class QWaylandAbstractDecoration : public QObject {
public:
    static const QMetaObject staticMetaObject;
    const QMetaObject* metaObject() const override;
    void* qt_metacast(const char* name) override;
    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override;

    enum MarginsType { Full, ShadowsExcluded, ShadowsOnly };

    QWaylandAbstractDecoration();
    ~QWaylandAbstractDecoration() override;

    void setWaylandWindow(QWaylandWindow* window);
    QWaylandWindow* waylandWindow() const;
    void update();
    bool isDirty() const;

    virtual QMargins margins(MarginsType type = Full) const = 0;

    QWindow* window() const;
    const QImage& contentImage();

    virtual bool handleMouse(QWaylandInputDevice* device, const QPointF& local,
                             const QPointF& global, Qt::MouseButtons buttons,
                             Qt::KeyboardModifiers modifiers) = 0;
    virtual bool handleTouch(QWaylandInputDevice* device, const QPointF& local,
                             const QPointF& global, QEventPoint::State state,
                             Qt::KeyboardModifiers modifiers) = 0;

protected:
    virtual void paint(QPaintDevice* device) = 0;

    void setMouseButtons(Qt::MouseButtons buttons);
    void startResize(QWaylandInputDevice* device, Qt::Edges edges, Qt::MouseButtons buttons);
    void startMove(QWaylandInputDevice* device, Qt::MouseButtons buttons);
    void showWindowMenu(QWaylandInputDevice* device);
    bool isLeftClicked(Qt::MouseButtons buttons);
    bool isRightClicked(Qt::MouseButtons buttons);
    bool isLeftReleased(Qt::MouseButtons buttons);
};

class QWaylandDecorationPlugin : public QObject {
public:
    static const QMetaObject staticMetaObject;
    const QMetaObject* metaObject() const override;
    void* qt_metacast(const char* name) override;
    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override;

    explicit QWaylandDecorationPlugin(QObject* parent = nullptr);
    ~QWaylandDecorationPlugin() override;

    virtual QWaylandAbstractDecoration* create(const QString& key,
                                               const QStringList& parameters) = 0;
};

}  // namespace QtWaylandClient
QT_END_NAMESPACE

#define TABULO_WAYLAND_FRAME_IID \
    "org.qt-project.Qt.WaylandClient.QWaylandDecorationFactoryInterface.5.4"
