// The drawing layer on two in-memory screens: its state as the entry is run
// again and again, the palette, Escape, and the picture of the desktop it
// needs without a compositor.
#include "Petal/Runtime/AnnotationCanvasView.h"
#include "Petal/Runtime/AnnotationController.h"
#include "Petal/Runtime/AnnotationPalette.h"
#include "Petal/Runtime/ScreenToolsFixture.h"
#include "Support/WaitFor.h"
#include "UI/WindowCommands.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

using namespace vantrel;
using namespace vantrel::test;

namespace {

constexpr std::uint16_t escape = 53;

PetalAnnotateConfig persisting(bool persists = true)
{
    PetalAnnotateConfig config;
    config.persistsWhenEditingEnds = persists;
    return config;
}

// A stroke drawn with the mouse on a canvas window.
void drawWithMouse(AnnotationCanvasView* canvas, QPoint from, QPoint to)
{
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
    const int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        const QPoint at = from + (to - from) * i / steps;
        QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
    }
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
}

class AnnotationControllerTest : public ScreenToolsTest {
protected:
    void SetUp() override
    {
        addSecondScreen();
        capture.setDesktop(checkerboardDesktop({3200, 1080}, 40));
        controller = std::make_unique<AnnotationController>(
            AnnotationController::Services{&scheduler, &input, &screens, &capture});
    }
    void TearDown() override
    {
        controller.reset();
        ScreenToolsTest::TearDown();
    }

    enum class Layer { closed, editing, parked };
    Layer layer() const
    {
        if (!controller->isShown()) return Layer::closed;
        return controller->isEditing() ? Layer::editing : Layer::parked;
    }
    std::size_t markCount() const
    {
        std::size_t count = 0;
        for (AnnotationCanvasView* canvas : controller->panels()) count += canvas->canvas().marks().size();
        return count;
    }

    std::unique_ptr<AnnotationController> controller;
};

}  // namespace

