#include "EditorViewFixture.h"

#include "UI/ContentUnavailableView.h"
#include "Petal/Editor/DisclosureGroup.h"
#include "Petal/Editor/LookSliderRow.h"
#include "Petal/Editor/PetalAppBindingRow.h"
#include "Petal/Editor/PetalAppBindingsEditor.h"
#include "Petal/Editor/PetalEditorFlower.h"
#include "Petal/Editor/PetalFlowerPage.h"
#include "Petal/Editor/PetalIdentitySection.h"
#include "Petal/Editor/PetalInspectorPane.h"
#include "Petal/Editor/PetalLibraryPane.h"
#include "Petal/Editor/PetalPreviewPane.h"
#include "Petal/Editor/PetalPreviewTopBar.h"
#include "Petal/Editor/PetalSizeSection.h"
#include "Petal/Editor/PetalWorkspacesSection.h"
#include "Petal/Editor/RunningAppPicker.h"
#include "UI/SegmentedPicker.h"
#include "UI/Toolbar/SymbolLabel.h"
#include "Petal/Runtime/PetalRuntimeView.h"
#include "Support/FixedStartingApplications.h"
#include "Support/RenderToPng.h"
#include "Support/WheelOver.h"
#include "UI/ReadableBorderedButton.h"
#include "UI/Icons/SymbolButton.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSlider>

#include <gmock/gmock.h>

#include <cmath>

using namespace vantrel;
using testing::ElementsAre;

namespace {

class PetalEditorViewTest : public test::EditorViewTest {
protected:
    PetalLibraryPane* library() { return view().libraryPane(); }
    PetalPreviewTopBar* topBar() { return view().previewPane()->topBar(); }
    PetalInspectorPane* inspector() { return view().inspectorPane(); }
    PetalIdentitySection* identity() { return view().findChild<PetalIdentitySection*>(); }
    PetalSizeSection* sizeSection() { return view().findChild<PetalSizeSection*>(); }
    PetalAppBindingsEditor* bindingsEditor() { return view().findChild<PetalAppBindingsEditor*>(); }

