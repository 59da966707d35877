// The screen tools as a user meets them, on the test display: windows of
// another X client below them, input posted through XTest, and pictures of
// what the screen shows.
#include "Platform/Time/Scheduler.h"
#include "Petal/Runtime/AnnotationCanvasView.h"
#include "Petal/Runtime/AnnotationController.h"
#include "Petal/Runtime/AnnotationPalette.h"
#include "Petal/Runtime/CursorHighlightController.h"
#include "Petal/Runtime/CursorHighlightRingWindow.h"
#include "Petal/Runtime/ZoomLensWindow.h"
#include "Petal/Runtime/ZoomToCursorController.h"
#include "UI/WindowCommands.h"
#include <QPushButton>

// Xlib's macros last.
#include "Petal/Runtime/ScreenToolsOnDisplay.h"

#include <X11/extensions/shape.h>
#include <X11/keysym.h>

#include <cmath>
#include <memory>
#include <optional>

using namespace vantrel;
using namespace vantrel::test;

namespace {

// A window of another client, in one colour, above the rest, hearing `events`.
Window probeWindow(Display* display, QRect frame, unsigned long color, long events)
{
    XSetWindowAttributes attributes{};
    attributes.background_pixel = color;
    attributes.override_redirect = True;
    attributes.event_mask = events;
    const Window window = XCreateWindow(display, DefaultRootWindow(display), frame.x(), frame.y(),
                                        static_cast<unsigned>(frame.width()), static_cast<unsigned>(frame.height()), 0,
                                        CopyFromParent, InputOutput, CopyFromParent,
                                        CWBackPixel | CWOverrideRedirect | CWEventMask, &attributes);
    XMapRaised(display, window);
    XSync(display, False);
    return window;
}

// Another client's window that notes where it is clicked.
class ClickProbe {
public:
    ClickProbe(Display* display, QRect frame, unsigned long color)
        : display_(display), frame_(frame), window_(probeWindow(display, frame, color, ButtonPressMask))
    {
    }
    ~ClickProbe()
    {
        XDestroyWindow(display_, window_);
        XSync(display_, False);
    }
    // The window-relative place of the next press it receives, within the suite's deadline.
    std::optional<QPoint> nextPress()
    {
        std::optional<QPoint> at;
        waitFor([&] {
            XEvent event;
            while (XCheckTypedWindowEvent(display_, window_, ButtonPress, &event))
                at = QPoint(event.xbutton.x, event.xbutton.y);
            return at.has_value();
        });
        return at;
    }

private:
    Display* display_;
    QRect frame_;
    Window window_ = 0;
};

// Another client's window whose background the server paints: squares of
// `square` pixels, blue at its top-left corner, then orange.
class PatternWindow {
public:
    static constexpr unsigned long blue = 0x2050c0;
    static constexpr unsigned long orange = 0xf0a030;