TEST_F(AnnotationControllerTest, TheFirstRunOpensACanvasOnEveryScreenAndThePaletteAtThePointer)
{
    screens.pointer = {400, 400};
    controller->toggle(persisting());
    ASSERT_EQ(layer(), Layer::editing);
    const std::vector<AnnotationCanvasView*> canvases = controller->panels();
    ASSERT_EQ(canvases.size(), 2u);
    EXPECT_EQ(canvases[0]->geometry(), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(canvases[1]->geometry(), QRect(1920, 0, 1280, 1024));
    for (AnnotationCanvasView* canvas : canvases) {
        EXPECT_TRUE(canvas->isVisible());
        EXPECT_TRUE(canvas->isEditing());
        EXPECT_FALSE(canvas->isClickThrough());
        EXPECT_EQ(canvas->canvas().mode(), AnnotationCanvas::Mode::pen);
        EXPECT_EQ(canvas->canvas().color(), QColor::fromRgbF(1, 0.25f, 0.2f, 1));
        EXPECT_EQ(canvas->canvas().lineWidth(), 4);
    }
    AnnotationPalette* palette = controller->palette();
    ASSERT_TRUE(palette);
    EXPECT_TRUE(palette->isVisible());
    // The top right of the usable area, 20 points in; the main screen's bar is 25 high.
    EXPECT_EQ(palette->geometry().topRight(), QPoint(1920 - 20 - 1, 25 + 20));
    EXPECT_EQ(palette->windowTitle(), QStringLiteral("Annotate"));
    EXPECT_EQ(palette->currentWidth(), 4);
    saveArtifact(palette->grab().toImage(), "annotation-palette");
}

TEST_F(AnnotationControllerTest, ThePaletteOpensOnTheScreenUnderThePointer)
{
    screens.pointer = {2500, 600};
    controller->toggle(persisting());
    EXPECT_EQ(controller->palette()->geometry().topRight(), QPoint(3200 - 20 - 1, 20));
    screens.pointer = {-900, -900};  // on no screen: the main one
    controller->preview(persisting());
    EXPECT_EQ(controller->palette()->geometry().topRight(), QPoint(1920 - 20 - 1, 45));
}

TEST_F(AnnotationControllerTest, RunningTheEntryAgainAndAgainEndsAndResumesTheDrawing)
{
    // Each run of the entry from each state, with marks set to persist or not.
    const struct {
        bool persists;
        Layer from;
        Layer to;
        std::size_t marks;
    } cases[] = {
        {true, Layer::closed, Layer::editing, 0},  {true, Layer::editing, Layer::parked, 1},
        {true, Layer::parked, Layer::editing, 1},  {false, Layer::closed, Layer::editing, 0},
        {false, Layer::editing, Layer::closed, 0}, {false, Layer::parked, Layer::editing, 1},
    };
    for (const auto& c : cases) {
        // Into the state, with one mark drawn.
        controller->preview(persisting(true));
        drawWithMouse(controller->panels()[0], {100, 100}, {300, 160});
        if (c.from == Layer::parked) controller->finishEditing();
        if (c.from == Layer::closed) {
            controller->preview(persisting(false));
            controller->finishEditing();
        }
        ASSERT_EQ(layer(), c.from);

        controller->toggle(persisting(c.persists));
        EXPECT_EQ(layer(), c.to) << "from " << int(c.from) << (c.persists ? ", persisting" : "");
        EXPECT_EQ(markCount(), c.marks) << "from " << int(c.from) << (c.persists ? ", persisting" : "");
        if (c.to == Layer::parked) {
            for (AnnotationCanvasView* canvas : controller->panels()) {
                EXPECT_TRUE(canvas->isVisible());
                EXPECT_TRUE(canvas->isClickThrough());
            }
            EXPECT_FALSE(controller->palette()->isVisible());
            EXPECT_EQ(input.wantedInterests(), 0u) << "Escape is still watched";
        }
        if (c.to == Layer::editing) {
            EXPECT_TRUE(controller->palette()->isVisible());
            for (AnnotationCanvasView* canvas : controller->panels()) EXPECT_FALSE(canvas->isClickThrough());
            EXPECT_EQ(input.wantedInterests(), unsigned(GlobalInputSource::keys));
        }
        if (c.to == Layer::closed) {
            EXPECT_FALSE(controller->palette());
        }
    }
}

TEST_F(AnnotationControllerTest, DoneAndEscapeEndTheDrawingAsTheSettingsSay)
{
    controller->toggle(persisting(false));
    drawWithMouse(controller->panels()[1], {50, 50}, {200, 80});
    EXPECT_EQ(markCount(), 1u);
    QTest::mouseClick(controller->palette()->doneButton(), Qt::LeftButton);
    EXPECT_EQ(layer(), Layer::closed);
    controller->toggle(persisting(false));
    EXPECT_EQ(markCount(), 0u) << "the next run starts empty";

    input.injectKey({0, 0, false});
    scheduler.runPending();
    EXPECT_EQ(layer(), Layer::editing) << "other keys do nothing";
    input.injectKey({escape, 0, false});  // typed into another application
    scheduler.runPending();
    EXPECT_EQ(layer(), Layer::closed);

    controller->toggle(persisting(true));
    drawWithMouse(controller->panels()[0], {50, 50}, {200, 80});
    QWidget window;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    press.ignore();
    QApplication::sendEvent(&window, &press);  // typed here: ends the drawing and goes no further
    EXPECT_EQ(layer(), Layer::parked);
    EXPECT_EQ(markCount(), 1u);
}

// An Escape pressed while the palette's colour menu is open closes the menu
// and nothing else, in whichever order the window system and the global
// input deliver that one press.
TEST_F(AnnotationControllerTest, EscapeWithTheColourMenuOpenClosesOnlyTheMenu)
{
    controller->toggle(persisting());
    QMenu* menu = controller->palette()->colorButton()->menu();
    ASSERT_TRUE(menu);
    const auto pressEscapeInTheMenu = [&] {
        menu->popup(QPoint(100, 100));
        ASSERT_EQ(QApplication::activePopupWidget(), menu);
        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_TRUE(waitFor([&] { return !menu->isVisible(); }));
    };

    // The window system first, the global input after the menu closed.
    pressEscapeInTheMenu();
    EXPECT_EQ(layer(), Layer::editing);
    input.injectKey({escape, 0, false});
    scheduler.runPending();
    EXPECT_EQ(layer(), Layer::editing) << "the press the menu took";

    // The global input first, while the menu is still open.
    scheduler.advance(1);
    menu->popup(QPoint(100, 100));
    input.injectKey({escape, 0, false});
    scheduler.runPending();
    EXPECT_EQ(layer(), Layer::editing);
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_TRUE(waitFor([&] { return !menu->isVisible(); }));
    EXPECT_EQ(layer(), Layer::editing);

    // A later Escape, with no menu open, ends the drawing.
    scheduler.advance(1);
    input.injectKey({escape, 0, false});
    scheduler.runPending();
    EXPECT_EQ(layer(), Layer::parked);
}

TEST_F(AnnotationControllerTest, ASecondRunWithAnotherColourChangesNothingDrawn)
{
    controller->toggle(persisting());
    controller->finishEditing();
    PetalAnnotateConfig blue = persisting();
    blue.color = {0, 0, 1, 1};
    blue.lineWidth = 12;
    controller->toggle(blue);
    ASSERT_EQ(layer(), Layer::editing);
    EXPECT_EQ(controller->panels()[0]->canvas().color(), QColor::fromRgbF(1, 0.25f, 0.2f, 1));
    EXPECT_EQ(controller->panels()[0]->canvas().lineWidth(), 4);
    EXPECT_EQ(controller->palette()->currentColor(), QColor::fromRgbF(1, 0.25f, 0.2f, 1));
    // But whether the marks persist is the new settings' to say.
    blue.persistsWhenEditingEnds = false;
    controller->toggle(blue);
    EXPECT_EQ(layer(), Layer::closed);
}

TEST_F(AnnotationControllerTest, ThePreviewAlwaysStartsEmpty)
{
    controller->toggle(persisting());
    drawWithMouse(controller->panels()[0], {50, 50}, {200, 80});
    controller->finishEditing();
    ASSERT_EQ(markCount(), 1u);
    controller->preview(persisting());
    EXPECT_EQ(layer(), Layer::editing);
    EXPECT_EQ(markCount(), 0u);
}

TEST_F(AnnotationControllerTest, ThePalettesToolsApplyToEveryScreen)
{
    controller->toggle(persisting());
    AnnotationPalette* palette = controller->palette();
    drawWithMouse(controller->panels()[0], {50, 50}, {200, 80});
    drawWithMouse(controller->panels()[1], {50, 50}, {200, 80});

    palette->widthSlider()->setValue(10);
    palette->chooseColor(QColor(48, 209, 88));
    for (AnnotationCanvasView* canvas : controller->panels()) {
        EXPECT_EQ(canvas->canvas().lineWidth(), 10);
        EXPECT_EQ(canvas->canvas().color(), QColor(48, 209, 88));
        EXPECT_EQ(std::get<AnnotationCanvas::Stroke>(canvas->canvas().marks()[0]).lineWidth, 4) << "finished strokes keep theirs";
    }
    controller->changeWidth(40);
    EXPECT_EQ(controller->panels()[1]->canvas().lineWidth(), 16);

    QTest::mouseClick(palette->toolButton(AnnotationCanvas::Mode::eraser), Qt::LeftButton);
    EXPECT_EQ(palette->currentTool(), AnnotationCanvas::Mode::eraser);
    for (AnnotationCanvasView* canvas : controller->panels())
        EXPECT_EQ(canvas->canvas().mode(), AnnotationCanvas::Mode::eraser);
    QTest::mouseClick(controller->panels()[1], Qt::LeftButton, Qt::NoModifier, QPoint(60, 52));
    EXPECT_EQ(markCount(), 1u);
    QTest::mouseClick(palette->toolButton(AnnotationCanvas::Mode::pen), Qt::LeftButton);
    EXPECT_EQ(controller->panels()[0]->canvas().mode(), AnnotationCanvas::Mode::pen);

    QTest::mouseClick(palette->clearButton(), Qt::LeftButton);
    EXPECT_EQ(markCount(), 0u);
    EXPECT_EQ(layer(), Layer::editing) << "Clear keeps drawing";
}

TEST_F(AnnotationControllerTest, WithoutACompositorTheCanvasesShowAFreshPictureOfTheDesktop)
{
    screens.compositor = false;
    controller->toggle(persisting());
    for (AnnotationCanvasView* canvas : controller->panels())
        EXPECT_FALSE(canvas->isVisible()) << "a canvas without its picture would be black";
    EXPECT_FALSE(controller->palette()->isVisible());
    ASSERT_TRUE(waitFor([&] {
        QApplication::processEvents();
        return controller->panels()[0]->isVisible() && controller->panels()[0]->hasBackdrop();
    }));
    EXPECT_TRUE(controller->palette()->isVisible());
    EXPECT_TRUE(controller->isTakingBackdrops());
    EXPECT_EQ(capture.lastExcluded().size(), 3u) << "the canvases and the palette are left out";

    // The picture is kept fresh while drawing.
    const int captures = capture.captures;
    EXPECT_TRUE(waitFor([&] { return capture.captures >= captures + 4; }));
    drawWithMouse(controller->panels()[0], {100, 100}, {400, 180});
    const QImage shown = controller->panels()[0]->grab().toImage();
    EXPECT_EQ(shown.pixel(10, 10), qRgb(20, 40, 160));   // the desktop's first square
    EXPECT_EQ(shown.pixel(50, 10), qRgb(250, 220, 60));  // and its neighbour
    saveArtifact(shown.copy(0, 0, 600, 300), "annotation-canvas-cut-editing");

    // Parked: no more pictures, the window cut to the marks, clicks through.
    controller->finishEditing();
    EXPECT_FALSE(controller->isTakingBackdrops());
    EXPECT_EQ(capture.liveSessions, 0);
    AnnotationCanvasView* canvas = controller->panels()[0];
    EXPECT_TRUE(canvas->isClickThrough());
    EXPECT_TRUE(canvas->mask().contains(QPoint(250, 140)));
    EXPECT_FALSE(canvas->mask().contains(QPoint(10, 10)));
    EXPECT_TRUE(controller->panels()[1]->mask().boundingRect().width() <= 1) << "a screen without marks shows nothing";
}

TEST_F(AnnotationControllerTest, TheLayerStartsWithTheEntrysTool)
{
    using Mode = AnnotationCanvas::Mode;
    const struct {
        PetalAnnotateConfig::Tool configured;
        Mode starts;
    } cases[] = {
        {PetalAnnotateConfig::Tool::pen, Mode::pen},
        {PetalAnnotateConfig::Tool::rectangle, Mode::box},
        {PetalAnnotateConfig::Tool::text, Mode::text},
    };
    for (const auto& c : cases) {
        PetalAnnotateConfig config = persisting();
        config.defaultTool = c.configured;
        controller->preview(config);
        for (AnnotationCanvasView* canvas : controller->panels())
            EXPECT_EQ(canvas->canvas().mode(), c.starts) << PetalAnnotateConfig::toolName(c.configured);
        EXPECT_EQ(controller->palette()->currentTool(), c.starts) << PetalAnnotateConfig::toolName(c.configured);
    }

    // Resumed, the layer keeps the tool it had.
    PetalAnnotateConfig boxes = persisting();
    boxes.defaultTool = PetalAnnotateConfig::Tool::rectangle;
    controller->preview(boxes);
    controller->selectTool(Mode::eraser);
    controller->toggle(boxes);
    ASSERT_EQ(layer(), Layer::parked);
    controller->toggle(boxes);
    ASSERT_EQ(layer(), Layer::editing);
    EXPECT_EQ(controller->panels()[0]->canvas().mode(), Mode::eraser);
}

TEST_F(AnnotationControllerTest, ThePaletteOffersPenBoxTextAndEraserWithTheirKeys)
{
    using Mode = AnnotationCanvas::Mode;
    screens.pointer = {400, 400};
    controller->toggle(persisting());
    AnnotationPalette* palette = controller->palette();
    const struct {
        Mode tool;
        const char* title;
        const char* tip;
    } tools[] = {{Mode::pen, "Pen", "Pen (P)"}, {Mode::box, "Box", "Box (R)"}, {Mode::text, "Text", "Text (T)"},
                 {Mode::eraser, "Eraser", ""}};
    int left = -1;
    for (const auto& tool : tools) {
        QPushButton* button = palette->toolButton(tool.tool);
        ASSERT_TRUE(button) << tool.title;
        EXPECT_EQ(button->text(), QString::fromUtf8(tool.title));
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(tool.tip));
        EXPECT_GT(button->x(), left) << tool.title << " is in its place, left to right";
        left = button->x();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(palette->currentTool(), tool.tool);
        for (AnnotationCanvasView* canvas : controller->panels()) EXPECT_EQ(canvas->canvas().mode(), tool.tool);
    }
    EXPECT_EQ(palette->clearButton()->toolTip(), QStringLiteral("Clear (Delete)"));
    EXPECT_EQ(palette->doneButton()->toolTip(), QStringLiteral("Done (Escape)"));
    EXPECT_LE(palette->geometry().right(), 1920 - 20 - 1) << "the wider palette still fits the screen";
    saveArtifact(palette->grab().toImage(), "annotation-palette-tools");
}

