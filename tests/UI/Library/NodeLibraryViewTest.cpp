#include "UI/Library/NodeLibraryView.h"

#include "Core/Json/JsonWriter.h"
#include "Engine/EngineFixture.h"
#include "Petal/Persistence/PetalStore.h"
#include "UI/ContentUnavailableView.h"
#include "UI/Library/LibraryButton.h"
#include "UI/Library/NodeLibraryTemplates.h"
#include "UI/VTTheme.h"
#include "Support/WaitFor.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace vantrel::test {
namespace {

class NodeLibraryViewTest : public EngineTest {
protected:
    void SetUp() override
    {
        petals.setDirectoryOverride(folder.filePath("Petals"));
        engine.setUndoManager(&undo);
    }

    void showActive(QWidget& widget)
    {
        widget.resize(280, 900);
        widget.show();
        QApplication::setActiveWindow(&widget);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&widget, test::eventDeadlineMilliseconds));
    }

    QTemporaryDir folder;
    PetalStore petals;
    UndoManager undo;
};

struct Entry {
    const char* text;
    NodeTemplate which;
};

const Entry entries[] = {
    {"pill:Trigger", NodeTemplate::midiTrigger},
    {"pill:Cycle", NodeTemplate::cycleTrigger},
    {"pill:Sequence", NodeTemplate::sequenceTrigger},
    {"pill:Action", NodeTemplate::actionMidiCC},
    {"pill:Delay", NodeTemplate::delay},
    {"row:MIDI Trigger", NodeTemplate::midiTrigger},
    {"row:Gesture Trigger", NodeTemplate::gestureTrigger},
    {"row:Keyboard Trigger", NodeTemplate::keyboardTrigger},
    {"row:Right-Click Hold", NodeTemplate::rightClickHoldTrigger},
    {"row:Cycle Trigger", NodeTemplate::cycleTrigger},
    {"row:Sequence Trigger", NodeTemplate::sequenceTrigger},
    {"row:MIDI CC", NodeTemplate::actionMidiCC},
    {"row:MIDI Note On", NodeTemplate::actionNoteOn},
    {"row:Key Command", NodeTemplate::actionKey},
    {"row:Type Text", NodeTemplate::actionTypeText},
    {"row:Mouse Click", NodeTemplate::actionMouseClick},
    {"row:Move Mouse", NodeTemplate::actionMouseMove},
    {"row:Launch App", NodeTemplate::actionLaunchApp},
    {"row:Open Folder", NodeTemplate::actionOpenFinder},
    {"row:Scroll \u2192 CC", NodeTemplate::actionScrollToCC},
    {"row:Rotate \u2192 CC", NodeTemplate::actionRotateToCC},
    {"row:Show Petal", NodeTemplate::actionShowPetal},
    {"row:Delay", NodeTemplate::delay},
    {"row:Label", NodeTemplate::label},
};

std::string kindWithoutPetal(const GraphNode& node)
{
    GraphNode copy = node;
    if (auto* action = copy.kind.get<ActionDefinition>())
        if (auto* show = action->output.get<OutputType::ShowPetal>()) show->petalID = Uuid();
    return json::writeDocument(copy.kind);
}

TEST_F(NodeLibraryViewTest, EveryPillAndRowAddsItsTemplateAndUndoRemovesIt)
{
    NodeLibraryView view(engine, {}, nullptr, &petals);
    showActive(view);
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.text);
        auto* button = view.findChild<LibraryButton*>(QString::fromUtf8(entry.text));
        ASSERT_NE(button, nullptr);
        button->ensurePolished();
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, 4));  // beside the text: the whole card clicks
        ASSERT_EQ(engine.graph().nodes.size(), 1u);
        const GraphNode& added = engine.graph().nodes.back();
        const GraphNode expected = NodeLibraryTemplates::makeNode(entry.which);
        EXPECT_EQ(kindWithoutPetal(added), kindWithoutPetal(expected));
        EXPECT_EQ(added.position, expected.position);
        undo.undo();
        EXPECT_TRUE(engine.graph().nodes.empty());
    }
    EXPECT_EQ(view.findChildren<LibraryButton*>().size(), 5 + 19);
}