    PatternWindow(Display* display, QRect frame, int square) : display_(display), frame_(frame), square_(square)
    {
        const Window root = DefaultRootWindow(display);
        const auto side = static_cast<unsigned>(2 * square);
        const Pixmap tile = XCreatePixmap(display, root, side, side, static_cast<unsigned>(DefaultDepth(display, 0)));
        GC gc = XCreateGC(display, tile, 0, nullptr);
        XSetForeground(display, gc, blue);
        XFillRectangle(display, tile, gc, 0, 0, side, side);
        XSetForeground(display, gc, orange);
        XFillRectangle(display, tile, gc, square, 0, static_cast<unsigned>(square), static_cast<unsigned>(square));
        XFillRectangle(display, tile, gc, 0, square, static_cast<unsigned>(square), static_cast<unsigned>(square));
        XFreeGC(display, gc);
        XSetWindowAttributes attributes{};
        attributes.background_pixmap = tile;
        attributes.override_redirect = True;
        window_ = XCreateWindow(display, root, frame.x(), frame.y(), static_cast<unsigned>(frame.width()),
                                static_cast<unsigned>(frame.height()), 0, CopyFromParent, InputOutput, CopyFromParent,
                                CWBackPixmap | CWOverrideRedirect, &attributes);
        XFreePixmap(display, tile);
        XMapRaised(display, window_);
        XSync(display, False);
    }
    ~PatternWindow()
    {
        XDestroyWindow(display_, window_);
        XSync(display_, False);
    }
    // The colour at a screen position.
    unsigned long colorAt(QPointF screen) const
    {
        const int x = static_cast<int>(std::floor(screen.x())) - frame_.x();
        const int y = static_cast<int>(std::floor(screen.y())) - frame_.y();
        return ((x / square_ + y / square_) % 2 == 0) ? blue : orange;
    }

private:
    Display* display_;
    QRect frame_;
    int square_;
    Window window_ = 0;
};

// Another client's window that has the keyboard focus and notes the keys it
// receives.
class KeyProbe {
public:
    KeyProbe(Display* display, QRect frame)
        : display_(display), window_(probeWindow(display, frame, 0xdcdcdc, KeyPressMask))
    {
        XSetInputFocus(display, window_, RevertToParent, CurrentTime);
        XSync(display, False);
    }
    ~KeyProbe()
    {
        XDestroyWindow(display_, window_);
        XSync(display_, False);
    }
    // The key presses that arrived since the last call.
    int pressesSoFar()
    {
        XSync(display_, False);
        XEvent event;
        while (XCheckTypedWindowEvent(display_, window_, KeyPress, &event)) ++presses_;
        const int seen = presses_;
        presses_ = 0;
        return seen;
    }

private:
    Display* display_;
    Window window_ = 0;
    int presses_ = 0;
};

using ScreenToolsOnX11 = ScreenToolsOnDisplay;

}  // namespace

TEST_F(ScreenToolsOnX11, AClickThroughTheRingReachesTheWindowBelow)
{
    ClickProbe below(display(), {300, 200, 500, 400}, 0xe8e8e8);
    pointAt({550, 400});
    CursorHighlightController ring({&Scheduler::system(), input.get(), screens.get()});
    PetalCursorHighlightConfig config;
    config.animateOnClick = true;  // a resting ring, 39.6 across
    config.staysUntilToggledOff = true;
    ring.show(config);
    ASSERT_TRUE(mapped(ring.panel()));
    EXPECT_EQ(frameOf(ring.panel()->winId()).center(), QPoint(549, 399));

    // It takes no input at all: its input shape is empty.
    int count = -1;
    int ordering = 0;
    XRectangle* input = XShapeGetRectangles(display(), static_cast<Window>(ring.panel()->winId()), ShapeInput, &count,
                                            &ordering);
    if (input) XFree(input);
    EXPECT_EQ(count, 0);

    // On the ring's stroke, the ring is what the screen shows, and a click there reaches the window below.
    const QPoint onRing(550 + 20, 400);
    ASSERT_TRUE(eventually([&] { return screenPixel(onRing) != qRgb(0xe8, 0xe8, 0xe8); }))
        << "the ring never showed";
    click(onRing);
    EXPECT_EQ(below.nextPress(), QPoint(270, 200));
}

TEST_F(ScreenToolsOnX11, TheLensShowsWhatLiesUnderItMagnifiedAndNotItself)
{
    PatternWindow pattern(display(), {200, 150, 1000, 700}, 10);
    pointAt({700, 500});
    ZoomToCursorController lens({&Scheduler::system(), input.get(), screens.get(), capture.get()});
    lens.toggle({});  // 2x, 320 x 220
    ASSERT_TRUE(mapped(lens.panel()));
    ASSERT_TRUE(eventually([&] { return lens.panel()->framesPresented() > 5; }));
    const QRect frame = frameOf(lens.panel()->winId());
    EXPECT_EQ(frame, QRect(540, 390, 320, 220));

    // The screen around the pointer, 160 x 110 from (620, 445), fills the
    // lens at twice its size: every pixel of the lens inside its border is
    // the pattern's pixel there (the lens over itself would show its own
    // picture again, at four times the size).
    const QImage shown = screenshot(frame);
    saveArtifact(shown, "zoom-lens-on-x11");
    int wrong = 0;
    for (int y = 8; y < frame.height() - 8; ++y)
        for (int x = 8; x < frame.width() - 8; ++x) {
            const unsigned long expected = pattern.colorAt(QPointF(620 + (x + 0.5) / 2, 445 + (y + 0.5) / 2));
            if ((shown.pixel(x, y) & 0xFFFFFFu) != expected) ++wrong;
        }
    EXPECT_EQ(wrong, 0);

    lens.toggle({});
    EXPECT_FALSE(lens.isCapturing());
    EXPECT_TRUE(waitFor([&] { return screenPixel({700, 500}) != 0; }));
}

