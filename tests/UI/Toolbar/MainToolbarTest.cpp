#include "UI/Toolbar/MainToolbar.h"

#include "Support/RenderToPng.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Main/ShellFixture.h"
#include "UI/Toolbar/ActivePresetView.h"
#include "UI/Toolbar/GraphNameField.h"
#include "UI/Toolbar/InfoPopover.h"
#include "UI/Toolbar/PresetConfirmation.h"
#include "UI/Toolbar/SnapSwitch.h"
#include "UI/Toolbar/TitleButton.h"
#include "UI/Toolbar/ToolbarButton.h"
#include "UI/Toolbar/ZoomControl.h"

#include "Core/LabelDefinition.h"
#include "Support/WaitFor.h"
#include "Support/WheelOver.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <QTimer>

#include <functional>
#include <vector>

using namespace vantrel;

namespace {

class MainToolbarTest : public test::ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        toolbar = std::make_unique<MainToolbar>(*engine, canvas);
        toolbar->resize(1280, toolbar->sizeHint().height());
    }

    // Answers the open "Clear Canvas" sheet with the button labelled
    // `answer` and records its texts.
    void answerClear(const QString& answer)
    {
        PresetConfirmation* ask = toolbar->clearConfirmation();
        ASSERT_NE(ask, nullptr);
        alertText = ask->title();
        alertInfo = ask->message();
        alertButtons = QStringList({ask->cancelButton()->text(), ask->actionButton()->text()});
        alertDefault = ask->focusProxy() == ask->cancelButton() ? ask->cancelButton()->text() : QString();
        for (QAbstractButton* b : {ask->cancelButton(), ask->actionButton()})
            if (b->text() == answer) b->click();
        EXPECT_EQ(toolbar->clearConfirmation(), nullptr) << "the sheet closes with either answer";
    }

    // Lets every spring of the view run to its end.
    void settle() { scheduler.advance(2); }

    CanvasState canvas{scheduler};
    std::unique_ptr<MainToolbar> toolbar;
    QString alertText, alertInfo, alertDefault;
    QStringList alertButtons;
};

}  // namespace

TEST_F(MainToolbarTest, ItemsStandInTheirOrder)
{
    QStringList captions;
    for (auto* b : toolbar->findChildren<ToolbarButton*>()) captions << b->text();
    EXPECT_EQ(captions, QStringList({"Import", "Save", "Load", "Graph Presets", "Reset View", "Clear", "Settings"}));
    EXPECT_EQ(toolbar->button("Import")->symbol(), toolbar->button("Load")->symbol());
    toolbar->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(toolbar.get(), test::eventDeadlineMilliseconds));
    EXPECT_LT(toolbar->titleButton()->x(), toolbar->button("Import")->x());
    EXPECT_LT(toolbar->button("Clear")->x(), toolbar->nameField()->x());
    EXPECT_LT(toolbar->nameField()->x(), toolbar->button("Settings")->x());
    EXPECT_EQ(toolbar->nameField()->width(), 150);
    // The title shows the application's own icon, with no window icon set.
    EXPECT_FALSE(TitleButton::appIcon().isNull());
    test::renderToPng(*toolbar, "main-toolbar");
}

TEST_F(MainToolbarTest, ZoomStepsAndTheirLabels)
{
    ZoomControl* zoom = toolbar->zoomControl();
    EXPECT_EQ(zoom->labelText(), "100%");
    const QStringList outs = {"90%", "81%", "72%", "65%", "59%", "53%", "47%", "43%", "38%", "34%", "31%", "30%", "30%"};
    for (const QString& expected : outs) {
        zoom->zoomOutButton()->click();
        EXPECT_EQ(zoom->labelText(), expected);
    }
    settle();
    EXPECT_DOUBLE_EQ(canvas.zoom(), 0.3);
    zoom->zoomIn();
    EXPECT_EQ(zoom->labelText(), "33%");

    canvas.assignZoom(1.0);
    for (const char* expected : {"110%", "121%", "133%", "146%", "150%", "150%"}) {
        zoom->zoomInButton()->click();
        EXPECT_EQ(zoom->labelText(), expected);
    }
    settle();
    EXPECT_DOUBLE_EQ(canvas.zoom(), 1.5);

    canvas.assignZoom(1.0);
    zoom->zoomOut();
    zoom->zoomIn();
    EXPECT_EQ(zoom->labelText(), "99%");
    EXPECT_EQ(ZoomControl::percentText(0.729), "72%");
}