TEST_F(NodeLibraryViewTest, CommandFFocusesTheSearchFieldAndSwallowsTheKey)
{
    NodeLibraryView view(engine, {}, nullptr, &petals);
    showActive(view);
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_F);
    EXPECT_FALSE(view.searchField()->hasFocus()) << "F alone passes on";
    QTest::keyClick(&view, Qt::Key_F, Qt::MetaModifier);
    EXPECT_FALSE(view.searchField()->hasFocus()) << "Control-F passes on";
    QTest::keyClick(&view, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(view.searchField()->hasFocus());
    EXPECT_TRUE(view.searchField()->text().isEmpty()) << "the F reached no view";

    view.setFocus();
    QTest::keyClick(&view, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(view.searchField()->hasFocus());
}

TEST_F(NodeLibraryViewTest, CommandFActsOnlyInItsOwnActiveWindow)
{
    NodeLibraryView view(engine, {}, nullptr, &petals);
    showActive(view);
    QLineEdit elsewhere;
    showActive(elsewhere);
    QTest::keyClick(&elsewhere, Qt::Key_F, Qt::ControlModifier);
    EXPECT_FALSE(view.searchField()->hasFocus());
}

// The rows and section headings on screen, in their order.
QStringList shownRows(const NodeLibraryView& view)
{
    QStringList shown;
    for (auto* widget : view.findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        if (widget->objectName() == QStringLiteral("sectionTitle"))
            shown << static_cast<QLabel*>(widget)->text();
        else if (widget->objectName().startsWith(QStringLiteral("row:")) || widget->objectName().startsWith(QStringLiteral("pill:")))
            shown << widget->objectName();
    }
    return shown;
}

void saveArtifact(QWidget& widget, const char* name)
{
    QCoreApplication::processEvents();  // the layouts settle
    QDir().mkpath(QStringLiteral(VANTREL_TEST_ARTIFACTS));
    widget.grab().save(QStringLiteral(VANTREL_TEST_ARTIFACTS "/") + QString::fromUtf8(name) + QStringLiteral(".png"));
}

// What the search field narrows the list to: every word typed appears in a
// row's title, detail or section, in any letter case.
TEST_F(NodeLibraryViewTest, TheSearchFieldNarrowsTheRowsToThoseItMatches)
{
    NodeLibraryView view(engine, {}, nullptr, &petals);
    showActive(view);
    const struct {
        const char* typed;
        QStringList rows;
    } cases[] = {
        {"midi", {"TRIGGERS", "row:MIDI Trigger", "ACTIONS", "row:MIDI CC", "row:MIDI Note On"}},
        {"MiDi NOTE", {"TRIGGERS", "row:MIDI Trigger", "ACTIONS", "row:MIDI Note On"}},  // "notes" in a detail
        {"on note midi", {"ACTIONS", "row:MIDI Note On"}},
        {"touchpad", {"TRIGGERS", "row:Gesture Trigger"}},           // the detail
        {"OTHER", {"OTHER", "row:Delay", "row:Label"}},                // the section
        {"  cycle  ", {"TRIGGERS", "row:Cycle Trigger"}},              // blanks around
        {"folder", {"ACTIONS", "row:Open Folder"}},
        {"\u2192", {"ACTIONS", "row:Scroll \u2192 CC", "row:Rotate \u2192 CC"}},
        {"actions", {"ACTIONS", "row:MIDI CC", "row:MIDI Note On", "row:Key Command", "row:Type Text",
                     "row:Mouse Click", "row:Move Mouse", "row:Launch App", "row:Open Folder",
                     "row:Scroll \u2192 CC", "row:Rotate \u2192 CC", "row:Show Petal", "OTHER", "row:Delay"}},
        {"petal x", {}},
    };
    for (const auto& c : cases) {
        view.searchField()->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(shownRows(view).join(", ").toStdString(), c.rows.join(", ").toStdString()) << c.typed;
        EXPECT_EQ(view.noMatchesView()->isVisible(), c.rows.isEmpty()) << c.typed;
    }
    view.searchField()->setText(QStringLiteral("midi"));
    saveArtifact(view, "node-library-search");

    // Blanks alone, or an empty field, show the whole library again.
    for (const char* typed : {" \t ", ""}) {
        view.searchField()->setText(QString::fromUtf8(typed));
        EXPECT_EQ(shownRows(view).size(), 3 + 19 + 5) << "every section, row and pill";
        EXPECT_FALSE(view.noMatchesView()->isVisible());
    }
}

TEST_F(NodeLibraryViewTest, ASearchWithoutMatchesSaysSoAndClearingItShowsEveryRow)
{
    NodeLibraryView view(engine, {}, nullptr, &petals);
    showActive(view);
    view.searchField()->setFocus();
    QTest::keyClicks(view.searchField(), QStringLiteral("zzz"));
    EXPECT_TRUE(shownRows(view).isEmpty()) << "no row, heading or pill";
    ASSERT_TRUE(view.noMatchesView()->isVisible());
    EXPECT_EQ(view.noMatchesView()->title(), QStringLiteral("No Matching Nodes"));
    EXPECT_EQ(view.noMatchesView()->description(), QStringLiteral("Try a different search."));
    EXPECT_GT(view.noMatchesView()->height(), 100);
    saveArtifact(view, "node-library-no-matches");
    auto* scroll = view.findChild<QScrollArea*>(QStringLiteral("libraryScroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << "nothing left to scroll to";

    view.searchField()->selectAll();
    QTest::keyClick(view.searchField(), Qt::Key_Backspace);
    EXPECT_TRUE(view.searchField()->text().isEmpty());
    EXPECT_FALSE(view.noMatchesView()->isVisible());
    for (auto* button : view.findChildren<LibraryButton*>()) EXPECT_TRUE(button->isVisible());
}

// Keys typed into the field and the wheel over it change the search only:
// no node is added, and the list stays where it is.
TEST_F(NodeLibraryViewTest, TypingAndTheWheelOverTheSearchFieldChangeOnlyTheSearch)
{
    NodeLibraryView view(engine, {}, nullptr, &petals);
    view.resize(280, 400);  // the list scrolls
    view.show();
    QApplication::setActiveWindow(&view);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view, test::eventDeadlineMilliseconds));
    view.searchField()->setFocus();
    QTest::keyClicks(view.searchField(), QStringLiteral("tad"));
    EXPECT_EQ(view.searchField()->text(), QStringLiteral("tad"));
    EXPECT_TRUE(engine.graph().nodes.empty()) << "letters typed into the field add no node";
    EXPECT_TRUE(view.noMatchesView()->isVisible());

    view.searchField()->clear();
    auto* scroll = view.findChild<QScrollArea*>(QStringLiteral("libraryScroll"));
    ASSERT_NE(scroll, nullptr);
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0);
    const QPoint over = view.searchField()->rect().center();
    QWheelEvent wheel(over, view.searchField()->mapToGlobal(over), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.searchField(), &wheel);
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(view.searchField()->text().isEmpty());
    EXPECT_TRUE(engine.graph().nodes.empty());
}