// The keys the layer hears while drawing (it holds the keyboard then, and a
// key sent to any of its canvases comes from there).
TEST_F(AnnotationControllerTest, PRAndTChooseTheToolDeleteClearsAndOtherKeysDoNothing)
{
    using Mode = AnnotationCanvas::Mode;
    controller->toggle(persisting());
    AnnotationCanvasView* first = controller->panels()[0];
    AnnotationCanvasView* second = controller->panels()[1];
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Mode tool;
    } cases[] = {
        {Qt::Key_R, Qt::NoModifier, Mode::box},       {Qt::Key_T, Qt::NoModifier, Mode::text},
        {Qt::Key_P, Qt::NoModifier, Mode::pen},       {Qt::Key_R, Qt::ShiftModifier, Mode::box},
        {Qt::Key_P, Qt::ControlModifier, Mode::box},  {Qt::Key_T, Qt::AltModifier, Mode::box},
        {Qt::Key_E, Qt::NoModifier, Mode::box},       {Qt::Key_Space, Qt::NoModifier, Mode::box},
    };
    for (const auto& c : cases) {
        QTest::keyClick(second, c.key, c.modifiers);
        for (AnnotationCanvasView* canvas : controller->panels())
            EXPECT_EQ(canvas->canvas().mode(), c.tool) << QKeySequence(c.key | c.modifiers).toString().toStdString();
        EXPECT_EQ(controller->palette()->currentTool(), c.tool);
    }
    EXPECT_EQ(layer(), Layer::editing);

    for (const Qt::Key clear : {Qt::Key_Delete, Qt::Key_Backspace}) {
        controller->selectTool(Mode::pen);
        drawWithMouse(first, {50, 50}, {200, 80});
        drawWithMouse(second, {50, 50}, {200, 80});
        QTest::keyClick(first, clear, Qt::ControlModifier);
        EXPECT_EQ(markCount(), 2u) << "with Ctrl it is no key of the layer";
        QTest::keyClick(first, clear);
        EXPECT_EQ(markCount(), 0u) << "every screen is cleared";
        EXPECT_EQ(layer(), Layer::editing);
    }
}

