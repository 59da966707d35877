#include "EditorViewFixture.h"

#include "Infrastructure/PetalGraphSession.h"
#include "Petal/Editor/LookSliderRow.h"
#include "Petal/Editor/PetalAnnotateEditor.h"
#include "Petal/Editor/PetalApplicationTargetEditor.h"
#include "Petal/Editor/PetalBearingEditor.h"
#include "Petal/Editor/PetalClipboardTargetEditor.h"
#include "Petal/Editor/PetalCursorHighlightEditor.h"
#include "Petal/Editor/PetalDirectionalSplitPreview.h"
#include "Petal/Editor/PetalEditorEntries.h"
#include "Petal/Editor/PetalEditorFlower.h"
#include "Petal/Editor/PetalEditorLeaves.h"
#include "Petal/Editor/PetalPathTargetEditor.h"
#include "Petal/Editor/PetalEntryInspector.h"
#include "Petal/Editor/PetalEditorStyle.h"
#include "Petal/Editor/PetalEntryRows.h"
#include "Petal/Editor/PetalFlowTargetEditor.h"
#include "Petal/Editor/PetalInspectorPane.h"
#include "Petal/Editor/PetalKeyTargetEditor.h"
#include "Petal/Editor/PetalLeafActionsBox.h"
#include "Petal/Editor/PetalLeafBasicBox.h"
#include "Petal/Editor/PetalLeafBehaviorBox.h"
#include "Petal/Editor/PetalLeafInspector.h"
#include "Petal/Editor/PetalOutputTargetEditor.h"
#include "Petal/Editor/PetalPreviewPane.h"
#include "Petal/Editor/PetalZoomToCursorEditor.h"
#include "Petal/Runtime/AnnotationPalette.h"
#include "Petal/Editor/RunningAppPicker.h"
#include "UI/SegmentedPicker.h"
#include "Petal/Editor/SFSymbolPicker.h"
#include "Petal/Editor/SFSymbolPickerButton.h"
#include "Petal/Editor/StepperRow.h"
#include "Petal/Editor/PetalToggle.h"
#include "UI/Inspector/ModifierFlagButton.h"
#include "UI/Inspector/ModifierFlagsToggles.h"
#include "Support/RenderToPng.h"
#include "UI/Icons/SymbolCaption.h"
#include "UI/Icons/SymbolIcon.h"
#include "UI/ReadableBorderedButton.h"
#include "Core/ModifierFlags.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>

#include <gmock/gmock.h>

using namespace vantrel;
using testing::ElementsAre;

namespace {

PetalEntry entry(std::string name, PetalTarget target, bool enabled = true)
{
    return PetalEntry{.name = std::move(name), .target = std::move(target), .enabled = enabled};
}

class PetalLeafInspectorTest : public test::EditorViewTest {
protected:
    void SetUp() override
    {
        EditorViewTest::SetUp();
        PetalScreenTools::registerShared(&tools);
    }
    void TearDown() override
    {
        EditorViewTest::TearDown();
        PetalScreenTools::registerShared(nullptr);
    }

    // A stored four-leaf Petal whose first leaf holds `module`, opened on that leaf.
    void openLeafHolding(PetalModule module)
    {
        PetalDefinition petal = PetalDefinition::empty("Board", 4);
        petal.leaves[0].module = std::move(module);
        store.save(petal);
        initialPetal = petal.id;
        settledView();
        controller().clickLeaf(0);
        QApplication::processEvents();
    }