TEST_F(MainToolbarTest, ZoomStepsAndResetViewSpringToTheirTargets)
{
    // Presses run in order; `gap` seconds of the spring pass after each, so
    // a short gap presses again while the view is still moving.
    enum class Press { zoomOut, zoomIn, reset };
    struct Case {
        const char* what;
        double zoom;
        QPointF pan;
        std::vector<Press> presses;
        double gap;
        double endZoom;
        QPointF endPan;
        const char* label;
    };
    using enum Press;
    const Case cases[] = {
        {"one zoom-out", 1.0, {0, 0}, {zoomOut}, 0, 0.9, {0, 0}, "90%"},
        {"one zoom-in", 1.0, {15, 5}, {zoomIn}, 0, 1.1, {15, 5}, "110%"},
        {"two quick zoom-outs", 1.0, {0, 0}, {zoomOut, zoomOut}, 0.05, 0.9 * 0.9, {0, 0}, "81%"},
        {"three zoom-outs in one frame", 1.0, {0, 0}, {zoomOut, zoomOut, zoomOut}, 0, 0.9 * 0.9 * 0.9, {0, 0},
         "72%"},
        {"zoom-out turned back mid-flight", 1.0, {0, 0}, {zoomOut, zoomIn}, 0.05, 0.9 * 1.1, {0, 0}, "99%"},
        {"zoom-in at the bound stays", 1.5, {0, 0}, {zoomIn}, 0, 1.5, {0, 0}, "150%"},
        {"quick zoom-outs stop at the bound", 0.35, {0, 0}, {zoomOut, zoomOut}, 0.02, 0.3, {0, 0}, "30%"},
        {"reset after zoom and pan", 0.59, {120, -40}, {reset}, 0, 1.0, {0, 0}, "100%"},
        {"reset at rest stays", 1.0, {0, 0}, {reset}, 0, 1.0, {0, 0}, "100%"},
        {"zoom-out during a reset", 0.5, {300, 80}, {reset, zoomOut}, 0.05, 0.9, {0, 0}, "90%"},
        {"reset during zoom-outs", 1.0, {40, 40}, {zoomOut, zoomOut, reset}, 0.03, 1.0, {0, 0}, "100%"},
    };
    ZoomControl* zoom = toolbar->zoomControl();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        canvas.assignZoom(c.zoom);
        canvas.assignPan(c.pan);
        for (const Press press : c.presses) {
            switch (press) {
            case zoomOut: zoom->zoomOutButton()->click(); break;
            case zoomIn: zoom->zoomInButton()->click(); break;
            case reset: toolbar->button("Reset View")->click(); break;
            }
            scheduler.advance(c.gap);
        }
        // The percentage names where the zoom is going at once.
        EXPECT_EQ(zoom->labelText(), c.label);
        EXPECT_DOUBLE_EQ(canvas.targetZoom(), c.endZoom);
        EXPECT_EQ(canvas.targetPan(), c.endPan);
        settle();
        EXPECT_FALSE(canvas.isSpringing());
        EXPECT_EQ(canvas.zoom(), c.endZoom) << "lands exactly, not a hair short";
        EXPECT_EQ(canvas.pan(), c.endPan);
        EXPECT_EQ(zoom->labelText(), c.label);
        EXPECT_EQ(scheduler.pendingCount(), 0u) << "no frames once the view rests";
    }
}