TEST_F(ScreenToolsOnX11, MarksParkedAfterDrawingLetClicksThroughAndThePaletteIsAtThePointersScreen)
{
    ClickProbe below(display(), {300, 200, 600, 400}, 0xf4f4f4);
    pointAt({600, 400});
    AnnotationController layer({&Scheduler::system(), input.get(), screens.get(), capture.get()});
    layer.toggle({});  // pen, red, 4 points wide, marks persist
    ASSERT_EQ(layer.panels().size(), 1u);
    AnnotationCanvasView* canvas = layer.panels()[0];
    ASSERT_TRUE(mapped(canvas));
    ASSERT_TRUE(mapped(layer.palette()));
    // The palette: top right of the screen the pointer is on, 20 in.
    const QRect palette = frameOf(layer.palette()->winId());
    EXPECT_EQ(palette.topRight(), QPoint(1920 - 20 - 1, 20));

    drag({{400, 300}, {550, 375}, {700, 450}});
    ASSERT_TRUE(eventually([&] { return canvas->canvas().marks().size() == 1; }));

    // Done, clicked as a user would.
    QPushButton* done = layer.palette()->doneButton();
    click(done->mapToGlobal(done->rect().center()));
    ASSERT_TRUE(eventually([&] { return !layer.isEditing(); }));
    ASSERT_TRUE(isViewable(canvas->winId())) << "the marks are gone";
    EXPECT_FALSE(isViewable(layer.palette()->winId()));

    // The mark shows, red, and a click on it reaches the window below.
    ASSERT_TRUE(waitFor(
        [&] {
            QApplication::processEvents();
            const QRgb p = screenPixel({550, 375});
            return qRed(p) > 200 && qGreen(p) < 120;
        }))
        << "no red mark on the screen";
    click({550, 375});
    EXPECT_EQ(below.nextPress(), QPoint(250, 175));
    // Away from the mark too.
    click({450, 500});
    EXPECT_EQ(below.nextPress(), QPoint(150, 300));

    // The next run resumes the drawing: the canvas takes the pointer again.
    layer.toggle({});
    ASSERT_TRUE(layer.isEditing());
    // Without a compositor it takes the whole screen once it shows the desktop beneath.
    ASSERT_TRUE(eventually([&] { return canvas->hasBackdrop(); }));
    drag({{400, 500}, {700, 520}});
    EXPECT_TRUE(eventually([&] { return canvas->canvas().marks().size() == 2; }))
        << "the resumed drawing took no input";
    // Escape typed anywhere ends it again.
    client->tapKeysym(XK_Escape);
    EXPECT_TRUE(eventually([&] { return !layer.isEditing(); }));
    EXPECT_EQ(canvas->canvas().marks().size(), 2u);
}

