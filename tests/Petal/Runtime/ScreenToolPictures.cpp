// The pictures of the screen tools in the README, taken on the test display
// over a sample desktop: the highlight ring, the lens and a drawing (pen
// strokes, a box and a text).
#include "Platform/Time/Scheduler.h"
#include "Petal/Runtime/AnnotationCanvasView.h"
#include "Petal/Runtime/AnnotationController.h"
#include "Petal/Runtime/AnnotationPalette.h"
#include "Petal/Runtime/CursorHighlightController.h"
#include "Petal/Runtime/CursorHighlightRingWindow.h"
#include "Petal/Runtime/ZoomLensWindow.h"
#include "Petal/Runtime/ZoomToCursorController.h"
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>
#include <QWidget>

// Xlib's macros last.
#include "Petal/Runtime/ScreenToolsOnDisplay.h"

#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>

#include <cmath>
#include <memory>

using namespace vantrel;
using namespace vantrel::test;

namespace {

// A desktop to show the tools over: a wallpaper and a notes window with
// text and a small chart.
class SampleDesktop final : public QWidget {
public:
    SampleDesktop() : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        setGeometry(0, 0, 1920, 1080);
        setCursor(Qt::ArrowCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient wall(0, 0, width(), height());
        wall.setColorAt(0, QColor(28, 40, 72));
        wall.setColorAt(1, QColor(70, 46, 96));
        p.fillRect(rect(), wall);
        QRadialGradient glow(QPointF(1500, 200), 700);
        glow.setColorAt(0, QColor(120, 150, 255, 70));
        glow.setColorAt(1, QColor(120, 150, 255, 0));
        p.fillRect(rect(), glow);

        const QRectF card(260, 110, 1400, 700);
        for (int i = 1; i <= 12; ++i) {  // a soft shadow
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 7));
            p.drawRoundedRect(card.adjusted(-i, -i + 8, i, i + 8), 12 + i, 12 + i);
        }
        QPainterPath outline;
        outline.addRoundedRect(card, 12, 12);
        p.fillPath(outline, QColor(251, 251, 253));
        p.save();
        p.setClipPath(outline);
        p.fillRect(QRectF(card.topLeft(), QSizeF(card.width(), 44)), QColor(236, 236, 241));
        p.fillRect(QRectF(card.left(), card.top() + 44, card.width(), 1), QColor(218, 218, 224));
        p.restore();
        const QColor lights[] = {QColor(255, 95, 87), QColor(254, 188, 46), QColor(40, 200, 64)};
        for (int i = 0; i < 3; ++i) {
            p.setBrush(lights[i]);
            p.drawEllipse(QPointF(card.left() + 24 + i * 22, card.top() + 22), 6.5, 6.5);
        }
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(14);
        p.setFont(font);
        p.setPen(QColor(90, 90, 100));
        p.drawText(QRectF(card.left(), card.top(), card.width(), 44), Qt::AlignCenter,
                   QStringLiteral("Set list — Friday.md"));

        font.setPixelSize(40);
        font.setWeight(QFont::Bold);
        p.setFont(font);
        p.setPen(QColor(30, 32, 40));
        p.drawText(QPointF(330, 230), QStringLiteral("Friday night set"));

        font.setPixelSize(20);
        font.setWeight(QFont::Normal);
        p.setFont(font);
        p.setPen(QColor(70, 72, 82));
        const char* lines[] = {
            "Open with the slow build: pads first, then the arpeggio",
            "on the second synth. Bring the drums in at bar 17 and",
            "keep the filter closed until the crowd is with us.",
            "",
            "Scenes to trigger from the pad controller:",
            "  •  Intro — reverb wash, tempo 92",
            "  •  Verse — drum bus, sidechain on",
            "  •  Drop — all sends to the delay, filter wide open",
            "  •  Outro — fade the master over eight bars",
            "",
            "Check the talkback mic before doors open at 21:00.",
        };
        double y = 300;
        for (const char* line : lines) {
            p.drawText(QPointF(330, y), QString::fromUtf8(line));
            y += 36;
        }

        // Levels per scene.
        const QRectF chart(1150, 250, 420, 330);
        p.setPen(QColor(200, 200, 210));
        for (int i = 0; i <= 4; ++i) p.drawLine(QPointF(chart.left(), chart.bottom() - i * 75), QPointF(chart.right(), chart.bottom() - i * 75));
        const double levels[] = {0.45, 0.62, 0.95, 0.38};
        const QColor colors[] = {QColor(10, 132, 255), QColor(48, 209, 88), QColor(255, 159, 10), QColor(191, 90, 242)};
        const char* names[] = {"Intro", "Verse", "Drop", "Outro"};
        font.setPixelSize(16);
        p.setFont(font);
        for (int i = 0; i < 4; ++i) {
            const double h = levels[i] * 300;
            const QRectF column(chart.left() + 30 + i * 100, chart.bottom() - h, 56, h);
            p.setPen(Qt::NoPen);
            p.setBrush(colors[i]);
            p.drawRoundedRect(column, 6, 6);
            p.setPen(QColor(70, 72, 82));
            p.drawText(QRectF(column.left() - 20, chart.bottom() + 8, 96, 24), Qt::AlignCenter,
                       QString::fromUtf8(names[i]));
        }
        font.setPixelSize(18);
        font.setWeight(QFont::DemiBold);
        p.setFont(font);
        p.drawText(QPointF(chart.left(), chart.top() - 20), QStringLiteral("Levels per scene"));
    }
};