    QStringList rowTexts()
    {
        QStringList texts;
        for (int row = 0; row < library()->list()->count(); ++row) texts.append(library()->list()->item(row)->text());
        return texts;
    }
    QString selectedRowText()
    {
        const QListWidgetItem* current = library()->list()->currentItem();
        return current ? current->text() : QString();
    }
    QString statusLine() { return view().previewPane()->statusLine()->text(); }
    QString errorLine()
    {
        QLabel* line = view().previewPane()->errorLine();
        return line->isVisible() ? line->text() : QString();
    }
    static void choose(QComboBox* picker, int row)
    {
        picker->setCurrentIndex(row);
        emit picker->activated(row);
    }
    // Moves a slider row as a user would, to `value` of its range.
    static void drag(LookSliderRow* row, double value, double minimum, double maximum)
    {
        row->slider()->setValue(LookSliderRow::position(value, minimum, maximum));
    }
    void focus(QWidget* widget)
    {
        QApplication::setActiveWindow(&view());
        widget->setFocus();
        QApplication::processEvents();
    }
};

TEST_F(PetalEditorViewTest, WithoutADraftOnlyPlaceholdersAndTheInspectorButtonWork)
{
    QFile blocker(store.directoryPath());  // the store cannot list
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    view();

    EXPECT_TRUE(view().previewPane()->showsPlaceholder());
    EXPECT_EQ(view().previewPane()->placeholder()->title(), "Select a Petal");
    EXPECT_TRUE(inspector()->showsPlaceholder());
    EXPECT_TRUE(topBar()->noPetalTitle()->isVisible());
    EXPECT_EQ(topBar()->noPetalTitle()->text(), "No Petal selected");
    EXPECT_FALSE(topBar()->status()->isVisible());  // no status set yet: no status label
    for (QWidget* button : {static_cast<QWidget*>(topBar()->saveButton()), static_cast<QWidget*>(topBar()->previewTestButton()),
                            static_cast<QWidget*>(topBar()->executeTestButton()),
                            static_cast<QWidget*>(library()->duplicateButton()),
                            static_cast<QWidget*>(library()->deleteButton())})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_FALSE(errorLine().isEmpty());

    click(topBar()->inspectorButton());
    EXPECT_FALSE(inspector()->isVisible());
    click(topBar()->inspectorButton());
    EXPECT_TRUE(inspector()->isVisible());
}

TEST_F(PetalEditorViewTest, LibraryCreateDuplicateRenameAndDeleteWithTheirStatusLines)
{
    settledView();
    EXPECT_EQ(rowTexts(), QStringList({"Global"}));

    click(library()->newButton());
    EXPECT_EQ(statusLine(), "Created New Petal");
    click(library()->newButton());
    EXPECT_EQ(statusLine(), "Created New Petal 2");
    EXPECT_EQ(rowTexts(), QStringList({"Global", "New Petal", "New Petal 2"}));
    EXPECT_EQ(selectedRowText(), "New Petal 2");
    EXPECT_EQ(topBar()->title()->text(), "New Petal 2");

    click(library()->duplicateButton());
    EXPECT_EQ(statusLine(), "Duplicated");
    EXPECT_EQ(selectedRowText(), "New Petal 2 Copy");

    // Rename: a double click on the selected row opens its name field.
    QListWidgetItem* row = library()->list()->currentItem();
    const QRect rect = library()->list()->visualItemRect(row);
    QTest::mouseClick(library()->list()->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(library()->list()->viewport(), Qt::LeftButton, {}, rect.center());
    QLineEdit* field = library()->renameField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "New Petal 2 Copy");
    field->selectAll();
    QTest::keyClicks(field, "Sketches");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(library()->renameField(), nullptr);
    EXPECT_EQ(statusLine(), "Saved");
    EXPECT_EQ(selectedRowText(), "Sketches");
    EXPECT_EQ(store.load(*controller().selectedID()).name, "Sketches");

    // A name another Petal has is refused, and says so under the flower.
    QTest::mouseClick(library()->list()->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(library()->list()->viewport(), Qt::LeftButton, {}, rect.center());
    field = library()->renameField();
    ASSERT_NE(field, nullptr);
    field->selectAll();
    QTest::keyClicks(field, "new petal");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(errorLine(), "Another Petal is already named “new petal”. Choose another name.");
    EXPECT_EQ(selectedRowText(), "Sketches");

    click(library()->deleteButton());
    EXPECT_EQ(statusLine(), "Deleted");
    EXPECT_EQ(rowTexts(), QStringList({"Global", "New Petal", "New Petal 2"}));
    EXPECT_EQ(selectedRowText(), "Global");
}

TEST_F(PetalEditorViewTest, RowMenuAndDeleteKeyActOnTheirRow)
{
    const PetalDefinition work = storePetal("Work");
    settledView();
    ASSERT_EQ(selectedRowText(), "Global");

    QMenu* menu = library()->rowMenu(work.id);
    QStringList items;
    for (QAction* action : menu->actions()) items.append(action->isSeparator() ? "—" : action->text());
    EXPECT_EQ(items, QStringList({"Rename", "Duplicate", "—", "Delete"}));
    menu->actions()[1]->trigger();
    EXPECT_EQ(selectedRowText(), "Work Copy");
    EXPECT_EQ(statusLine(), "Duplicated");

    library()->rowMenu(work.id)->actions()[0]->trigger();
    EXPECT_EQ(selectedRowText(), "Work");
    ASSERT_NE(library()->renameField(), nullptr);
    EXPECT_EQ(library()->renameField()->text(), "Work");

    // Picking another row ends the rename without storing it.
    library()->list()->setCurrentRow(0);
    EXPECT_EQ(library()->renameField(), nullptr);
    EXPECT_EQ(selectedRowText(), "Global");

    // The Delete key removes the selected row, reporting nothing.
    library()->list()->setCurrentRow(2);  // Work Copy
    ASSERT_EQ(selectedRowText(), "Work Copy");
    QTest::keyClick(library()->list(), Qt::Key_Delete);
    EXPECT_EQ(rowTexts(), QStringList({"Global", "Work"}));
    EXPECT_EQ(status(), "Duplicated");  // the last status set: the Delete key sets none
}

TEST_F(PetalEditorViewTest, AClickBelowTheRowsKeepsTheSelection)
{
    storePetal("Work");
    settledView();
    QListWidget* list = library()->list();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, list->viewport()->height() - 5));
    EXPECT_EQ(selectedRowText(), "Global");
    EXPECT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(controller().draft()->name, "Global");
}

TEST_F(PetalEditorViewTest, EqualNamesAreNumberedInTheListUntilTheNextReload)
{
    settledView();
    const PetalDefinition other = storePetal("Global");  // made by another program meanwhile
    hub.postSelectPetalInEditor(other.id);
    EXPECT_EQ(rowTexts(), QStringList({"Global (1)", "Global (2)"}));
    EXPECT_EQ(selectedRowText(), "Global (2)");
}