TEST_F(MainToolbarTest, AZoomStepMovesTheViewOverAFifthOfASecond)
{
    canvas.assignZoom(1.0);
    toolbar->zoomControl()->zoomOut();
    EXPECT_EQ(canvas.zoom(), 1.0) << "the view starts where it was";
    std::vector<double> shown;
    for (int frame = 0; frame < 30; ++frame) {
        scheduler.advance(0.01);
        shown.push_back(canvas.zoom());
    }
    EXPECT_GT(shown[2], 0.9);
    EXPECT_LT(shown[2], 0.99) << "well on its way after 0.03 s";
    EXPECT_NEAR(shown[19], 0.9, 0.005) << "nearly there after 0.2 s";
    for (double z : shown) {
        // Damping 0.8 overshoots by under 2 % of the step.
        EXPECT_GE(z, 0.9 - 0.002);
        EXPECT_LE(z, 1.0);
    }
    EXPECT_EQ(shown.back(), 0.9) << "at rest after 0.3 s";
}

TEST_F(MainToolbarTest, ResetViewMovesZoomAndPanTogetherInOneSpring)
{
    canvas.assignZoom(0.5);
    canvas.assignPan({200, -100});
    toolbar->resetView();
    scheduler.advance(0.05);
    const double zoomDone = (canvas.zoom() - 0.5) / 0.5;
    const double panDone = (200 - canvas.pan().x()) / 200;
    EXPECT_GT(zoomDone, 0.1);
    EXPECT_LT(zoomDone, 0.9);
    EXPECT_NEAR(panDone, zoomDone, 1e-9);
    EXPECT_NEAR((-100 - canvas.pan().y()) / -100, zoomDone, 1e-9);
}

TEST_F(MainToolbarTest, AnotherWriterOfTheViewTakesOverFromTheSpring)
{
    // The canvas's wheel, pinch and drag write zoom and pan directly; the
    // latest writer wins, and a spring no longer moving a value leaves it be.
    struct Case {
        const char* what;
        std::function<void()> gesture;
        double endZoom;
        QPointF endPan;
    };
    const Case cases[] = {
        {"a Ctrl+wheel zoom stops both",
         [&] {
             canvas.assignZoom(0.7);
             canvas.assignPan({33, 44});
         },
         0.7, {33, 44}},
        {"a drag stops the pan only", [&] { canvas.assignPan({-80, 10}); }, 1.0, {-80, 10}},
        {"a zoom alone stops the zoom only", [&] { canvas.assignZoom(1.25); }, 1.25, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        canvas.assignZoom(0.5);
        canvas.assignPan({200, 100});
        toolbar->resetView();
        scheduler.advance(0.05);
        c.gesture();
        settle();
        EXPECT_EQ(canvas.zoom(), c.endZoom);
        EXPECT_EQ(canvas.pan(), c.endPan);
    }
}

TEST_F(MainToolbarTest, TheSnapSwitchSetsOnlyTheSnapFlag)
{
    canvas.assignZoom(0.8);
    const Graph before = engine->graph();
    toolbar->snapSwitch()->click();
    EXPECT_TRUE(canvas.snapToGrid());
    EXPECT_EQ(canvas.zoom(), 0.8);
    EXPECT_EQ(engine->graph().name, before.name);
    toolbar->snapSwitch()->click();
    EXPECT_FALSE(canvas.snapToGrid());
}

// The switch has no caption: resting the pointer on it shows what it does.
TEST_F(MainToolbarTest, TheSnapSwitchSaysWhatItDoesInItsToolTip)
{
    toolbar->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(toolbar.get(), test::eventDeadlineMilliseconds));
    SnapSwitch* snap = toolbar->snapSwitch();
    const QString said = QStringLiteral("Snap to grid (not used yet: nodes move freely whether it is on or off)");
    EXPECT_EQ(snap->toolTip(), said);
    EXPECT_EQ(snap->accessibleDescription(), said);
    const QPoint middle = snap->rect().center();
    QTest::mouseMove(snap, middle);
    QHelpEvent rest(QEvent::ToolTip, middle, snap->mapToGlobal(middle));
    QApplication::sendEvent(snap, &rest);
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, test::eventDeadlineMilliseconds));
    EXPECT_EQ(QToolTip::text(), said);
    // The toolbar with the tip under the switch, as the pointer sees it.
    QWidget* tip = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible()) tip = top;
    ASSERT_NE(tip, nullptr);
    QImage picture(toolbar->width(), toolbar->height() + tip->height() + 8, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, toolbar->grab());
        painter.drawPixmap(toolbar->mapFromGlobal(tip->pos()), tip->grab());
    }
    picture.save(QStringLiteral(VANTREL_TEST_ARTIFACTS) + QStringLiteral("/toolbar-snap-tooltip.png"));
    QToolTip::hideText();
    // Flipping it still sets the flag only.
    QTest::mouseClick(snap, Qt::LeftButton);
    EXPECT_TRUE(canvas.snapToGrid());
}