    PetalLeafInspector* page() { return qobject_cast<PetalLeafInspector*>(view().inspectorPane()->leafPage()); }
    PetalLeafBasicBox* basic() { return page()->basicBox(); }
    PetalLeafBehaviorBox* behavior() { return page()->behaviorBox(); }
    PetalLeafActionsBox* actions() { return page()->actionsBox(); }
    PetalEntryInspector* entryInspector() { return actions()->entryInspector(); }
    const PetalLeaf& leaf() { return controller().draft()->leaves[0]; }
    std::vector<std::string> storedNames()
    {
        std::vector<std::string> names;
        if (const auto* entries = leaf().module.collectionEntries())
            for (const PetalEntry& e : *entries) names.push_back(e.name);
        return names;
    }
    template <class Editor>
    Editor* shownEditor()
    {
        auto* editor = qobject_cast<Editor*>(entryInspector()->shownEditor());
        EXPECT_NE(editor, nullptr);
        return editor;
    }
    static void activate(QComboBox* menu, const QString& title)
    {
        const int row = menu->findText(title);
        ASSERT_GE(row, 0) << title.toStdString();
        menu->setCurrentIndex(row);
        emit menu->activated(row);
        QApplication::processEvents();
    }
    static void clickSegment(SegmentedPicker* picker, int index)
    {
        QTest::mouseClick(picker, Qt::LeftButton, {}, picker->segmentRect(index).center());
    }
    static void drag(QWidget* widget, QPoint from, QPoint to)
    {
        auto send = [widget](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
            QApplication::sendEvent(widget, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    QString errorLine()
    {
        QLabel* line = view().previewPane()->errorLine();
        return line->isVisible() ? line->text() : QString();
    }

    test::RecordingScreenTools tools;
};

TEST_F(PetalLeafInspectorTest, AddingAnEntryToAFolderCollectionReachesTheAutosavedFile)
{
    openLeafHolding(PetalModule::FolderCollection{
        {entry("Music", PetalTarget::Folder{"~/Music"}), entry("Films", PetalTarget::Folder{"~/Films"})}, true});
    EXPECT_EQ(actions()->countLabel()->text(), "2 actions");
    EXPECT_EQ(actions()->listFrame()->height(), 108);

    click(actions()->addButton());
    EXPECT_EQ(actions()->countLabel()->text(), "3 actions");
    ASSERT_EQ(actions()->rows()->rows().size(), 3u);
    const PetalEntryRows::Row added = actions()->rows()->rows()[2];
    EXPECT_EQ(added.name, "New Entry");
    EXPECT_EQ(added.summary, "~/Documents");
    EXPECT_EQ(actions()->rows()->checked(), added.id);
    EXPECT_EQ(entryInspector()->nameField()->text(), "New Entry");

    scheduler.advance(PetalEditorController::autosaveDelay + 0.01);
    EXPECT_EQ(status(), "Autosaved");
    const PetalModule saved = store.load(controller().draft()->id).leaves[0].module;
    ASSERT_EQ(saved.kind(), PetalModule::Kind::folderCollection);
    ASSERT_EQ(saved.collectionEntries()->size(), 3u);
    EXPECT_EQ(saved.collectionEntries()->back().id, added.id);
    EXPECT_EQ(saved.collectionEntries()->back().target, PetalTarget(PetalTarget::Folder{"~/Documents"}));
}

TEST_F(PetalLeafInspectorTest, OpenPetalGraphCreatesTheEntrysGraphAndPostsOnce)
{
    const PetalEntry drums = entry("Drums", PetalTarget::Flow{Uuid::random(), std::string("/nowhere.json"), "Drums"});
    openLeafHolding(PetalModule::SingleAction{drums});
    QSignalSpy posts(&hub, &NotificationHub::openPetalGraph);
    ASSERT_TRUE(entryInspector()->openGraphButton()->isVisible());
    shownEditor<PetalFlowTargetEditor>();

    click(entryInspector()->openGraphButton());
    EXPECT_EQ(posts.count(), 1);
    EXPECT_TRUE(QFile::exists(graphs.filePath(drums.id)));
    EXPECT_EQ(graphs.load(drums.id).name, "Drums Graph");
    EXPECT_EQ(PetalGraphSession::pendingEntryID(), drums.id);
    EXPECT_EQ(status(), "Opened Petal Graph");
    // The editor shows the flow target as linked now.
    auto* flow = shownEditor<PetalFlowTargetEditor>();
    EXPECT_EQ(flow->graphID()->text().toStdString(), "Graph ID " + drums.id.toString());
    EXPECT_EQ(flow->path()->toolTip(), graphs.filePath(drums.id));
    test::renderToPng(*page(), QStringLiteral("petal-leaf-flow-entry"));
}

TEST_F(PetalLeafInspectorTest, ACorruptGraphShowsTheErrorAndPostsNothing)
{
    const PetalEntry drums = entry("Drums", PetalTarget::Folder{"~/Music"});
    openLeafHolding(PetalModule::FlowCollection{{drums}, true});
    graphs.ensureDirectory();
    QFile corrupt(graphs.filePath(drums.id));
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    corrupt.write("not a graph");
    corrupt.close();
    QSignalSpy posts(&hub, &NotificationHub::openPetalGraph);

    // Every entry of a flow-graph leaf offers its graph, whatever its target.
    ASSERT_TRUE(entryInspector()->openGraphButton()->isVisible());
    click(entryInspector()->openGraphButton());
    EXPECT_EQ(errorLine(), "Failed to decode Petal graph.");
    EXPECT_EQ(posts.count(), 0);
}

TEST_F(PetalLeafInspectorTest, TheSymbolPickerWritesTheChosenSymbolAndEscapeWritesNothing)
{
    openLeafHolding(PetalModule::Empty{});
    SFSymbolPickerButton* button = basic()->symbolButton();
    click(button->chooseButton());
    SFSymbolPicker* picker = button->picker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->shownNames().size(), 138);
    QTest::keyClicks(picker->searchField(), QStringLiteral("STAR"));
    ASSERT_EQ(picker->shownNames(), (QStringList{"wand.and.stars", "star.fill"}));
    QTest::keyClicks(picker->searchField(), QStringLiteral(".f"));
    ASSERT_EQ(picker->shownNames(), QStringList{"star.fill"});
    QTest::mouseClick(picker->grid(), Qt::LeftButton, {}, picker->cellRect(0).center());
    QApplication::processEvents();
    EXPECT_EQ(leaf().symbolName, "star.fill");
    EXPECT_EQ(button->picker(), nullptr);  // closed
    EXPECT_EQ(button->symbolName(), "star.fill");

    // Reopened, the query starts empty; Escape closes and writes nothing.
    click(button->chooseButton());
    ASSERT_NE(button->picker(), nullptr);
    EXPECT_EQ(button->picker()->searchField()->text(), "");
    EXPECT_EQ(button->picker()->selection(), "star.fill");
    QTest::keyClick(button->picker()->searchField(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(button->picker(), nullptr);
    EXPECT_EQ(leaf().symbolName, "star.fill");
}

TEST_F(PetalLeafInspectorTest, TheSymbolFilterFindsNamesContainingTheQuery)
{
    const struct {
        QString query;
        int count;
        QStringList first;
        QStringList last;
    } cases[] = {
        {"", 138, {"magnifyingglass"}, {"note.text"}},
        {" \n ", 138, {"magnifyingglass"}, {"note.text"}},
        {"MAGNIFY", 3, {"magnifyingglass", "plus.magnifyingglass", "minus.magnifyingglass"}, {}},
        {"arrow", 16, {"cursorarrow", "cursorarrow.rays", "cursorarrow.click"},
         {"square.and.arrow.up", "square.and.arrow.down"}},
        {"switch", 2, {"switch.2", "switch.2"}, {}},
        {" fill ", 67, {}, {}},
        {"no such symbol", 0, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        const QStringList found = SFSymbolPicker::filtered(c.query);
        EXPECT_EQ(found.size(), c.count);
        EXPECT_EQ(found.mid(0, c.first.size()), c.first);
        if (!c.last.isEmpty()) {
            EXPECT_EQ(found.mid(found.size() - c.last.size()), c.last);
        }
    }
    // Every name of the catalogue is drawn through the symbol table.
    for (const QString& name : SFSymbolPicker::catalog())
        EXPECT_TRUE(SymbolIcon::known(name.toStdString())) << name.toStdString();
    // Both "switch.2" cells are current when it is the selection.
    SFSymbolPicker picker(QStringLiteral("switch.2"));
    EXPECT_EQ(picker.catalog().count(QStringLiteral("switch.2")), 2);
}

// Under each symbol, plain words: no other vendor's device, application or
// key names; the symbol names, which Petals store, stay as they are.
TEST_F(PetalLeafInspectorTest, SymbolCaptionsAreNeutralWordsAndTheSearchFindsThem)
{
    const struct {
        const char* name;
        const char* caption;
    } renamed[] = {
        {"iphone", "phone"},     {"ipad", "tablet"},    {"applewatch", "watch"}, {"safari", "web browser"},
        {"macwindow", "window"}, {"command", "ctrl key"}, {"option", "alt key"},
        {"cursorarrow", "pointer"}, {"magnifyingglass", "magnifying glass"},
    };
    for (const auto& r : renamed)
        EXPECT_EQ(SymbolCaption::of(QString::fromLatin1(r.name)), QString::fromLatin1(r.caption)) << r.name;
    const QRegularExpression vendorWords(QStringLiteral("\\b(iphone|ipad|apple\\w*|safari|mac\\w*|command|option|finder)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    for (const QString& name : SFSymbolPicker::catalog()) {
        const QString caption = SymbolCaption::of(name);
        EXPECT_FALSE(caption.isEmpty()) << name.toStdString();
        EXPECT_FALSE(vendorWords.match(caption).hasMatch()) << caption.toStdString();
    }
    // The search finds a symbol by what it is called.
    EXPECT_EQ(SFSymbolPicker::filtered(QStringLiteral("browser")), QStringList{"safari"});
    EXPECT_EQ(SFSymbolPicker::filtered(QStringLiteral("tablet")), QStringList{"ipad"});
    // Choosing it stores its symbol name.
    openLeafHolding(PetalModule::Empty{});
    SFSymbolPickerButton* button = basic()->symbolButton();
    click(button->chooseButton());
    SFSymbolPicker* picker = button->picker();
    ASSERT_NE(picker, nullptr);
    QTest::keyClicks(picker->searchField(), QStringLiteral("web browser"));
    ASSERT_EQ(picker->shownNames(), QStringList{"safari"});
    QTest::mouseClick(picker->grid(), Qt::LeftButton, {}, picker->cellRect(0).center());
    QApplication::processEvents();
    EXPECT_EQ(leaf().symbolName, "safari");
}

// The leaf's symbol field names the chosen symbol by its caption, as the
// picker did; the leaf stores the symbol's name.
TEST_F(PetalLeafInspectorTest, TheSymbolFieldShowsTheCaptionOfTheChosenSymbol)
{
    const struct {
        const char* search;
        const char* stored;
        const char* shown;
    } cases[] = {
        {"web browser", "safari", "web browser"}, {"phone", "iphone", "phone"}, {"tablet", "ipad", "tablet"},
        {"watch", "applewatch", "watch"},          {"windows", "macwindow.on.rectangle", "windows"},
        {"window", "macwindow", "window"},         {"ctrl", "command", "ctrl key"},
    };
    openLeafHolding(PetalModule::Empty{});
    SFSymbolPickerButton* button = basic()->symbolButton();
    auto* shown = button->findChild<QLabel*>(QStringLiteral("symbol name"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), "arrow up");  // the new leaf's "arrow.up"
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        click(button->chooseButton());
        SFSymbolPicker* picker = button->picker();
        ASSERT_NE(picker, nullptr);
        QTest::keyClicks(picker->searchField(), QString::fromLatin1(c.search));
        const qsizetype cell = picker->shownNames().indexOf(QString::fromLatin1(c.stored));
        ASSERT_GE(cell, 0);
        QTest::mouseClick(picker->grid(), Qt::LeftButton, {}, picker->cellRect(static_cast<int>(cell)).center());
        QApplication::processEvents();
        EXPECT_EQ(leaf().symbolName, c.stored);
        EXPECT_EQ(shown->text(), QString::fromLatin1(c.shown));
        if (std::string_view(c.stored) == "safari") test::renderToPng(*basic(), QStringLiteral("leaf-symbol-web-browser"));
    }
    // Another leaf with a stored symbol shows its caption too.
    controller().setSelectedLeafID(controller().draft()->leaves[1].id);
    controller().leaves().setSymbolName(controller().draft()->leaves[1].id, "iphone");
    QApplication::processEvents();
    EXPECT_EQ(shown->text(), "phone");
}

// A caption breaks only between words: in the narrowest cell the picker
// lays out every caption fits whole in two lines, and a word wider than its
// line is cut with an ellipsis, never carried on to the next line.
TEST_F(PetalLeafInspectorTest, SymbolCaptionsNeverBreakInsideAWord)
{
    const QFont font = PetalEditorStyle::caption2();
    const qreal narrowest = SFSymbolPicker::minimumCellWidth - 2 * SFSymbolPicker::cellPadding;
    for (const QString& name : SFSymbolPicker::catalog()) {
        const QString caption = SymbolCaption::of(name);
        const QStringList lines = SFSymbolPicker::captionLines(caption, font, narrowest);
        EXPECT_LE(lines.size(), 2) << caption.toStdString();
        EXPECT_EQ(lines.join(QLatin1Char(' ')), caption) << "broken or cut: " << lines.join(QLatin1Char('|')).toStdString();
    }
    const QStringList cut = SFSymbolPicker::captionLines(QStringLiteral("cursorarrow"), font, 40);
    ASSERT_EQ(cut.size(), 1);
    EXPECT_TRUE(cut[0].endsWith(QChar(0x2026))) << cut[0].toStdString();
    EXPECT_TRUE(QStringLiteral("cursorarrow").startsWith(cut[0].chopped(1)));
    const qreal tight = QFontMetricsF(font).horizontalAdvance(QStringLiteral("alp\u2026"));
    const QStringList three = SFSymbolPicker::captionLines(QStringLiteral("alphabet bravo charlie"), font, tight);
    EXPECT_EQ(three.size(), 2) << "two lines at most";
    for (const QString& line : three) EXPECT_TRUE(line.endsWith(QChar(0x2026))) << line.toStdString();
}

TEST_F(PetalLeafInspectorTest, BasicFieldsEditTheLeafAndAFocusedFieldKeepsWhatIsTyped)
{
    openLeafHolding(PetalModule::Empty{});
    QLineEdit* label = basic()->labelField();
    label->setFocus();
    label->selectAll();
    QTest::keyClicks(label, QStringLiteral("  Two spaces"));
    EXPECT_EQ(leaf().label, "  Two spaces");
    EXPECT_EQ(label->text(), "  Two spaces");
    EXPECT_EQ(label->cursorPosition(), 12);

    click(basic()->enabledToggle());
    EXPECT_FALSE(leaf().enabled);

    // Another leaf shows its own label, focus or not.
    controller().setSelectedLeafID(controller().draft()->leaves[1].id);
    EXPECT_EQ(label->text().toStdString(), controller().draft()->leaves[1].label);
    QTest::keyClick(label, Qt::Key_Backspace);
    EXPECT_EQ(controller().draft()->leaves[1].label, label->text().toStdString());
    EXPECT_EQ(leaf().label, "  Two spaces");
}

TEST_F(PetalLeafInspectorTest, TheBearingEditorFollowsTheLayoutAndMarksTheCompassPoint)
{
    openLeafHolding(PetalModule::Empty{});
    PetalBearingEditor* bearing = basic()->bearingEditor();
    EXPECT_FALSE(bearing->isVisible());  // even layout
    controller().flower().applyLayoutMode(PetalLayoutMode::custom);
    controller().clickLeaf(1);
    ASSERT_TRUE(bearing->isVisible());
    const Uuid second = controller().draft()->orderedLeaves()[1].id;
    EXPECT_EQ(bearing->angle()->valueText(), "90°");
    EXPECT_TRUE(bearing->isMarked(2));  // E

    click(bearing->compassButton(7));  // NW
    const auto stored = [&] {
        for (const PetalLeaf& l : controller().draft()->leaves)
            if (l.id == second) return l.bearingDegrees;
        return std::optional<double>();
    };
    EXPECT_EQ(stored(), 315);
    EXPECT_TRUE(bearing->isMarked(7));
    EXPECT_FALSE(bearing->isMarked(2));

    // The slider's right end is north.
    QSlider* slider = bearing->angle()->slider();
    slider->setValue(slider->maximum());
    EXPECT_EQ(stored(), 0);
    EXPECT_TRUE(bearing->isMarked(0));
    EXPECT_EQ(bearing->angle()->valueText(), "0°");

    controller().flower().applyLayoutMode(PetalLayoutMode::even);
    EXPECT_FALSE(bearing->isVisible());
    EXPECT_EQ(stored(), 0);  // kept
}

// The leaf page speaks of leaves, and of this desktop's symbol picker.
TEST_F(PetalLeafInspectorTest, TheLeafPageSaysLeafAndDescribesItsSymbolPicker)
{
    openLeafHolding(PetalModule::FolderCollection{{}, true});
    QStringList shown;
    for (const QLabel* label : page()->findChildren<QLabel*>())
        if (label->isVisibleTo(page())) shown << label->text();
    for (const char* text : {"Selected Leaf", "Add an action to configure this leaf.",
                             "Choose\u2026 opens a searchable list of symbols"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(text))) << text;
    for (const QString& text : shown) {
        EXPECT_FALSE(text.contains(QStringLiteral("edal"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("SF Symbols"))) << text.toStdString();
    }
    click(basic()->symbolButton()->chooseButton());
    ASSERT_NE(basic()->symbolButton()->picker(), nullptr);
    QStringList pickerTexts;
    for (const QLabel* label : basic()->symbolButton()->picker()->findChildren<QLabel*>()) pickerTexts << label->text();
    EXPECT_TRUE(pickerTexts.contains(QStringLiteral("Symbols")));
    EXPECT_FALSE(pickerTexts.contains(QStringLiteral("SF Symbols")));
    QTest::keyClick(basic()->symbolButton()->picker()->searchField(), Qt::Key_Escape);
}

TEST_F(PetalLeafInspectorTest, DeleteLeafStopsAtThreeLeaves)
{
    openLeafHolding(PetalModule::Empty{});
    ASSERT_TRUE(page()->deleteButton()->isEnabled());
    click(page()->deleteButton());
    EXPECT_EQ(controller().draft()->leaves.size(), 3u);
    EXPECT_FALSE(page()->deleteButton()->isEnabled());
}

TEST_F(PetalLeafInspectorTest, TheModuleMenuAndTheSelectionStyle)
{
    openLeafHolding(PetalModule::Empty{});
    EXPECT_EQ(behavior()->moduleMenu()->currentText(), "Empty");
    test::renderToPng(*page(), QStringLiteral("petal-leaf-empty"));
    EXPECT_EQ(behavior()->moduleHelp()->text(), "No actions on this leaf.");
    EXPECT_FALSE(actions()->addButton()->isEnabled());
    EXPECT_EQ(actions()->countLabel()->text(), "0 actions");
    EXPECT_FALSE(entryInspector()->isVisible());

    activate(behavior()->moduleMenu(), "Folders");
    EXPECT_EQ(leaf().module.kind(), PetalModule::Kind::folderCollection);
    EXPECT_EQ(behavior()->moduleMenu()->currentText(), "Folders");
    EXPECT_EQ(entryInspector()->nameField()->text(), "Downloads");
    EXPECT_EQ(controller().selectedEntryID(), leaf().module.entries().front().id);

    // One entry: the split is offered disabled and a click on it changes nothing.
    SegmentedPicker* style = behavior()->stylePicker();
    EXPECT_FALSE(style->isSegmentEnabled(1));
    clickSegment(style, 1);
    EXPECT_EQ(leaf().entrySelectionStyle, PetalEntrySelectionStyle::scroll);
    EXPECT_EQ(style->currentIndex(), 0);
    EXPECT_EQ(behavior()->styleHelp()->text(), "This leaf runs its single action directly.");

    click(actions()->addButton());
    click(actions()->addButton());
    ASSERT_TRUE(style->isSegmentEnabled(1));
    clickSegment(style, 1);
    EXPECT_EQ(leaf().entrySelectionStyle, PetalEntrySelectionStyle::directionalSplit);
    EXPECT_EQ(behavior()->styleHelp()->text(), "Hover for 0.15 seconds, then move toward one of the 3 child leaves.");
    EXPECT_FALSE(behavior()->styleHelpWarns());
    ASSERT_TRUE(behavior()->splitPreview()->isVisible());
    EXPECT_EQ(behavior()->splitPreview()->bubbleCount(), 3);

    // A stored split that no longer fits warns and shows no bubbles.
    for (int i = 0; i < 4; ++i) click(actions()->addButton());
    EXPECT_TRUE(behavior()->styleHelpWarns());
    EXPECT_EQ(behavior()->styleHelp()->text(),
              "Directional Split requires 2–6 enabled actions. Runtime will use scrolling.");
    EXPECT_FALSE(behavior()->splitPreview()->isVisible());
}

TEST_F(PetalLeafInspectorTest, RowsSelectMoveAndDeleteTheEntriesShown)
{
    openLeafHolding(PetalModule::ActionCollection{{entry("A", PetalTarget::Folder{"~/a"}),
                                                   entry("hidden", PetalTarget::Folder{"~/h"}, false),
                                                   entry("B", PetalTarget::Folder{"~/b"}),
                                                   entry("C", PetalTarget::Folder{"~/c"})},
                                                  true});
    PetalEntryRows* rows = actions()->rows();
    ASSERT_EQ(rows->rows().size(), 3u);
    EXPECT_EQ(rows->checked(), leaf().module.entries()[0].id);  // the click on the leaf selected the first

    QTest::mouseClick(rows, Qt::LeftButton, {}, rows->rowRect(2).center());
    EXPECT_EQ(entryInspector()->nameField()->text(), "C");
    EXPECT_EQ(rows->checked(), leaf().module.entries()[2].id);

    // Dragging "A" below "B" moves A, and the disabled entry keeps its place.
    drag(rows, rows->rowRect(0).center(), QPoint(rows->rowRect(1).center().x(), rows->rowRect(2).top() + 2));
    EXPECT_EQ(storedNames(), (std::vector<std::string>{"hidden", "B", "A", "C"}));
    EXPECT_EQ(entryInspector()->nameField()->text(), "C");  // the selection stays

    // "Delete Entry" removes the one shown; the first listed one shows next, unchecked.
    click(entryInspector()->deleteButton());
    EXPECT_EQ(storedNames(), (std::vector<std::string>{"hidden", "B", "A"}));
    EXPECT_EQ(rows->checked(), std::nullopt);
    EXPECT_EQ(entryInspector()->nameField()->text(), "B");
}

TEST_F(PetalLeafInspectorTest, TheTargetMenuShowsTheEditorOfTheTargetHeld)
{
    const PetalEntry note = entry("Note", PetalTarget::Folder{"~/Notes"});
    openLeafHolding(PetalModule::SingleAction{note});
    QComboBox* target = entryInspector()->targetMenu();
    EXPECT_EQ(target->currentText(), "Open Folder");
    test::renderToPng(*page(), QStringLiteral("petal-leaf-folder-entry"));

    activate(target, "Clipboard");
    auto* clipboard = shownEditor<PetalClipboardTargetEditor>();
    clipboard->textEditor()->setFocus();
    QTest::keyClicks(clipboard->textEditor(), QStringLiteral("Hi"));
    click(clipboard->pasteToggle());
    EXPECT_EQ(leaf().module.entries()[0].target, PetalTarget(PetalTarget::Clipboard{"Hi", true}));
    EXPECT_EQ(actions()->rows()->rows()[0].summary, "Hi");
    test::renderToPng(*page(), QStringLiteral("petal-leaf-clipboard-entry"));

    activate(target, "Key Command");
    auto* key = shownEditor<PetalKeyTargetEditor>();
    EXPECT_EQ(key->code()->text(), "code 0");
    click(key->modifierToggles()->button(ModifierFlags::command));
    EXPECT_EQ(leaf().module.entries()[0].target, PetalTarget(OutputType(OutputType::Key{KeyCombo{0, ModifierFlags::command}})));
    EXPECT_EQ(key->combination()->text(), "Ctrl+A");
    QStringList keyTexts;
    for (const QLabel* label : key->findChildren<QLabel*>()) keyTexts << label->text();
    EXPECT_TRUE(keyTexts.contains(
        QStringLiteral("Hold Ctrl+Alt together then Learn, or toggle modifiers after learning the key.")));
    EXPECT_EQ(behavior()->moduleMenu()->currentText(), "Key Command");

    activate(target, "Vantrel Action");
    auto* output = shownEditor<PetalOutputTargetEditor>();
    EXPECT_EQ(output->actionMenu()->currentText(), "Open Folder");
    ASSERT_TRUE(output->finderPathEditor()->isVisible());
    EXPECT_EQ(output->finderPathEditor()->field()->placeholderText(), "Folder");
    test::renderToPng(*page(), QStringLiteral("petal-leaf-finder-path-entry"));
    activate(output->actionMenu(), "Type Text");
    ASSERT_TRUE(output->typedText()->isVisible());
    QTest::keyClicks(output->typedText(), QStringLiteral("typed"));
    EXPECT_EQ(leaf().module.entries()[0].target, PetalTarget(OutputType(OutputType::TypeText{"typed", 5})));
    test::renderToPng(*page(), QStringLiteral("petal-leaf-typed-text-entry"));

    // A nested Petal is only named.
    controller().entries().updateEntry(leaf().id, note.id,
                                       [](PetalEntry& e) { e.target = PetalTarget::Petal{Uuid::random()}; });
    EXPECT_EQ(entryInspector()->shownEditor(), nullptr);
    EXPECT_TRUE(entryInspector()->nestedPetalNote()->isVisible());
    EXPECT_EQ(target->currentText(), "Vantrel Action");
    test::renderToPng(*page(), QStringLiteral("petal-leaf-nested-petal-entry"));
}

TEST_F(PetalLeafInspectorTest, AnApplicationIdOfARunningApplicationBringsItsName)
{
    workspace.running = {{"org.gnome.Terminal", "Terminal", 10, 1}, {"firefox", "Firefox", 11, 2}};
    const PetalEntry app = entry("App", PetalTarget::Application{"org.one", "Typed"});
    openLeafHolding(PetalModule::ApplicationCollection{{app}, true});
    RunningAppPicker* picker = shownEditor<PetalApplicationTargetEditor>()->picker();

    EXPECT_EQ(picker->bundleField()->placeholderText(), "Application ID");
    picker->bundleField()->setFocus();
    picker->bundleField()->selectAll();
    QTest::keyClicks(picker->bundleField(), QStringLiteral("firefox"));
    EXPECT_EQ(leaf().module.entries()[0].target, PetalTarget(PetalTarget::Application{"firefox", "Firefox"}));
    QTest::keyClicks(picker->bundleField(), QStringLiteral("2"));  // no application has "firefox2"
    EXPECT_EQ(leaf().module.entries()[0].target, PetalTarget(PetalTarget::Application{"firefox2", "Firefox"}));

    picker->refreshMenu();
    activate(picker->menu(), "Terminal (org.gnome.Terminal)");
    EXPECT_EQ(leaf().module.entries()[0].target,
              PetalTarget(PetalTarget::Application{"org.gnome.Terminal", "Terminal"}));
    // The fields show the choice, the one typed in last too.
    EXPECT_EQ(picker->bundleField()->text(), "org.gnome.Terminal");
    EXPECT_EQ(picker->nameField()->text(), "Terminal");
    test::renderToPng(*page(), QStringLiteral("petal-leaf-application-entry"));
}

TEST_F(PetalLeafInspectorTest, ScreenToolControlsKeepTheirRangesAndPreviewWhatIsShown)
{
    const PetalEntry ring = entry("Ring", PetalCursorHighlightConfig{.diameter = 300, .pulseCount = 5});
    const PetalEntry lens = entry("Lens", PetalZoomToCursorConfig{.width = 400, .height = 220});
    const PetalEntry marks = entry("Marks", PetalAnnotateConfig{.lineWidth = 30});
    openLeafHolding(PetalModule::ActionCollection{{ring, lens, marks}, true});

    auto* rings = shownEditor<PetalCursorHighlightEditor>();
    EXPECT_EQ(rings->sizeRow()->valueText(), "300");  // as stored
    EXPECT_EQ(rings->sizeRow()->slider()->value(), rings->sizeRow()->slider()->maximum());
    click(rings->pulsesRow()->increment());
    EXPECT_EQ(rings->pulsesRow()->valueText(), "6");
    EXPECT_FALSE(rings->pulsesRow()->increment()->isEnabled());
    rings->sizeRow()->slider()->setValue(rings->sizeRow()->slider()->maximum() - 1);
    const auto storedRing = [&] { return *leaf().module.entries()[0].target.get<PetalCursorHighlightConfig>(); };
    EXPECT_LE(storedRing().diameter, 240);
    click(rings->previewButton());
    ASSERT_EQ(tools.rings.size(), 1u);
    EXPECT_EQ(tools.rings[0], storedRing());  // the settings on screen, the moment before included
    test::renderToPng(*page(), QStringLiteral("petal-leaf-cursor-ring-entry"));

    QTest::mouseClick(actions()->rows(), Qt::LeftButton, {}, actions()->rows()->rowRect(1).center());
    auto* lenses = shownEditor<PetalZoomToCursorEditor>();
    // What is true here: the lens reads the screen through the X server.
    QStringList lensTexts;
    for (const QLabel* label : lenses->findChildren<QLabel*>()) lensTexts << label->text();
    EXPECT_TRUE(lensTexts.contains(QStringLiteral("The lens reads the screen through the X server; in an X11 session "
                                                  "it needs no permission. In a Wayland session it cannot read the "
                                                  "screen.")))
        << lensTexts.join(QLatin1Char('|')).toStdString();
    clickSegment(lenses->lensPicker(), 1);
    const auto storedLens = [&] { return *leaf().module.entries()[1].target.get<PetalZoomToCursorConfig>(); };
    EXPECT_EQ(storedLens().height, 400);
    QSlider* width = lenses->widthRow()->slider();
    width->setValue(width->maximum());
    EXPECT_EQ(storedLens().width, 900);
    EXPECT_EQ(storedLens().height, 900);
    EXPECT_EQ(lenses->heightRow()->valueText(), "900");
    test::renderToPng(*page(), QStringLiteral("petal-leaf-circle-lens-entry"));

    QTest::mouseClick(actions()->rows(), Qt::LeftButton, {}, actions()->rows()->rowRect(2).center());
    auto* layer = shownEditor<PetalAnnotateEditor>();
    EXPECT_EQ(layer->lineRow()->valueText(), "30");
    // Its note names every button the drawing layer's palette has.
    QStringList notes;
    for (const QLabel* label : layer->findChildren<QLabel*>()) notes << label->text();
    EXPECT_TRUE(notes.contains("The annotation palette supplies Pen, Box, Text, Eraser, Clear, and Done."))
        << notes.join('|').toStdString();
    const AnnotationPalette palette(Qt::red, 3, false);
    QStringList buttons;
    for (const QPushButton* button : palette.findChildren<QPushButton*>()) buttons << button->text();
    EXPECT_EQ(buttons.size(), 6) << buttons.join('|').toStdString();
    for (const QString& button : buttons)
        EXPECT_TRUE(notes.join(' ').contains(button)) << button.toStdString();
    click(layer->persistsToggle());
    click(layer->previewButton());
    ASSERT_EQ(tools.layers.size(), 1u);
    EXPECT_EQ(tools.layers[0], (PetalAnnotateConfig{PetalAnnotateConfig::Tool::pen, {1.0, 0.25, 0.2, 1.0}, 30, false}));
    test::renderToPng(*page(), QStringLiteral("petal-leaf-annotate-entry"));
}

}  // namespace