TEST_F(PetalEditorViewTest, ChangesThatCannotBeWrittenNeverKeepTheUserOnTheirPetal)
{
    const PetalDefinition work = storePetal("Work");
    settledView();
    controller().flower().setName("");  // cannot be written
    scheduler.advance(1);
    QApplication::processEvents();
    EXPECT_EQ(errorLine(), "Petal name is required.");

    library()->list()->setCurrentRow(1);  // the user clicks Work
    QApplication::processEvents();
    EXPECT_EQ(selectedRowText(), "Work");
    EXPECT_EQ(controller().selectedID(), work.id);
    EXPECT_EQ(errorLine(), "");
    QLabel* notice = view().previewPane()->noticeLine();
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), "Your changes to “Global” could not be saved. They are kept in this window until it "
                              "closes: select “Global” to go back to them. Petal name is required.");
    test::renderToPng(view(), QStringLiteral("petal-editor-unsaved-changes-kept"));

    library()->list()->setCurrentRow(0);  // back to Global: its changes are there
    QApplication::processEvents();
    EXPECT_EQ(controller().draft()->name, "");
    EXPECT_FALSE(notice->isVisible());
}

TEST_F(PetalEditorViewTest, AVersionWrittenElsewhereMeanwhileIsNamedUnderTheFlower)
{
    PetalDefinition work = storePetal("Work");
    initialPetal = work.id;
    settledView();
    controller().flower().setDiameter(300);
    work.leaves[0].label = "Elsewhere";  // another program's change, before the autosave
    store.save(work);
    scheduler.advance(1);
    QApplication::processEvents();

    QLabel* notice = view().previewPane()->noticeLine();
    ASSERT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->text().startsWith("“Work” was also changed by another program. Your changes are saved; the "
                                          "other version is kept as Petals/Backups/"));
    EXPECT_TRUE(notice->text().endsWith("-changed-elsewhere.json."));
    EXPECT_LE(notice->width(), view().previewPane()->width()) << "the notice wraps within the preview";
    EXPECT_EQ(statusLine(), "Autosaved");
    test::renderToPng(view(), QStringLiteral("petal-editor-changed-elsewhere"));
}