TEST_F(MainToolbarTest, TheNameFieldRenamesTheGraph)
{
    GraphNameField* field = toolbar->nameField();
    EXPECT_EQ(field->text(), QString::fromStdString(engine->graph().name));
    field->selectAll();
    QTest::keyClicks(field, "Live Set");
    EXPECT_EQ(engine->graph().name, "Live Set");
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(engine->graph().name, "Untitled Graph");
    EXPECT_EQ(field->text(), "Untitled Graph");
}

TEST_F(MainToolbarTest, AnEmptyNameShowsAsUntitledButStaysEmpty)
{
    engine->setGraph(Graph(""));
    EXPECT_EQ(toolbar->nameField()->text(), "Untitled Graph");
    EXPECT_EQ(engine->graph().name, "");
}

TEST_F(MainToolbarTest, ALongNameShowsFromItsStart)
{
    const QString name = QStringLiteral("Late show with the long name, second set, encore");
    engine->setGraph(Graph(name.toStdString()));
    GraphNameField* field = toolbar->nameField();
    ASSERT_EQ(field->text(), name);
    EXPECT_GT(field->fontMetrics().horizontalAdvance(name), field->width()) << "the name must not fit";
    EXPECT_EQ(field->cursorPosition(), 0);
}

TEST_F(MainToolbarTest, SaveProposesTheGraphName)
{
    EXPECT_EQ(MainToolbar::proposedSaveName(Graph("")), "Untitled Flow");
    EXPECT_EQ(MainToolbar::proposedSaveName(Graph("My Flow")), "My Flow");
    EXPECT_EQ(MainToolbar::proposedSaveName(Graph("../../.profile")), "-..-.profile");
    EXPECT_EQ(MainToolbar::proposedSaveName(Graph("..")), "Untitled Flow");
}

TEST_F(MainToolbarTest, ClearAsksFirstAndCancelChangesNothing)
{
    Graph g("Keep");
    g.nodes.emplace_back(LabelDefinition{}, Point{}, true);
    engine->setGraph(g);
    canvas.assignZoom(0.5);
    toolbar->button("Clear")->click();
    answerClear("Cancel");
    EXPECT_EQ(alertText, "Clear Canvas");
    EXPECT_EQ(alertInfo,
              "Are you sure you want to delete all nodes and connections? Edit > Undo (Ctrl+Z) brings them back.");
    EXPECT_EQ(alertButtons, QStringList({"Cancel", "Clear"}));
    EXPECT_EQ(alertDefault, "Cancel");
    EXPECT_EQ(engine->graph().nodes.size(), 1u);
    EXPECT_EQ(canvas.zoom(), 0.5);
}

