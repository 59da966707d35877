#include "UI/Toolbar/MainToolbar.h"

#include "Support/RenderToPng.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Main/ShellFixture.h"
#include "UI/Toolbar/GraphNameField.h"
#include "UI/Toolbar/InfoPopover.h"
#include "UI/Toolbar/SnapSwitch.h"
#include "UI/Toolbar/TitleButton.h"
#include "UI/Toolbar/ToolbarButton.h"
#include "UI/Toolbar/ZoomControl.h"

#include "Core/LabelDefinition.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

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

    // Answers the next application-modal alert with the button labelled `answer`
    // and records its texts.
    void answerNextAlert(const QString& answer)
    {
        QTimer::singleShot(0, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            alertText = box->text();
            alertInfo = box->informativeText();
            for (QAbstractButton* b : box->buttons()) alertButtons << b->text();
            alertDefault = box->defaultButton() ? box->defaultButton()->text() : QString();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == answer) b->click();
        });
    }

    CanvasState canvas;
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(toolbar.get()));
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
    EXPECT_DOUBLE_EQ(canvas.zoom(), 0.3);
    zoom->zoomIn();
    EXPECT_EQ(zoom->labelText(), "33%");

    canvas.assignZoom(1.0);
    for (const QString& expected : {"110%", "121%", "133%", "146%", "150%", "150%"}) {
        zoom->zoomInButton()->click();
        EXPECT_EQ(zoom->labelText(), expected);
    }
    EXPECT_DOUBLE_EQ(canvas.zoom(), 1.5);

    canvas.assignZoom(1.0);
    zoom->zoomOut();
    zoom->zoomIn();
    EXPECT_EQ(zoom->labelText(), "99%");
    EXPECT_EQ(ZoomControl::percentText(0.729), "72%");
}

TEST_F(MainToolbarTest, ResetViewRestoresZoomAndPan)
{
    canvas.assignZoom(0.59);
    canvas.assignPan({120, -40});
    toolbar->button("Reset View")->click();
    EXPECT_EQ(canvas.zoom(), 1.0);
    EXPECT_EQ(canvas.pan(), QPointF(0, 0));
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
    answerNextAlert("Cancel");
    toolbar->button("Clear")->click();
    EXPECT_EQ(alertText, "Clear Canvas");
    EXPECT_EQ(alertInfo, "Are you sure you want to delete all nodes and connections? This cannot be undone.");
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
    answerNextAlert("Clear");
    toolbar->clearGraph();
    EXPECT_TRUE(engine->graph().nodes.empty());
    EXPECT_TRUE(engine->graph().connections.empty());
    EXPECT_EQ(engine->graph().name, "Untitled Graph");
    EXPECT_EQ(canvas.zoom(), 1.0);
    EXPECT_EQ(canvas.pan(), QPointF(0, 0));
    EXPECT_EQ(engine->activePresetPath(), preset);
}

TEST_F(MainToolbarTest, TheInfoPopoverTogglesAndEscapeClosesItAlone)
{
    toolbar->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(toolbar.get()));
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popover));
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(toolbar.get()));
    toolbar->button("Graph Presets")->click();
    EXPECT_TRUE(toolbar->isPresetBrowserShown());
    toolbar->togglePresetBrowser();
    EXPECT_FALSE(toolbar->isPresetBrowserShown());
}
