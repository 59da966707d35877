#include "UI/WindowPlacement.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace vantrel::WindowPlacement {

namespace {

QMargins frameOf(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

bool isDecorated(const QWidget& window)
{
    const Qt::WindowType type = window.windowType();
    return (type == Qt::Window || type == Qt::Dialog) && !(window.windowFlags() & Qt::FramelessWindowHint);
}

// The decorations the window manager gives the window: its own where the
// platform knows them before the window is on screen (X11 learns them only
// once the window manager has framed it), else those of another of the
// application's windows on screen, else none.
QMargins knownFrame(const QWidget& window)
{
    if (const QMargins own = frameOf(window); !own.isNull()) return own;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != &window && other->isVisible() && isDecorated(*other))
            if (const QMargins theirs = frameOf(*other); !theirs.isNull()) return theirs;
    return {};
}

QSize minimumOf(QWidget& window)
{
    // Content that changed as the window came on screen (a view put in place
    // by its own show event) sets the window's minimum once laid out.
    if (QLayout* layout = window.layout()) layout->activate();
    return window.minimumSize();
}

// A window the user or the application made maximised, full screen or
// minimised keeps that state; the window manager sizes it.
bool sizedByState(const QWidget& window)
{
    return window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
}

// Watches one window through its first show, then goes.
class FirstShowFit final : public QObject {
public:
    explicit FirstShowFit(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Show && !event->spontaneous())
            beforeShowing();
        else if (watched == handle_ && event->type() == QEvent::Expose && handle_->isExposed())
            onScreen();
        return false;
    }

private:
    void beforeShowing()
    {
        window_.removeEventFilter(this);
        // The screen Qt opens a new window on: the one under the pointer.
        const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen) screen = window_.screen();
        if (screen && !sizedByState(window_)) {
            const QRect area = screen->availableGeometry();
            const QMargins frame = knownFrame(window_);
            const QSize size = fittedSize(window_.size(), minimumOf(window_), frame, area);
            if (size != window_.size()) window_.setGeometry(centred(size, frame, area));
        }
        handle_ = window_.windowHandle();
        if (handle_)
            handle_->installEventFilter(this);
        else
            deleteLater();
    }

    void onScreen()
    {
        handle_->removeEventFilter(this);
        const QScreen* screen = window_.screen();
        if (screen && !sizedByState(window_)) {
            const QRect area = screen->availableGeometry();
            if (!area.contains(window_.frameGeometry())) {
                const QMargins frame = frameOf(window_);
                const QSize size = fittedSize(window_.size(), minimumOf(window_), frame, area);
                window_.setGeometry(keptWithin(QRect(window_.geometry().topLeft(), size), frame, area));
            }
        }
        deleteLater();
    }

    QWidget& window_;
    QPointer<QWindow> handle_;
};

}  // namespace

int startWithin(int start, int length, int low, int high) { return std::clamp(start, low, std::max(low, high - length)); }

QSize fittedSize(QSize size, QSize minimum, const QMargins& frame, const QRect& area)
{
    return size.boundedTo(area.size().shrunkBy(frame)).expandedTo(minimum);
}

QRect centred(QSize size, const QMargins& frame, const QRect& area)
{
    const QSize outer = size.grownBy(frame);
    const int left = area.left() + std::max(0, (area.width() - outer.width()) / 2);
    const int top = area.top() + std::max(0, (area.height() - outer.height()) / 2);
    return {QPoint(left + frame.left(), top + frame.top()), size};
}

QRect keptWithin(const QRect& geometry, const QMargins& frame, const QRect& area)
{
    const QRect outer = geometry.marginsAdded(frame);
    const int left = startWithin(outer.left(), outer.width(), area.left(), area.right() + 1);
    const int top = startWithin(outer.top(), outer.height(), area.top(), area.bottom() + 1);
    return {QPoint(left + frame.left(), top + frame.top()), geometry.size()};
}

void fitOnFirstShow(QWidget& window) { new FirstShowFit(window); }

}  // namespace vantrel::WindowPlacement