class ScreenToolPictures : public ScreenToolsOnDisplay {
protected:
    void SetUp() override
    {
        ScreenToolsOnDisplay::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        desktop.show();
        ASSERT_TRUE(mapped(&desktop));
        settle();
    }

    // A moment for the windows to paint.
    void settle()
    {
        waitFor([] {
            QApplication::processEvents();
            return false;
        }, std::chrono::milliseconds(400));
    }
    // What the screen shows in `area`, with the pointer drawn in where it is.
    QImage withPointer(const QRect& area)
    {
        QImage picture = screenshot(area);
        if (XFixesCursorImage* cursor = XFixesGetCursorImage(display())) {
            QImage pointer(cursor->width, cursor->height, QImage::Format_ARGB32_Premultiplied);
            for (int i = 0; i < cursor->width * cursor->height; ++i)
                reinterpret_cast<QRgb*>(pointer.bits())[i] = static_cast<QRgb>(cursor->pixels[i]);
            QPainter painter(&picture);
            painter.drawImage(QPoint(cursor->x - cursor->xhot, cursor->y - cursor->yhot) - area.topLeft(), pointer);
            XFree(cursor);
        }
        return picture;
    }
    void drawStroke(const std::vector<QPointF>& points)
    {
        drag(points, 1);
        waitFor([] {
            QApplication::processEvents();
            return false;
        }, std::chrono::milliseconds(50));
    }

    SampleDesktop desktop;
};

std::vector<QPointF> ellipse(QPointF centre, double rx, double ry, double from, double to)
{
    std::vector<QPointF> points;
    for (double a = from; a <= to; a += 0.12)
        points.emplace_back(centre.x() + rx * std::cos(a), centre.y() + ry * std::sin(a));
    return points;
}

}  // namespace

TEST_F(ScreenToolPictures, TheRingTheLensAndADrawing)
{
    // The ring, caught mid-pulse.
    pointAt({612, 336});
    CursorHighlightController ring({&Scheduler::system(), input.get(), screens.get()});
    PetalCursorHighlightConfig highlight;
    highlight.staysUntilToggledOff = true;
    highlight.durationSeconds = 2.4;
    highlight.pulseCount = 1;
    ring.show(highlight);
    ASSERT_TRUE(eventually([&] {
        const CursorHighlightPulse::Frame frame = ring.panel()->currentFrame();
        return isViewable(ring.panel()->winId()) && frame.scale > 0.9 && frame.scale < 0.95;
    }));
    saveArtifact(withPointer(QRect(352, 246, 520, 180)), "screen-tools-ring");
    ring.hide();

    // The lens over the text, at twice its size.
    pointAt({470, 480});
    ZoomToCursorController lens({&Scheduler::system(), input.get(), screens.get(), capture.get()});
    PetalZoomToCursorConfig zoom;
    zoom.width = 380;
    zoom.height = 220;
    lens.toggle(zoom);
    ASSERT_TRUE(eventually([&] {
        return lens.panel() && lens.panel()->framesPresented() > 5;
    }));
    settle();
    saveArtifact(withPointer(QRect(200, 330, 560, 300)), "screen-tools-lens");
    lens.stop();
    settle();

    // A drawing over the chart, the palette at the top right.
    pointAt({1500, 500});
    AnnotationController layer({&Scheduler::system(), input.get(), screens.get(), capture.get()});
    layer.toggle({});
    ASSERT_TRUE(eventually([&] {
        return !layer.panels().empty() && isViewable(layer.panels()[0]->winId()) && isViewable(layer.palette()->winId());
    }));
    settle();
    drawStroke(ellipse({1408, 330}, 62, 78, -2.0, 4.45));  // around the highest bar
    drawStroke({{1610, 150}, {1560, 175}, {1505, 218}, {1468, 258}});  // an arrow to it
    drawStroke({{1468, 258}, {1498, 252}});
    drawStroke({{1468, 258}, {1474, 228}});
    layer.palette()->chooseColor(QColor(10, 132, 255));
    drawStroke({{1146, 240}, {1240, 242}, {1330, 239}});  // the chart's title underlined
    // A box around the last bar and a note above it, the tools chosen by their keys.
    layer.palette()->chooseColor(QColor::fromRgbF(1, 0.25f, 0.2f));
    ASSERT_TRUE(eventually([&] { return layer.holdsKeyboard(); }));
    client->tapKeysym(XK_r);
    ASSERT_TRUE(eventually([&] { return layer.palette()->currentTool() == AnnotationCanvas::Mode::box; }));
    drawStroke({{1462, 450}, {1556, 616}});
    client->tapKeysym(XK_t);
    ASSERT_TRUE(eventually([&] { return layer.palette()->currentTool() == AnnotationCanvas::Mode::text; }));
    click({1464, 418});
    for (const KeySym typed : {XK_f, XK_a, XK_d, XK_e, XK_space, XK_8, XK_space, XK_b, XK_a, XK_r, XK_s})
        client->tapKeysym(typed);
    client->tapKeysym(XK_Return);
    pointAt({1600, 500});
    settle();
    ASSERT_GE(layer.panels()[0]->canvas().marks().size(), 6u);
    saveArtifact(withPointer(QRect(960, 0, 960, 620)), "screen-tools-annotation");
    saveArtifact(withPointer(QRect(0, 0, 1920, 1080)), "screen-tools-annotation-whole-screen");
    layer.finishEditing();
    settle();
    saveArtifact(withPointer(QRect(960, 0, 960, 620)), "screen-tools-annotation-parked");
}
