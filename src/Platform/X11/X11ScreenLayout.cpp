#include "Platform/X11/X11ScreenLayout.h"

#include "Platform/X11/X11Connection.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <X11/Xlib.h>

#include <string>

namespace vantrel {

X11ScreenLayout::X11ScreenLayout(const QString& displayName) : connection_(X11Connection::open(displayName))
{
    if (!connection_) return;
    Display* display = connection_->display();
    const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
    compositorSelection_ = XInternAtom(display, name.c_str(), False);
}

X11ScreenLayout::~X11ScreenLayout() = default;

std::vector<DisplayScreen> X11ScreenLayout::screens()
{
    std::vector<DisplayScreen> result;
    const QList<QScreen*> all = QGuiApplication::screens();
    QScreen* primary = QGuiApplication::primaryScreen();
    auto add = [&result](const QScreen* screen) {
        result.push_back({QRectF(screen->geometry()), QRectF(screen->availableGeometry()), screen->devicePixelRatio(),
                          screen->refreshRate()});
    };
    if (primary) add(primary);
    for (const QScreen* screen : all)
        if (screen != primary) add(screen);
    return result;
}

QPointF X11ScreenLayout::pointerPosition() { return QPointF(QCursor::pos()); }

bool X11ScreenLayout::hasCompositor()
{
    if (!connection_ || compositorSelection_ == 0) return false;
    return XGetSelectionOwner(connection_->display(), compositorSelection_) != None;
}

}  // namespace vantrel