// While drawing, the layer holds the keyboard: its keys choose the tools and
// type, and none of them reaches the application that has the focus, which
// gets the keys again once the drawing ends.
TEST_F(ScreenToolsOnX11, TheDrawingLayersKeysGoToItAndNotToTheApplicationInFront)
{
    KeyProbe focused(display(), {300, 200, 900, 600});
    client->tapKeysym(XK_a);
    ASSERT_TRUE(waitFor([&] { return focused.pressesSoFar() == 1; })) << "the window has no focus";

    pointAt({600, 400});
    AnnotationController layer({&Scheduler::system(), input.get(), screens.get(), capture.get()});
    layer.toggle({});
    ASSERT_EQ(layer.panels().size(), 1u);
    AnnotationCanvasView* canvas = layer.panels()[0];
    ASSERT_TRUE(mapped(canvas));
    ASSERT_TRUE(eventually([&] { return layer.holdsKeyboard(); }));

    client->tapKeysym(XK_r);
    ASSERT_TRUE(eventually([&] { return canvas->canvas().mode() == AnnotationCanvas::Mode::box; }));
    EXPECT_EQ(layer.palette()->currentTool(), AnnotationCanvas::Mode::box);
    drag({{400, 300}, {700, 460}});
    ASSERT_TRUE(eventually([&] { return canvas->canvas().marks().size() == 1; }));

    client->tapKeysym(XK_t);
    ASSERT_TRUE(eventually([&] { return canvas->canvas().mode() == AnnotationCanvas::Mode::text; }));
    click({420, 520});
    ASSERT_TRUE(eventually([&] { return canvas->canvas().isTyping(); }));
    for (const KeySym typed : {XK_c, XK_u, XK_e, XK_space, XK_t, XK_w, XK_o, XK_o, XK_BackSpace})
        client->tapKeysym(typed);
    client->tapKeysym(XK_Return);
    ASSERT_TRUE(eventually([&] { return canvas->canvas().marks().size() == 2; }));
    EXPECT_EQ(std::get<AnnotationCanvas::Text>(canvas->canvas().marks()[1]).text, QStringLiteral("cue two"));
    QApplication::processEvents();
    saveArtifact(screenshot({360, 260, 400, 320}), "annotation-box-and-text-on-x11");
    EXPECT_EQ(focused.pressesSoFar(), 0) << "keys of the layer reached the application in front";

    client->tapKeysym(XK_Escape);
    ASSERT_TRUE(eventually([&] { return !layer.isEditing(); }));
    EXPECT_FALSE(layer.holdsKeyboard());
    EXPECT_EQ(focused.pressesSoFar(), 0);
    client->tapKeysym(XK_p);
    EXPECT_TRUE(waitFor([&] { return focused.pressesSoFar() == 1; })) << "the focus did not come back";
    QApplication::processEvents();
    EXPECT_EQ(canvas->canvas().mode(), AnnotationCanvas::Mode::text) << "a key after the drawing changed its tool";
}

// Ctrl+Q typed while the layer holds the keyboard quits Vantrel by its Quit
// command, once the drawing has ended and the keyboard is free again; the
// application in front sees none of it.
TEST_F(ScreenToolsOnX11, CtrlQWhileDrawingEndsTheDrawingAndQuits)
{
    KeyProbe focused(display(), {300, 200, 900, 600});
    pointAt({600, 400});
    AnnotationController layer({&Scheduler::system(), input.get(), screens.get(), capture.get()});
    layer.toggle({});
    ASSERT_EQ(layer.panels().size(), 1u);
    ASSERT_TRUE(mapped(layer.panels()[0]));
    ASSERT_TRUE(eventually([&] { return layer.holdsKeyboard(); }));

    int quits = 0;
    bool drawingAtQuit = true;
    bool keyboardHeldAtQuit = true;
    WindowCommands::setQuitHandler([&](QWidget*) {
        ++quits;
        drawingAtQuit = layer.isEditing();
        keyboardHeldAtQuit = layer.holdsKeyboard();
    });
    const KeyCode control = XKeysymToKeycode(display(), XK_Control_L);
    XTestFakeKeyEvent(display(), control, True, CurrentTime);
    client->tapKeysym(XK_q);
    XTestFakeKeyEvent(display(), control, False, CurrentTime);
    XSync(display(), False);
    const bool quit = eventually([&] { return quits > 0; });
    WindowCommands::setQuitHandler({});
    ASSERT_TRUE(quit) << "Ctrl+Q did not quit";
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(drawingAtQuit);
    EXPECT_FALSE(keyboardHeldAtQuit);
    EXPECT_EQ(focused.pressesSoFar(), 0) << "the keys reached the application in front";
}