TEST_F(NodeLibraryViewTest, TextIsSizedLikeTheRestOfTheWindowAndFitsTheDefaultWidth)
{
    NodeLibraryView view(engine, {}, nullptr, &petals);
    // The fonts in pixels, as the toolbar and the cards set theirs.
    auto* title = view.findChild<QLabel*>(QStringLiteral("libraryTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font().pixelSize(), VTTheme::fontHeader().pixelSize());
    EXPECT_EQ(view.searchField()->font().pixelSize(), VTTheme::fontBody().pixelSize());
    for (QLabel* caption : view.findChildren<QLabel*>(QStringLiteral("caption")))
        EXPECT_EQ(caption->font().pixelSize(), VTTheme::fontLabel().pixelSize());

    // At the main window's default width of 220 every row shows its whole
    // title and detail ("Hold secondary click (configurable)" included):
    // what does not fit on one line wraps onto the next, and the row grows.
    view.resize(220, 900);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, test::eventDeadlineMilliseconds));
    QCoreApplication::processEvents();
    for (LibraryButton* button : view.findChildren<LibraryButton*>()) {
        const std::string name = button->objectName().toStdString();
        if (name.starts_with("pill:")) {
            EXPECT_LE(button->sizeHint().width(), button->width()) << name;
            continue;
        }
        ASSERT_TRUE(button->hasHeightForWidth()) << name;
        EXPECT_GE(button->height(), button->heightForWidth(button->width())) << name;
    }
    auto* hold = view.findChild<LibraryButton*>(QStringLiteral("row:Right-Click Hold"));
    auto* midi = view.findChild<LibraryButton*>(QStringLiteral("row:MIDI Trigger"));
    EXPECT_GT(hold->height(), midi->height()) << "its long detail takes a second line";
}

// Rows name what a Linux desktop has: its folders, applications and gestures.
TEST_F(NodeLibraryViewTest, RowsUseTheDesktopsWords)
{
    NodeLibraryView view(engine, {}, nullptr, &petals);
    const struct {
        const char* row;
        const char* detail;
    } cases[] = {
        {"row:Gesture Trigger", "Mouse and touchpad gestures"},
        {"row:Launch App", "Start or switch to an application"},
        {"row:Open Folder", "Navigate to folder"},
    };
    for (const auto& c : cases) {
        auto* row = view.findChild<LibraryButton*>(QString::fromUtf8(c.row));
        ASSERT_NE(row, nullptr) << c.row;
        EXPECT_EQ(row->accessibleDescription(), QString::fromUtf8(c.detail)) << c.row;
    }
    for (LibraryButton* button : view.findChildren<LibraryButton*>())
        for (const char* word : {"Finder", "bundle", "Magic Mouse", "trackpad"}) {
            EXPECT_FALSE(button->accessibleName().contains(QString::fromUtf8(word))) << word;
            EXPECT_FALSE(button->accessibleDescription().contains(QString::fromUtf8(word))) << word;
        }
}

TEST_F(NodeLibraryViewTest, CollapseButtonOnlyWithACollapseAction)
{
    NodeLibraryView plain(engine, {}, nullptr, &petals);
    EXPECT_EQ(plain.findChild<QToolButton*>(QStringLiteral("collapseButton")), nullptr);

    int collapsed = 0;
    NodeLibraryView collapsible(engine, [&] { ++collapsed; }, nullptr, &petals);
    showActive(collapsible);
    auto* button = collapsible.findChild<QToolButton*>(QStringLiteral("collapseButton"));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(collapsed, 1);
    QDir().mkpath(QStringLiteral(VANTREL_TEST_ARTIFACTS));
    collapsible.grab().save(QStringLiteral(VANTREL_TEST_ARTIFACTS "/node-library.png"));
}

}  // namespace
}  // namespace vantrel::test