TEST_F(MainToolbarTest, ClearEmptiesTheGraphAndResetsTheViewButKeepsThePreset)
{
    QTemporaryDir dir;
    Graph g("Keep");
    g.nodes.emplace_back(LabelDefinition{}, Point{}, true);
    engine->setGraph(g);
    engine->saveFlow(dir.filePath("keep.json"));
    const QString preset = engine->activePresetPath();
    canvas.assignZoom(0.5);
    canvas.assignPan({10, 10});
    toolbar->clearGraph();
    answerClear("Clear");
    EXPECT_TRUE(engine->graph().nodes.empty());
    EXPECT_TRUE(engine->graph().connections.empty());
    EXPECT_EQ(engine->graph().name, "Untitled Graph");
    EXPECT_EQ(canvas.zoom(), 1.0);
    EXPECT_EQ(canvas.pan(), QPointF(0, 0));
    EXPECT_EQ(engine->activePresetPath(), preset);
}

TEST_F(MainToolbarTest, ClearPutsTheViewBackAtOnceAndStopsASpringUnderWay)
{
    canvas.assignZoom(0.5);
    canvas.assignPan({90, 90});
    toolbar->zoomControl()->zoomOut();
    scheduler.advance(0.05);
    ASSERT_TRUE(canvas.isSpringing());
    toolbar->clearGraph();
    answerClear("Clear");
    EXPECT_FALSE(canvas.isSpringing());
    EXPECT_EQ(canvas.zoom(), 1.0);
    EXPECT_EQ(canvas.pan(), QPointF(0, 0));
    EXPECT_EQ(toolbar->zoomControl()->labelText(), "100%");
    settle();
    EXPECT_EQ(canvas.zoom(), 1.0) << "the old spring does not come back";
    EXPECT_EQ(canvas.pan(), QPointF(0, 0));
}

TEST_F(MainToolbarTest, TheInfoPopoverTogglesAndEscapeClosesItAlone)
{
    toolbar->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(toolbar.get(), test::eventDeadlineMilliseconds));
    toolbar->titleButton()->click();
    ASSERT_TRUE(toolbar->isInfoPopoverShown());
    InfoPopover* popover = toolbar->infoPopover();
    EXPECT_EQ(popover->size(), QSize(320, 400));
    QStringList texts;
    for (QLabel* l : popover->findChildren<QLabel*>()) {
        texts << l->text();
        EXPECT_EQ(l->textFormat(), Qt::PlainText);
    }
    EXPECT_TRUE(texts.contains("Quick Start"));
    EXPECT_TRUE(texts.contains("• Press '0' to enable/disable selected nodes"));
    test::renderToPng(*popover, "info-popover");

    toolbar->toggleInfoPopover();  // the title button again
    EXPECT_FALSE(toolbar->isInfoPopoverShown());

    // Escape closes it and reaches nothing else.
    struct Counter : QObject {
        int escapes = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) ++escapes;
            return false;
        }
    } counter;
    toolbar->installEventFilter(&counter);
    toolbar->titleButton()->click();
    ASSERT_TRUE(toolbar->isInfoPopoverShown());
    QTest::keyClick(toolbar->infoPopover(), Qt::Key_Escape);
    EXPECT_FALSE(toolbar->isInfoPopoverShown());
    EXPECT_EQ(counter.escapes, 0);

    // Its close button closes it too.
    toolbar->titleButton()->click();
    toolbar->infoPopover()->closeButton()->click();
    EXPECT_FALSE(toolbar->isInfoPopoverShown());
}

TEST(InfoPopoverText, EveryLineStaysInsideTheCardAndShowsWhole)
{
    InfoPopover popover;
    popover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popover, test::eventDeadlineMilliseconds));
    const QRect content = popover.rect().adjusted(16, 16, -16, -16);
    for (QLabel* label : popover.findChildren<QLabel*>()) {
        const std::string text = label->text().toStdString();
        EXPECT_TRUE(content.contains(label->geometry())) << text;
        // A line too long for the card wraps instead of running past its edge.
        if (label->wordWrap())
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << text;
        else
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << text;
    }
}