TEST_F(AnnotationControllerTest, ABoxAndATextDrawnWithTheMouseAndTheKeyboard)
{
    using Mode = AnnotationCanvas::Mode;
    controller->toggle(persisting());
    AnnotationCanvasView* canvas = controller->panels()[0];
    QTest::keyClick(canvas, Qt::Key_R);
    drawWithMouse(canvas, {120, 100}, {420, 260});
    ASSERT_EQ(markCount(), 1u);
    const auto& box = std::get<AnnotationCanvas::Box>(canvas->canvas().marks()[0]);
    EXPECT_EQ(box.rect, QRectF(120, 100, 300, 160));
    EXPECT_EQ(box.color, QColor::fromRgbF(1, 0.25f, 0.2f, 1));
    EXPECT_EQ(box.lineWidth, 4);

    // Typed keys go into the text: P, R, T, Delete and Backspace too.
    QTest::keyClick(canvas, Qt::Key_T);
    controller->palette()->chooseColor(QColor(10, 132, 255));
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(140, 320));
    ASSERT_EQ(controller->typingCanvas(), canvas);
    QTest::keyClicks(canvas, QStringLiteral("Bridge: try R&T"));
    QTest::keyClick(canvas, Qt::Key_Delete);
    QTest::keyClick(canvas, Qt::Key_Backspace);
    QTest::keyClick(canvas, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClicks(canvas, QStringLiteral("P!"));
    EXPECT_EQ(canvas->canvas().openText()->text, QStringLiteral("Bridge: try R&P!"));
    EXPECT_EQ(canvas->canvas().mode(), Mode::text);
    EXPECT_EQ(markCount(), 1u) << "Delete cleared nothing while typing";
    const QImage typing = canvas->grab(QRect(100, 80, 400, 280)).toImage();

    QTest::keyClick(canvas, Qt::Key_Return);
    EXPECT_FALSE(controller->typingCanvas());
    ASSERT_EQ(markCount(), 2u);
    const auto& text = std::get<AnnotationCanvas::Text>(canvas->canvas().marks()[1]);
    EXPECT_EQ(text.text, QStringLiteral("Bridge: try R&P!"));
    EXPECT_EQ(text.color, QColor(10, 132, 255));
    const QImage drawn = canvas->grab(QRect(100, 80, 400, 280)).toImage();
    EXPECT_NE(drawn, typing) << "the caret went with the typing";
    saveArtifact(typing, "annotation-box-and-text-typing");
    saveArtifact(drawn, "annotation-box-and-text");

    // The box's stroke is where its edges are, in its colour; its inside is clear.
    const QRgb edge = drawn.pixel(QPoint(270, 100) - QPoint(100, 80));
    EXPECT_GT(qRed(edge), 200);
    EXPECT_LT(qGreen(edge), 120);
    EXPECT_EQ(qAlpha(drawn.pixel(QPoint(270, 200) - QPoint(100, 80))), 0);
    // The text's letters are in the text's colour.
    const QRectF letters = AnnotationCanvas::textBounds(text);
    int blue = 0;
    for (int y = static_cast<int>(letters.top()); y < letters.bottom(); ++y)
        for (int x = static_cast<int>(letters.left()); x < letters.right(); ++x) {
            const QRgb p = drawn.pixel(QPoint(x, y) - QPoint(100, 80));
            if (qAlpha(p) > 200 && qBlue(p) > 200 && qRed(p) < 60) ++blue;
        }
    EXPECT_GT(blue, 50);
}