TEST_F(PetalEditorViewTest, SaveButtonAndCtrlSWriteAtOnce)
{
    settledView();
    const int before = backupCount();
    click(topBar()->saveButton());  // nothing changed: said, and nothing to write
    EXPECT_EQ(backupCount(), before);
    EXPECT_EQ(statusLine(), "Saved");
    EXPECT_EQ(topBar()->status()->text(), "Saved");
    EXPECT_EQ(topBar()->status()->symbol(), "checkmark.circle");

    // An edit waiting for its autosave turns the symbol; Ctrl+S writes it now.
    controller().flower().setDiameter(300);
    EXPECT_EQ(topBar()->status()->symbol(), "arrow.triangle.2.circlepath");
    QApplication::setActiveWindow(&view());
    QTest::keyClick(&view(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(backupCount(), before + 1);
    EXPECT_EQ(store.load(*controller().selectedID()).layout.diameter, 300);
    EXPECT_EQ(topBar()->status()->symbol(), "checkmark.circle");
}

TEST_F(PetalEditorViewTest, TestButtonsHandTheRuntimeTheEditedPetal)
{
    settledView();
    click(topBar()->previewTestButton());
    click(topBar()->executeTestButton());
    ASSERT_EQ(runtime.requests.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const PetalPresentationRequest& r = runtime.requests[i];
        EXPECT_EQ(r.petalID, *controller().selectedID());
        EXPECT_EQ(r.mode, PetalPresentationMode::latched);
        EXPECT_EQ(r.anchor, PetalCursorAnchor::currentCursor);
        EXPECT_TRUE(r.cancelExisting);
        EXPECT_FALSE(r.allowNested);
        EXPECT_EQ(r.executeActions, i == 1);
        EXPECT_FALSE(r.resolveWorkspace);
    }
    EXPECT_EQ(statusLine(), "Opened with execution");

    runtime.failure = "no overlay";
    click(topBar()->previewTestButton());
    EXPECT_EQ(errorLine(), "The test overlay could not be shown: no overlay");
}

// Whatever status shows (a save, an autosave, an opened Petal graph, the
// test overlay), Save, Inspector and both test buttons keep their names at
// the window's default width; at its narrowest (which fits a 1024-pixel
// screen) Inspector and Save may show their symbols, their tool tips saying
// what they do, and both test buttons keep their names. The Petal's name and the status
// under it take the room left, the status cut when it is longer, with its
// whole text as its tool tip; nothing overlaps.
TEST_F(PetalEditorViewTest, TheTopBarButtonsKeepTheirNamesWhateverTheStatusSays)
{
    PetalEditorView& v = settledView();
    ASSERT_EQ(v.width(), 1240);
    const auto captionsAndNoOverlap = [&](const std::string& what, bool narrowest = false) {
        SCOPED_TRACE(what);
        QApplication::processEvents();
        PetalPreviewTopBar* bar = topBar();
        ASSERT_TRUE(bar->title()->isVisible());
        ASSERT_TRUE(bar->status()->isVisible());
        EXPECT_EQ(bar->status()->toolTip(), bar->status()->text()) << "the whole status";
        EXPECT_GE(bar->status()->y(), bar->title()->geometry().bottom()) << "the status under the name";
        int headingRight = std::max(bar->title()->geometry().right(), bar->status()->geometry().right());
        for (ReadableBorderedButton* button : {bar->saveButton(), bar->inspectorButton(), bar->previewTestButton(),
                                               bar->executeTestButton()}) {
            SCOPED_TRACE(button->text().toStdString());
            if (narrowest && (button == bar->saveButton() || button == bar->inspectorButton())) {
                if (button->isSymbolOnly()) {
                    EXPECT_FALSE(button->toolTip().isEmpty()) << "its tool tip says what it does";
                }
            } else {
                EXPECT_FALSE(button->isSymbolOnly());
            }
            EXPECT_GE(button->width(), button->sizeHint().width());
            EXPECT_GT(button->x(), headingRight) << "no overlap";
            EXPECT_LE(button->geometry().right(), bar->width());
            headingRight = button->geometry().right();
        }
    };
    click(library()->newButton());
    ASSERT_EQ(topBar()->title()->text(), "New Petal");
    ASSERT_EQ(topBar()->status()->text(), "Created New Petal");
    captionsAndNoOverlap("after New");
    EXPECT_GE(topBar()->title()->width(), topBar()->title()->sizeHint().width()) << "the name whole";
    EXPECT_GE(topBar()->status()->width(), topBar()->status()->sizeHint().width()) << "a short status whole";
    test::renderToPng(*topBar(), QStringLiteral("petal-editor-top-bar"));
    click(topBar()->saveButton());
    ASSERT_EQ(topBar()->status()->text(), "Saved");
    captionsAndNoOverlap("after Save");
    controller().setStatus("Autosaved");
    captionsAndNoOverlap("after an autosave");
    controller().setStatus("Opened Petal Graph");
    captionsAndNoOverlap("after opening a Petal graph");
    click(topBar()->previewTestButton());
    ASSERT_EQ(topBar()->status()->text(), "Opened test overlay");
    captionsAndNoOverlap("after Preview Test");
    click(topBar()->executeTestButton());
    ASSERT_EQ(topBar()->status()->text(), "Opened with execution");
    captionsAndNoOverlap("after Test + Execute");
    test::renderToPng(*topBar(), QStringLiteral("petal-editor-top-bar-test-overlay"));

    // At the window's narrowest a long status is cut, and the buttons stay whole.
    v.resize(PetalEditorView::minimumWidth, v.height());
    QApplication::processEvents();
    ASSERT_EQ(v.width(), PetalEditorView::minimumWidth);
    controller().setStatus("Could not keep a copy of the unreadable graph: the disk is full");
    captionsAndNoOverlap("a long status at the narrowest", true);
    EXPECT_LT(topBar()->status()->width(), topBar()->status()->sizeHint().width()) << "cut";
    test::renderToPng(*topBar(), QStringLiteral("petal-editor-top-bar-narrowest"));

    // Without the inspector the column has room for everything.
    v.resize(1240, v.height());
    click(topBar()->inspectorButton());
    captionsAndNoOverlap("without the inspector");
    EXPECT_EQ(topBar()->previewTestButton()->toolTip(), "");
}

// A column too narrow for the buttons' names beside a short name turns them
// to their symbols, Inspector and Save first, their names becoming tool
// tips; with room again they take their names back.
TEST_F(PetalEditorViewTest, ATopBarTooNarrowForTheButtonsNamesShowsTheirSymbols)
{
    settledView();
    QWidget column;  // as narrow as a splitter may make the preview column
    column.resize(800, 60);
    auto* bar = new PetalPreviewTopBar(controller(), &column);
    column.show();
    const auto widthAndWait = [&](int width) {
        bar->setGeometry(0, 0, width, 50);
        QApplication::processEvents();
    };
    widthAndWait(360);
    EXPECT_TRUE(bar->inspectorButton()->isSymbolOnly());
    EXPECT_TRUE(bar->saveButton()->isSymbolOnly());
    EXPECT_FALSE(bar->executeTestButton()->isSymbolOnly()) << "the test buttons keep their names longest";
    EXPECT_EQ(bar->inspectorButton()->toolTip(), "Show or hide the inspector");
    EXPECT_EQ(bar->saveButton()->toolTip(), "Save this Petal now (Ctrl+S)");
    widthAndWait(160);
    EXPECT_TRUE(bar->executeTestButton()->isSymbolOnly());
    EXPECT_EQ(bar->executeTestButton()->toolTip(), "Test + Execute") << "its name as its tool tip";
    widthAndWait(700);
    for (ReadableBorderedButton* button :
         {bar->saveButton(), bar->inspectorButton(), bar->previewTestButton(), bar->executeTestButton()})
        EXPECT_FALSE(button->isSymbolOnly()) << button->text().toStdString();
    EXPECT_EQ(bar->executeTestButton()->toolTip(), "") << "its name is on it again";
}

TEST_F(PetalEditorViewTest, PreviewClickShowsTheSelectedLeafPage)
{
    settledView();
    EXPECT_EQ(inspector()->pagePicker()->currentIndex(), 0);
    EXPECT_TRUE(inspector()->flowerPage()->isVisible());

    controller().hoverLeaf(2);
    EXPECT_EQ(inspector()->pagePicker()->currentIndex(), 0);  // hovering changes no page
    controller().clickLeaf(2);
    EXPECT_EQ(inspector()->pagePicker()->currentIndex(), 1);
    EXPECT_FALSE(inspector()->flowerPage()->isVisible());
    ASSERT_NE(inspector()->leafPage(), nullptr);
    EXPECT_TRUE(inspector()->leafPage()->isVisible());
    auto* leafLabel = inspector()->leafPage()->findChild<QLineEdit*>("Label");
    ASSERT_NE(leafLabel, nullptr);
    EXPECT_EQ(leafLabel->text().toStdString(), controller().draft()->orderedLeaves()[2].label);

    // The switch goes back; picking a Petal shows the flower page too.
    QTest::mouseClick(inspector()->pagePicker(), Qt::LeftButton, {},
                      inspector()->pagePicker()->segmentRect(0).center());
    EXPECT_EQ(controller().inspectorContext(), PetalInspectorContext::flower);
    EXPECT_TRUE(inspector()->flowerPage()->isVisible());

    // With every leaf disabled the leaf page gives way to the hint.
    PetalDefinition dark = *controller().draft();
    for (PetalLeaf& leaf : dark.leaves) leaf.enabled = false;
    controller().setDraft(dark);
    controller().setSelectedLeafID(std::nullopt);
    QTest::mouseClick(inspector()->pagePicker(), Qt::LeftButton, {},
                      inspector()->pagePicker()->segmentRect(1).center());
    EXPECT_TRUE(inspector()->leafHint()->isVisible());
    EXPECT_EQ(inspector()->leafHint()->text(), "Click a leaf in the preview to edit its module and actions.");
    EXPECT_FALSE(inspector()->leafPage()->isVisible());
}

TEST_F(PetalEditorViewTest, PointerOnThePreviewRoutesToTheHighlightAndTheSelectedLeafPage)
{
    PetalDefinition petal = PetalDefinition::empty("Four", 4);
    std::vector<PetalEntry> entries;
    for (const char* name : {"One", "Two", "Three"})
        entries.push_back(PetalEntry{.name = name, .target = OutputType::TypeText{name, 0}});
    petal.leaves[1].module = PetalModule::collection(PetalModule::Kind::actionCollection, entries);
    store.save(petal);
    initialPetal = petal.id;
    settledView();

    auto* flower = qobject_cast<PetalRuntimeView*>(view().previewPane()->flower());
    ASSERT_NE(flower, nullptr);
    EXPECT_TRUE(flower->content().interactive);
    EXPECT_TRUE(flower->content().showBackdrop);
    EXPECT_EQ(flower->content().definition, *controller().draft());
    EXPECT_EQ(flower->content().centerLabel, "Four");
    EXPECT_EQ(flower->content().subtitle, "Click a leaf");

    // A point well inside leaf 1 and the flower's centre.
    const PetalFlowerGeometry geometry = flower->flowerGeometry();
    QPointF onLeaf;
    for (const PetalLeafPlacement& placement : geometry.placements) {
        if (placement.leafIndex != 1) continue;
        const double a = placement.midDegrees() * M_PI / 180;
        const double r = 0.36 * geometry.diameter;
        onLeaf = geometry.center + QPointF(std::sin(a) * r, -std::cos(a) * r);
    }
    const auto send = [flower](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, flower->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(flower, &event);
    };

    send(QEvent::MouseMove, onLeaf, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(controller().previewSelection(), PetalSelectionSnapshot({1, 0, false, std::nullopt}));
    EXPECT_EQ(flower->content().centerLabel, "One");
    EXPECT_EQ(flower->content().subtitle, "1 of 3");
    EXPECT_EQ(controller().inspectorContext(), PetalInspectorContext::flower);  // hovering picks nothing

    // Into the centre: the texts of the last leaf stay, only the flag changes.
    send(QEvent::MouseMove, geometry.center, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(controller().previewSelection(), PetalSelectionSnapshot({1, 0, true, std::nullopt}));
    EXPECT_EQ(flower->content().centerLabel, "One");

    send(QEvent::MouseButtonPress, onLeaf, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, onLeaf, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(controller().inspectorContext(), PetalInspectorContext::leaf);
    EXPECT_EQ(controller().selectedLeafID(), petal.leaves[1].id);
    EXPECT_EQ(controller().selectedEntryID(), entries[0].id);
    EXPECT_EQ(inspector()->pagePicker()->currentIndex(), 1);
    ASSERT_TRUE(inspector()->leafPage()->isVisible());
    EXPECT_EQ(inspector()->leafPage()->findChild<QLineEdit*>("Label")->text().toStdString(), petal.leaves[1].label);

    // The preview follows every edit at once, before it is saved.
    controller().flower().setLeafCount(2);
    EXPECT_EQ(flower->content().definition.leaves.size(), 2u);
    test::renderToPng(view(), QStringLiteral("petal-editor-leaf-picked"));
}

TEST_F(PetalEditorViewTest, FlowerPageSectionsComeInTheirSlotOrder)
{
    view();
    QStringList names;
    for (QWidget* section : inspector()->flowerPage()->sections()) names.append(section->objectName());
    EXPECT_EQ(names, QStringList({"Identity", "Look", "Size & scroll", "App Workspaces"}));

    // A later section of a slot comes after the ones already there.
    auto* more = new QWidget;
    more->setObjectName("More looks");
    inspector()->flowerPage()->addSection(PetalFlowerPage::look, more);
    names.clear();
    for (QWidget* section : inspector()->flowerPage()->sections()) names.append(section->objectName());
    EXPECT_EQ(names, QStringList({"Identity", "Look", "More looks", "Size & scroll", "App Workspaces"}));
}

TEST_F(PetalEditorViewTest, TypingTheNameEditsTheDraftWithoutResettingTheField)
{
    settledView();
    QLineEdit* name = identity()->nameField();
    focus(name);
    name->selectAll();
    QTest::keyClicks(name, "Desk ");  // stored as typed, trailing space kept
    EXPECT_EQ(controller().draft()->name, "Desk ");
    EXPECT_EQ(name->text(), "Desk ");
    EXPECT_EQ(name->cursorPosition(), 5);
    EXPECT_TRUE(name->hasFocus());
    EXPECT_EQ(topBar()->title()->text(), "Desk ");
    scheduler.advance(1);
    EXPECT_EQ(store.load(*controller().selectedID()).name, "Desk ");
}

TEST_F(PetalEditorViewTest, LeafCountInEvenAndCustomLayouts)
{
    settledView();
    QComboBox* leaves = identity()->leavesPicker();
    EXPECT_EQ(leaves->currentText(), "6");
    choose(leaves, 7);  // 8 leaves
    ASSERT_EQ(controller().draft()->leaves.size(), 8u);
    EXPECT_EQ(controller().draft()->leaves[7].label, "Leaf 8");
    EXPECT_FALSE(controller().draft()->leaves[7].bearingDegrees.has_value());

    // Custom layout: the picker shows "Petal width" in place of "Rotation".
    SegmentedPicker* layout = sizeSection()->layoutPicker();
    QTest::mouseClick(layout, Qt::LeftButton, {}, layout->segmentRect(1).center());
    EXPECT_EQ(controller().draft()->appearance.layoutMode, PetalLayoutMode::custom);
    EXPECT_TRUE(sizeSection()->petalWidthRow()->isVisible());
    EXPECT_FALSE(sizeSection()->rotationRow()->isVisible());
    EXPECT_EQ(sizeSection()->explanation()->text(), "Custom: aim each leaf with compass / bearing (e.g. N · E · W).");
    ASSERT_TRUE(controller().draft()->leaves[7].bearingDegrees.has_value());
    EXPECT_DOUBLE_EQ(*controller().draft()->leaves[1].bearingDegrees, 45);

    choose(leaves, 8);  // 9 leaves: the new one spread for nine
    EXPECT_DOUBLE_EQ(*controller().draft()->leaves[8].bearingDegrees, 8 * 40);
    choose(leaves, 2);  // 3 leaves
    EXPECT_EQ(controller().draft()->leaves.size(), 3u);
    EXPECT_EQ(controller().selectedLeafID(), controller().draft()->orderedLeaves().front().id);
    scheduler.advance(1);
    EXPECT_EQ(store.load(*controller().selectedID()).leaves.size(), 3u);
}

TEST_F(PetalEditorViewTest, SizeCenterHoleAndScrollSliders)
{
    settledView();
    PetalSizeSection* section = sizeSection();
    EXPECT_EQ(section->sizeRow()->valueText(), "280");
    EXPECT_EQ(section->scrollRow()->valueText(), "High");
    EXPECT_EQ(section->scrollRow()->slider()->value(), 750);

    // The slider moves in thousandths of its range.
    drag(section->sizeRow(), 350, 200, 480);
    EXPECT_NEAR(controller().draft()->layout.diameter, 350, 0.28);
    EXPECT_EQ(section->sizeRow()->valueText(), "350");

    drag(section->centerHoleRow(), 40, 16, 140);
    EXPECT_NEAR(controller().draft()->layout.deadZoneDiameter, 40, 0.2);
    EXPECT_NEAR(controller().draft()->layout.selectionStartRadius, 28, 0.2);
    drag(section->centerHoleRow(), 140, 16, 140);
    EXPECT_NEAR(controller().draft()->layout.selectionStartRadius, 28, 0.2);  // never raised

    drag(section->scrollRow(), 0.25, 0, 1);
    EXPECT_DOUBLE_EQ(controller().draft()->interaction.scrollDeltaThreshold, 46);
    EXPECT_EQ(controller().draft()->interaction.scrollMinIntervalMs, 193);
    EXPECT_EQ(section->scrollRow()->valueText(), "Low");

    // The rotation's right end stores 0.
    drag(section->rotationRow(), 360, 0, 360);
    EXPECT_EQ(controller().draft()->appearance.rotationDegrees, 0);
    EXPECT_EQ(section->rotationRow()->valueText(), "0°");

    // A stored value beyond the range is shown as it is, the slider at its end.
    PetalDefinition wide = *controller().draft();
    wide.layout.diameter = 600.7;
    controller().setDraft(wide);
    EXPECT_EQ(section->sizeRow()->valueText(), "600");
    EXPECT_EQ(section->sizeRow()->slider()->value(), LookSliderRow::steps);
    EXPECT_DOUBLE_EQ(controller().draft()->layout.diameter, 600.7);  // nothing written until moved
}

TEST_F(PetalEditorViewTest, WheelOverAnUnfocusedSliderLeavesTheValueAlone)
{
    settledView();
    QSlider* slider = sizeSection()->sizeRow()->slider();
    const PetalDefinition before = *controller().draft();
    QWheelEvent wheel(QPointF(5, 5), slider->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(slider, &wheel);
    EXPECT_EQ(*controller().draft(), before);
}

TEST_F(PetalEditorViewTest, TheWheelOverUnfocusedControlsScrollsThePagesAndWritesNothing)
{
    storePetal("Work");
    workspace.running = {{"org.gnome.Terminal", "Terminal", 10, 1}};
    settledView();
    // The flower page with a workspace binding, whose "Shows Petal" is a menu too.
    QTest::mouseClick(view().findChild<PetalWorkspacesSection*>()->disclosure()->header(), Qt::LeftButton);
    click(bindingsEditor()->addButton());
    scheduler.advance(1);
    QApplication::processEvents();
    const Uuid id = *controller().selectedID();
    const PetalDefinition before = *controller().draft();
    const PetalDefinition stored = store.load(id);
    const int backups = backupCount();

    const test::WheelRound flower = test::wheelOverEveryValueControl(inspector());
    EXPECT_GE(flower.controls, 4);  // the page switch, Leaves, Shows Petal, the look sliders...
    EXPECT_GT(flower.scrolled, 0);
    for (int leaf = 0; leaf < 2; ++leaf) {
        controller().clickLeaf(leaf);
        QApplication::processEvents();
        ASSERT_TRUE(inspector()->leafPage()->isVisible());
        const test::WheelRound page = test::wheelOverEveryValueControl(inspector());
        EXPECT_GE(page.controls, 3) << "leaf " << leaf;  // the page switch, Module, Target...
    }
    scheduler.advance(1);
    EXPECT_EQ(*controller().draft(), before);
    EXPECT_FALSE(controller().isDirty());
    EXPECT_EQ(store.load(id), stored);
    EXPECT_EQ(backupCount(), backups);
}

TEST_F(PetalEditorViewTest, AddingEditingAndDeletingAWorkspaceBinding)
{
    const test::FixedStartingApplications desktop;  // new bindings name its file manager
    storePetal("Work");
    workspace.running = {{"org.gnome.Terminal", "Terminal", 10, 1}, {"firefox", "Firefox", 11, 2}};
    settledView();
    auto* workspaces = view().findChild<PetalWorkspacesSection*>();
    ASSERT_NE(workspaces, nullptr);
    EXPECT_FALSE(workspaces->disclosure()->isExpanded());
    QTest::mouseClick(workspaces->disclosure()->header(), Qt::LeftButton);
    EXPECT_TRUE(bindingsEditor()->isVisible());

    click(bindingsEditor()->addButton());
    click(bindingsEditor()->addButton());
    ASSERT_EQ(bindingsEditor()->rows().size(), 2);
    PetalAppBindingRow* row = bindingsEditor()->rows()[1];
    EXPECT_EQ(row->title()->text(), "Files");
    EXPECT_EQ(row->petalPicker()->currentText(), "Work");  // the first other Petal

    // Choosing a running application fills both fields of that row only.
    QComboBox* apps = row->appPicker()->menu();
    ASSERT_EQ(apps->count(), 3);
    EXPECT_EQ(apps->itemText(0), "Manual…");
    EXPECT_EQ(apps->itemText(1), "Firefox (firefox)");
    choose(apps, 2);
    const PetalAppBinding edited = controller().draft()->appBindings[1];
    EXPECT_EQ(edited.bundleIdentifier, "org.gnome.Terminal");
    EXPECT_EQ(edited.appName, "Terminal");
    EXPECT_EQ(row->title()->text(), "Terminal");
    EXPECT_EQ(controller().draft()->appBindings[0].appName, "Files");
    EXPECT_EQ(bindingsEditor()->rows()[1], row);  // the row was kept, not rebuilt

    // Typing: an empty name shows the id as the title.
    QLineEdit* name = row->appPicker()->nameField();
    focus(name);
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_EQ(row->title()->text(), "org.gnome.Terminal");
    EXPECT_TRUE(name->hasFocus());

    // "Shows Petal" lists every Petal, the edited one too.
    QComboBox* petals = row->petalPicker();
    QStringList offered;
    for (int i = 0; i < petals->count(); ++i) offered.append(petals->itemText(i));
    EXPECT_EQ(offered, QStringList({"Global", "Work"}));
    choose(petals, 0);
    EXPECT_EQ(controller().draft()->appBindings[1].petalID, controller().draft()->id);

    // Deleting the first keeps the second in its place.
    const Uuid kept = controller().draft()->appBindings[1].id;
    click(bindingsEditor()->rows()[0]->deleteButton());
    QApplication::processEvents();
    ASSERT_EQ(bindingsEditor()->rows().size(), 1);
    ASSERT_EQ(controller().draft()->appBindings.size(), 1u);
    EXPECT_EQ(controller().draft()->appBindings[0].id, kept);

    scheduler.advance(1);
    EXPECT_EQ(store.load(*controller().selectedID()).appBindings, controller().draft()->appBindings);
}

TEST_F(PetalEditorViewTest, ABindingWithoutADefaultFileManagerAsksForARunningApplication)
{
    const test::FixedStartingApplications none(StartingApplications{});
    storePetal("Work");
    workspace.running = {{"org.gnome.Terminal", "Terminal", 10, 1}};
    settledView();
    auto* workspaces = view().findChild<PetalWorkspacesSection*>();
    ASSERT_NE(workspaces, nullptr);
    QTest::mouseClick(workspaces->disclosure()->header(), Qt::LeftButton);
    click(bindingsEditor()->addButton());
    ASSERT_EQ(bindingsEditor()->rows().size(), 1);
    PetalAppBindingRow* row = bindingsEditor()->rows()[0];
    EXPECT_EQ(controller().draft()->appBindings[0].bundleIdentifier, "");
    QComboBox* apps = row->appPicker()->menu();
    ASSERT_EQ(apps->count(), 2);
    EXPECT_EQ(apps->itemText(0), QString::fromUtf8(RunningAppPicker::choosePrompt));
    EXPECT_EQ(apps->currentIndex(), 0);
    EXPECT_EQ(row->appPicker()->bundleField()->placeholderText(), "Application ID");
    choose(apps, 1);
    EXPECT_EQ(controller().draft()->appBindings[0].bundleIdentifier, "org.gnome.Terminal");
    EXPECT_EQ(apps->itemText(0), "Manual…");
}

TEST_F(PetalEditorViewTest, EnsureGlobalWorkspaceButton)
{
    const PetalDefinition work = storePetal("Work");
    initialPetal = work.id;
    settledView();
    store.remove(store.petalNamed("Global")->id);
    auto* workspaces = view().findChild<PetalWorkspacesSection*>();
    workspaces->disclosure()->setExpanded(true);
    click(workspaces->ensureGlobalButton());
    EXPECT_EQ(statusLine(), "Global ready");
    EXPECT_EQ(rowTexts(), QStringList({"Global", "Work"}));
    EXPECT_EQ(selectedRowText(), "Work");
}

TEST_F(PetalEditorViewTest, ClosingTheWindowWritesTheDraft)
{
    settledView();
    controller().flower().setName("Closing time");
    view().close();
    EXPECT_EQ(store.load(*controller().selectedID()).name, "Closing time");
    EXPECT_EQ(status(), "Closed — saved");
}

}  // namespace