TEST_F(MainToolbarTest, GraphPresetsTogglesItsPopover)
{
    toolbar->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(toolbar.get(), test::eventDeadlineMilliseconds));
    toolbar->button("Graph Presets")->click();
    EXPECT_TRUE(toolbar->isPresetBrowserShown());
    toolbar->togglePresetBrowser();
    EXPECT_FALSE(toolbar->isPresetBrowserShown());
}

TEST_F(MainToolbarTest, TheActivePresetShowsItsNameItsUnsavedChangesAndTheWayBack)
{
    ActivePresetView* preset = toolbar->activePreset();
    EXPECT_EQ(preset->shownName(), "No Preset");
    EXPECT_FALSE(preset->showsEdited());
    const int height = toolbar->sizeHint().height();
    toolbar->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(toolbar.get(), test::eventDeadlineMilliseconds));
    EXPECT_LT(toolbar->button("Clear")->x(), preset->x());
    EXPECT_LT(preset->x(), toolbar->nameField()->x());
    test::renderToPng(*toolbar, "main-toolbar-no-preset");

    QTemporaryDir dir;
    Graph live("Live Set");
    live.nodes.emplace_back(LabelDefinition{}, Point{}, true);
    engine->setGraph(live);
    ASSERT_TRUE(engine->saveFlow(dir.filePath("Live Set.json")));
    EXPECT_EQ(preset->shownName(), "Live Set");
    EXPECT_FALSE(preset->showsEdited());
    EXPECT_TRUE(preset->revertButton()->isHidden());

    // Typing into the name field edits the canvas's graph, not the preset.
    GraphNameField* field = toolbar->nameField();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, "Live Set, louder");
    EXPECT_EQ(engine->graph().name, "Live Set, louder");
    EXPECT_EQ(preset->shownName(), "Live Set");
    EXPECT_TRUE(preset->showsEdited());
    ASSERT_FALSE(preset->revertButton()->isHidden());
    EXPECT_EQ(toolbar->sizeHint().height(), height) << "the row keeps its height";
    QCoreApplication::processEvents();
    test::renderToPng(*toolbar, "main-toolbar-preset-edited");
    test::renderToPng(*preset, "active-preset-edited");

    // The wheel over the preset changes nothing, neither the graph nor the view.
    const double zoom = canvas.zoom();
    EXPECT_TRUE(test::wheelOver(preset));
    EXPECT_TRUE(test::wheelOver(preset->revertButton()));
    EXPECT_EQ(engine->graph().name, "Live Set, louder");
    EXPECT_EQ(canvas.zoom(), zoom);
    EXPECT_TRUE(preset->showsEdited());

    preset->revertButton()->click();
    EXPECT_EQ(engine->graph().name, "Live Set");
    EXPECT_EQ(engine->graph().nodes.size(), 1u);
    EXPECT_FALSE(preset->showsEdited());
    EXPECT_TRUE(preset->revertButton()->isHidden());
    EXPECT_EQ(field->text(), "Live Set");

    // A long name is cut, not the row: at the window's first width every
    // control keeps the room it asks for.
    ASSERT_TRUE(engine->saveFlow(dir.filePath(QString(80, QLatin1Char('x')) + ".json")));
    engine->setGraph(Graph("Longer"));
    EXPECT_TRUE(test::waitFor([&] { return preset->width() == preset->sizeHint().width(); }))
        << preset->width() << " of " << preset->sizeHint().width();
    EXPECT_EQ(toolbar->button("Graph Presets")->width(), toolbar->button("Graph Presets")->sizeHint().width());
    EXPECT_LT(toolbar->nameField()->geometry().right(), toolbar->button("Settings")->x());
    test::renderToPng(*toolbar, "main-toolbar-long-preset-name");
}