TEST_F(AnnotationControllerTest, EscapeEndsTheTypingFirstThenTheDrawing)
{
    PetalAnnotateConfig texts = persisting();
    texts.defaultTool = PetalAnnotateConfig::Tool::text;
    controller->toggle(texts);
    AnnotationCanvasView* first = controller->panels()[0];
    AnnotationCanvasView* second = controller->panels()[1];
    QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::keyClicks(first, QStringLiteral("one"));

    // One text at a time: a click on the other screen keeps the first.
    QTest::mouseClick(second, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_EQ(controller->typingCanvas(), second);
    EXPECT_FALSE(first->canvas().isTyping());
    EXPECT_EQ(markCount(), 1u);
    QTest::keyClicks(first, QStringLiteral("two"));  // the keys go to the text, wherever they are sent
    EXPECT_EQ(second->canvas().openText()->text, QStringLiteral("two"));

    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_EQ(layer(), Layer::editing) << "the first Escape ends the typing only";
    EXPECT_FALSE(controller->typingCanvas());
    EXPECT_EQ(markCount(), 2u);
    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_EQ(layer(), Layer::parked);

    // Done (or the entry run again) while typing keeps the text, without its caret.
    controller->toggle(texts);
    QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    QTest::keyClicks(first, QStringLiteral("three"));
    QTest::mouseClick(controller->palette()->doneButton(), Qt::LeftButton);
    EXPECT_EQ(layer(), Layer::parked);
    EXPECT_FALSE(controller->typingCanvas());
    EXPECT_EQ(markCount(), 3u);
    QTest::keyClicks(first, QStringLiteral("pr"));
    EXPECT_EQ(markCount(), 3u) << "keys do nothing once the drawing ended";
    EXPECT_EQ(first->canvas().mode(), AnnotationCanvas::Mode::text);
}

// Ctrl+Q while drawing quits Vantrel by its Quit command, as in its
// windows, once the drawing has ended as Done ends it (the text being typed
// kept, the marks parked or gone as the entry says): the question that
// quitting may ask then has the keyboard and the screen. The keys are the
// layer's also while a window of Vantrel with that command is the active one.
TEST_F(AnnotationControllerTest, CtrlQEndsTheDrawingAsDoneDoesAndQuits)
{
    QWidget window;
    WindowCommands::addTo(&window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, eventDeadlineMilliseconds));
    PetalAnnotateConfig texts = persisting();
    texts.defaultTool = PetalAnnotateConfig::Tool::text;
    for (const bool persists : {true, false}) {
        SCOPED_TRACE(persists ? "marks that stay" : "marks that go");
        texts.persistsWhenEditingEnds = persists;
        std::vector<Layer> layerAtQuit;
        std::size_t marksAtQuit = 0;
        WindowCommands::setQuitHandler([&](QWidget*) {
            layerAtQuit.push_back(layer());
            marksAtQuit = markCount();
        });
        controller->preview(texts);
        AnnotationCanvasView* canvas = controller->panels()[1];
        drawWithMouse(canvas, {50, 50}, {200, 80});  // a click of the text tool
        QTest::keyClicks(canvas, QStringLiteral("cue"));
        QTest::keyClick(canvas, Qt::Key_Q, Qt::ControlModifier);
        WindowCommands::setQuitHandler({});
        ASSERT_EQ(layerAtQuit.size(), 1u) << "no Quit command, or more than one";
        EXPECT_EQ(layerAtQuit[0], persists ? Layer::parked : Layer::closed);
        EXPECT_EQ(marksAtQuit, persists ? 1u : 0u);
        EXPECT_TRUE(window.isVisible());
    }
}

TEST_F(AnnotationControllerTest, TheWheelOverThePaletteChangesOnlyTheControlUnderIt)
{
    using Mode = AnnotationCanvas::Mode;
    controller->toggle(persisting());
    AnnotationPalette* palette = controller->palette();
    const auto wheel = [](QWidget* over, int notches) {
        const QPointF at = QRectF(over->rect()).center();
        QWheelEvent event(at, over->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &event);
    };
    wheel(palette->widthSlider(), 1);
    const int width = palette->currentWidth();
    EXPECT_GT(width, 4);
    for (AnnotationCanvasView* canvas : controller->panels()) EXPECT_EQ(canvas->canvas().lineWidth(), width);
    for (QWidget* other : {static_cast<QWidget*>(palette->toolButton(Mode::box)),
                           static_cast<QWidget*>(palette->colorButton()), static_cast<QWidget*>(palette->clearButton())})
        wheel(other, -2);
    EXPECT_EQ(palette->currentWidth(), width);
    EXPECT_EQ(palette->currentTool(), Mode::pen);
    EXPECT_EQ(palette->currentColor(), QColor::fromRgbF(1, 0.25f, 0.2f, 1));
    EXPECT_EQ(layer(), Layer::editing);
}
