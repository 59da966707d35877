#include "UI/Toolbar/PresetBrowserView.h"

#include "Core/ActionDefinition.h"
#include "Infrastructure/UpdateChecker.h"
#include "Support/LabelContrast.h"
#include "Support/PictureColours.h"
#include "UI/Main/ContentView.h"
#include "UI/Main/SaveToastView.h"
#include "UI/Main/WindowPicture.h"
#include "UI/Toolbar/SymbolLabel.h"
#include "Core/TriggerDefinition.h"
#include "Support/RenderToPng.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/ContentUnavailableView.h"
#include "UI/Settings/LineLimitedLabel.h"
#include "UI/Settings/MenuPickerButton.h"
#include "UI/Toolbar/GraphPresetRow.h"
#include "UI/Toolbar/MainToolbar.h"
#include "UI/Toolbar/MetricTile.h"
#include "UI/Toolbar/PopoverFrame.h"
#include "UI/Toolbar/PresetConfirmation.h"
#include "UI/Toolbar/PresetDates.h"
#include "UI/Toolbar/PresetDetailPane.h"
#include "UI/Toolbar/PresetFixture.h"
#include "UI/Toolbar/PresetListModel.h"
#include "UI/Toolbar/SaveGraphPresetDialog.h"
#include "UI/Toolbar/ToolbarButton.h"
#include "UI/Theme/ThemeManager.h"
#include "Support/WaitFor.h"
#include "Support/WheelOver.h"
#include "UI/WheelGuard.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>

#include <gmock/gmock.h>

using namespace vantrel;
using testing::ElementsAre;

namespace {

class PresetBrowserViewTest : public test::PresetFixture {
protected:
    PresetBrowserView& browser()
    {
        if (!view) {
            view = std::make_unique<PresetBrowserView>(*engine);
            view->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get(), test::eventDeadlineMilliseconds));
        }
        return *view;
    }

    std::vector<std::string> rows()
    {
        std::vector<std::string> out;
        for (int i = 0; i < browser().listModel()->rowCount(); ++i)
            out.push_back(browser().listModel()->rowAt(i).preset.name.toStdString());
        return out;
    }
    QModelIndex rowIndex(const QString& name)
    {
        PresetListModel* model = browser().listModel();
        for (int i = 0; i < model->rowCount(); ++i)
            if (model->rowAt(i).preset.name == name) return model->index(i);
        ADD_FAILURE() << "no row " << name.toStdString();
        return {};
    }
    // Where the list shows the row, once it has laid its rows out.
    QPoint rowCentre(const QString& name)
    {
        QListView* list = browser().list();
        const QModelIndex index = rowIndex(name);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !list->visualRect(index).isEmpty(); }, test::eventDeadlineMilliseconds));
        return list->visualRect(index).center();
    }
    void clickRow(const QString& name)
    {
        QListView* list = browser().list();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(name));
    }
    QAction* menuAction(QMenu* menu, const QString& text)
    {
        for (QAction* a : menu->actions())
            if (a->text() == text) return a;
        ADD_FAILURE() << "no menu item " << text.toStdString();
        return nullptr;
    }
    void typeName(SaveGraphPresetDialog* dialog, const QString& name)
    {
        dialog->nameField()->selectAll();
        QTest::keyClicks(dialog->nameField(), name);
    }

    // Saves the current graph from the browser's sheet under a name far too
    // long for the report line.
    static QString longName() { return QStringLiteral("Late show with the long name ").repeated(5).trimmed(); }
    void saveUnderALongName(PresetBrowserView& into)
    {
        QTest::mouseClick(into.headerButton("Save Current Graph"), Qt::LeftButton);
        ASSERT_NE(into.saveDialog(), nullptr);
        typeName(into.saveDialog(), longName());
        QTest::keyClick(into.saveDialog()->nameField(), Qt::Key_Return);
        ASSERT_EQ(into.saveDialog(), nullptr);
        ASSERT_EQ(into.messageText(), "Saved " + longName());
    }

    WheelGuard wheelGuard;  // as the application has it
    std::unique_ptr<PresetBrowserView> view;
};

}  // namespace

TEST_F(PresetBrowserViewTest, TheToolbarPopoverSavesANewPresetAndOpensAnother)
{
    writePreset("Other.json", graph("Other graph", 3));
    engine->setGraph(graph("Mine", 1));
    CanvasState canvas;
    MainToolbar toolbar(*engine, canvas);
    toolbar.setPresetBrowserFactory([this](QWidget* parent) -> QWidget* { return new PresetBrowserView(*engine, parent); });
    toolbar.resize(1280, toolbar.sizeHint().height());
    toolbar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&toolbar, test::eventDeadlineMilliseconds));

    QTest::mouseClick(toolbar.button("Graph Presets"), Qt::LeftButton);
    ASSERT_TRUE(toolbar.isPresetBrowserShown());
    auto* shown = toolbar.presetBrowser()->findChild<PresetBrowserView*>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->size(), QSize(680, 480));
    EXPECT_EQ(shown->listModel()->rowCount(), 1);

    // Save the current graph as a new preset.
    QTest::mouseClick(shown->headerButton("Save Current Graph"), Qt::LeftButton);
    SaveGraphPresetDialog* dialog = shown->saveDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->name(), "Mine");
    dialog->nameField()->selectAll();
    QTest::keyClicks(dialog->nameField(), "My Set");
    QTest::keyClick(dialog->nameField(), Qt::Key_Return);
    EXPECT_EQ(shown->saveDialog(), nullptr);
    EXPECT_TRUE(QFileInfo::exists(presetFile("My Set.json")));
    EXPECT_EQ(shown->messageText(), "Saved My Set");
    EXPECT_TRUE(shown->detailPane()->showsActive());
    EXPECT_EQ(shown->detailPane()->titleText(), "My Set");

    // Open the other preset with a double click: the graph is replaced and the popover closes.
    QListView* list = shown->list();
    const PresetListModel* model = shown->listModel();
    const int other = model->rowOf(GraphPresetInfo::standardized(presetFile("Other.json")));
    ASSERT_GE(other, 0);
    // The list lays its rows out once events run, as it would between two clicks.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list->visualRect(model->index(other)).isEmpty(); }, test::eventDeadlineMilliseconds));
    const QPoint at = list->visualRect(model->index(other)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(engine->graph().name, "Other graph");
    EXPECT_EQ(engine->graph().nodes.size(), 3u);
    EXPECT_EQ(engine->activePresetPath(), presetFile("Other.json"));
    EXPECT_EQ(remembered(), presetFile("Other.json"));
    EXPECT_TRUE(QTest::qWaitFor([&toolbar] { return !toolbar.isPresetBrowserShown(); }, test::eventDeadlineMilliseconds));

    // Opening again makes a new browser: no report yet, the active preset selected.
    toolbar.togglePresetBrowser();
    ASSERT_TRUE(toolbar.isPresetBrowserShown());
    auto* again = toolbar.presetBrowser()->findChild<PresetBrowserView*>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->messageText(), "");
    EXPECT_EQ(again->detailPane()->titleText(), "Other");
    EXPECT_EQ(again->listModel()->rowCount(), 2);
}

TEST_F(PresetBrowserViewTest, AnEmptyFolderInvitesToSaveTheFirstPreset)
{
    engine->setGraph(graph("Live Rig"));
    EXPECT_TRUE(browser().showsEmptyState());
    EXPECT_EQ(browser().emptyState()->title(), "No Graph Presets");
    EXPECT_EQ(browser().emptyState()->description(), "Save the current graph to create your first preset.");
    EXPECT_EQ(browser().messageText(), "");
    test::renderToPng(browser(), "preset-browser-empty");

    // The empty state's button opens the dialog with the field as it was...
    auto* save = browser().emptyState()->findChild<QAbstractButton*>();
    ASSERT_NE(save, nullptr);
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_NE(browser().saveDialog(), nullptr);
    EXPECT_EQ(browser().saveDialog()->title(), "Save Current Graph");
    EXPECT_EQ(browser().saveDialog()->name(), "");
    QTest::keyClicks(browser().saveDialog()->nameField(), "Draft");
    QTest::mouseClick(browser().saveDialog()->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(browser().saveDialog(), nullptr);
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(browser().saveDialog()->name(), "Draft");

    // ...the header's button (under the sheet until it closes) proposes the
    // graph's name.
    QTest::mouseClick(browser().saveDialog()->cancelButton(), Qt::LeftButton);
    QTest::mouseClick(browser().headerButton("Save Current Graph"), Qt::LeftButton);
    EXPECT_EQ(browser().saveDialog()->name(), "Live Rig");
    QTest::keyClick(browser().saveDialog()->nameField(), Qt::Key_Return);
    EXPECT_FALSE(browser().showsEmptyState());
    EXPECT_THAT(rows(), ElementsAre("Live Rig"));
}

TEST_F(PresetBrowserViewTest, ABlankNameCannotBeHandedIn)
{
    QTest::mouseClick(browser().headerButton("Save Current Graph"), Qt::LeftButton);
    SaveGraphPresetDialog* dialog = browser().saveDialog();
    ASSERT_NE(dialog, nullptr);
    typeName(dialog, "   ");
    EXPECT_FALSE(dialog->actionButton()->isEnabled());
    QTest::keyClick(dialog->nameField(), Qt::Key_Return);
    EXPECT_EQ(browser().saveDialog(), dialog);
    EXPECT_EQ(browser().messageText(), "");
    EXPECT_TRUE(QDir(presets()).isEmpty());
    typeName(dialog, " x ");
    EXPECT_TRUE(dialog->actionButton()->isEnabled());

    // A name that is not one plain file name is refused in the report line;
    // the dialog stays for another try.
    typeName(dialog, "../outside");
    QTest::mouseClick(dialog->actionButton(), Qt::LeftButton);
    EXPECT_EQ(browser().saveDialog(), dialog);
    EXPECT_EQ(browser().messageText(), "A preset name cannot start with \".\".");
    test::renderToPng(browser(), "preset-browser-save-refused");
    EXPECT_TRUE(QDir(presets()).isEmpty());

    // Escape closes the sheet, not the browser.
    QTest::keyClick(dialog->nameField(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([this] { return browser().saveDialog() == nullptr; }, test::eventDeadlineMilliseconds));
    EXPECT_TRUE(browser().isVisible());
}

TEST_F(PresetBrowserViewTest, TheDetailPaneSummarisesTheSelectedPreset)
{
    const QDateTime now = QDateTime::currentDateTime();
    Graph rig = graph("Live Rig", 2);
    rig.connections.emplace_back(rig.nodes[0].id, rig.nodes[1].id);
    setModified(writePreset("Set A.json", rig), now);
    const QString same = writePreset("Same.json", graph("Same"));
    setModified(same, now.addDays(-1));
    ASSERT_TRUE(engine->loadFlow(same, false));

    EXPECT_THAT(rows(), ElementsAre("Set A", "Same"));
    EXPECT_EQ(browser().detailPane()->titleText(), "Same");  // the active preset is selected
    EXPECT_EQ(browser().detailPane()->graphNameText(), "");
    EXPECT_TRUE(browser().detailPane()->showsActive());
    EXPECT_TRUE(browser().listModel()->rowAt(1).active);
    EXPECT_FALSE(browser().listModel()->rowAt(0).active);

    clickRow("Set A");
    PresetDetailPane* detail = browser().detailPane();
    EXPECT_EQ(detail->titleText(), "Set A");
    EXPECT_EQ(detail->graphNameText(), "Live Rig");
    EXPECT_FALSE(detail->showsActive());
    EXPECT_EQ(detail->tile("Nodes")->value(), "2");
    EXPECT_EQ(detail->tile("Connections")->value(), "1");
    EXPECT_EQ(detail->tile("Triggers")->value(), "0");
    EXPECT_EQ(detail->tile("Actions")->value(), "0");
    EXPECT_EQ(detail->fileText(), "Set A.json");
    EXPECT_EQ(detail->dateText(), PresetDates::dateAndTime(QFileInfo(presetFile("Set A.json")).lastModified()));
    EXPECT_EQ(GraphPresetRow::figures(browser().listModel()->rowAt(0).preset), "2 nodes · 1 connection");
}

// Each figure's noun follows its count: "1" over "Action", "2" over "Actions".
TEST_F(PresetBrowserViewTest, TheSummaryTilesSayOneActionAndTwoActions)
{
    Graph one("One of each");
    one.nodes.emplace_back(TriggerDefinition{MidiDescriptor{0, 0x90, 60}, "Note", std::nullopt}, Point{0, 0});
    one.nodes.emplace_back(ActionDefinition{OutputType::Key{KeyCombo{38, 0}}, "Key", {}}, Point{200, 0});
    one.connections.emplace_back(one.nodes[0].id, one.nodes[1].id);
    Graph two = one;
    two.name = "Two of each";
    two.nodes.emplace_back(TriggerDefinition{MidiDescriptor{0, 0x90, 62}, "Note", std::nullopt}, Point{0, 150});
    two.nodes.emplace_back(ActionDefinition{OutputType::Key{KeyCombo{40, 0}}, "Key", {}}, Point{200, 150});
    two.connections.emplace_back(two.nodes[2].id, two.nodes[3].id);
    writePreset("One.json", one);
    writePreset("Two.json", two);
    browser();
    const struct {
        const char* row;
        const char* value;
        QStringList nouns;
        const char* picture;
    } cases[] = {
        {"One", "1", {"Nodes", "Connection", "Trigger", "Action"}, "preset-browser-one-action"},
        {"Two", "2", {"Nodes", "Connections", "Triggers", "Actions"}, "preset-browser-two-actions"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        clickRow(c.row);
        PresetDetailPane* detail = browser().detailPane();
        ASSERT_EQ(detail->titleText(), c.row);
        QStringList nouns;
        for (const char* plural : {"Nodes", "Connections", "Triggers", "Actions"}) {
            MetricTile* tile = detail->tile(QString::fromLatin1(plural));
            ASSERT_NE(tile, nullptr) << plural;
            nouns << tile->title();
        }
        EXPECT_EQ(nouns, c.nouns);
        EXPECT_EQ(detail->tile("Actions")->value(), c.value);
        test::renderToPng(browser(), QString::fromLatin1(c.picture));
    }
}

TEST_F(PresetBrowserViewTest, ASearchWithoutMatchesSaysSoInBothPanes)
{
    writePreset("Drums.json", graph("Drums"));
    writePreset("Keys.json", graph("Keys"));
    browser();
    QTest::keyClicks(browser().searchField(), "dru");
    EXPECT_THAT(rows(), ElementsAre("Drums"));
    QTest::keyClicks(browser().searchField(), "mmm");
    EXPECT_TRUE(browser().showsNoMatches());
    EXPECT_EQ(browser().noMatches()->title(), "No Matching Graphs");
    EXPECT_EQ(browser().noMatches()->description(), "Try a different search.");
    EXPECT_FALSE(browser().detailPane()->showsPreset());
    EXPECT_EQ(browser().detailPane()->placeholder()->title(), "Select a Graph Preset");
    browser().searchField()->clear();
    EXPECT_FALSE(browser().showsNoMatches());
    EXPECT_TRUE(browser().detailPane()->showsPreset());
}

TEST_F(PresetBrowserViewTest, TheWheelOverItsMenusChangesNoOrderAndNoPreset)
{
    const std::vector<std::string> before = rows();
    const Graph graph = engine->graph();
    const test::WheelRound round = test::wheelOverEveryValueControl(&browser());
    EXPECT_GE(round.controls, 1);  // the sort menu
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(engine->graph(), graph);
}

TEST_F(PresetBrowserViewTest, TheSortMenuOffersBothOrders)
{
    const QDateTime now = QDateTime::currentDateTime();
    setModified(writePreset("beta.json", graph("beta")), now);
    setModified(writePreset("Alpha.json", graph("Alpha")), now.addDays(-1));
    MenuPickerButton* sort = browser().sortPicker();
    EXPECT_EQ(sort->faceText(), "Recently Modified");
    EXPECT_THAT(rows(), ElementsAre("beta", "Alpha"));
    QStringList titles;
    for (QAction* a : sort->pickerMenu()->actions()) titles << a->text();
    EXPECT_EQ(titles, QStringList({"Recently Modified", "Name"}));
    menuAction(sort->pickerMenu(), "Name")->trigger();
    EXPECT_EQ(sort->faceText(), "Name");
    EXPECT_THAT(rows(), ElementsAre("Alpha", "beta"));
}

TEST_F(PresetBrowserViewTest, SavingUnderAnExistingNameAsksFirst)
{
    const QString drums = writePreset("Drums.json", graph("Old drums", 1));
    const QByteArray before = readFile(drums);
    engine->setGraph(graph("New drums", 4));
    QTest::mouseClick(browser().headerButton("Save Current Graph"), Qt::LeftButton);
    SaveGraphPresetDialog* dialog = browser().saveDialog();
    typeName(dialog, "Drums");
    QTest::mouseClick(dialog->actionButton(), Qt::LeftButton);

    PresetConfirmation* ask = browser().confirmation();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->title(), "Overwrite this graph preset?");
    EXPECT_EQ(ask->message(), "The current graph will replace Drums.");
    EXPECT_EQ(ask->actionButton()->text(), "Overwrite");
    test::renderToPng(browser(), "preset-browser-overwrite");
    QTest::mouseClick(ask->cancelButton(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([this] { return browser().confirmation() == nullptr; }, test::eventDeadlineMilliseconds));
    EXPECT_EQ(readFile(drums), before);
    EXPECT_EQ(browser().saveDialog(), dialog);  // back to the name, for another one

    QTest::mouseClick(dialog->actionButton(), Qt::LeftButton);
    QTest::mouseClick(browser().confirmation()->actionButton(), Qt::LeftButton);
    EXPECT_EQ(browser().messageText(), "Updated Drums");
    EXPECT_EQ(browser().saveDialog(), nullptr);
    EXPECT_EQ(browser().detailPane()->graphNameText(), "New drums");
    EXPECT_TRUE(browser().detailPane()->showsActive());
}

TEST_F(PresetBrowserViewTest, RowMenuRenamesDuplicatesAndTrashes)
{
    const QDateTime now = QDateTime::currentDateTime();
    setModified(writePreset("Loop.json", graph("Loop")), now);
    setModified(writePreset("Pads.json", graph("Pads")), now.addDays(-1));
    browser();
    QMenu* menu = browser().rowMenu(browser().listModel()->rowAt(1).preset);
    QStringList items;
    for (QAction* a : menu->actions()) items << (a->isSeparator() ? QString("—") : a->text());
    EXPECT_EQ(items, QStringList({"Open Graph", "Overwrite with Current Graph", "—", "Rename", "Duplicate",
                                  "Reveal in File Manager", "Move to Trash"}));

    // Rename Pads: the dialog starts with its name and stays open on a clash.
    menuAction(menu, "Rename")->trigger();
    EXPECT_EQ(browser().detailPane()->titleText(), "Pads");
    SaveGraphPresetDialog* rename = browser().renameDialog();
    ASSERT_NE(rename, nullptr);
    EXPECT_EQ(rename->title(), "Rename Graph Preset");
    EXPECT_EQ(rename->actionButton()->text(), "Rename");
    EXPECT_EQ(rename->name(), "Pads");
    typeName(rename, "Loop");
    QTest::keyClick(rename->nameField(), Qt::Key_Return);
    EXPECT_EQ(browser().messageText(), "A graph preset named Loop already exists.");
    EXPECT_EQ(browser().renameDialog(), rename);
    typeName(rename, "Pads 2");
    QTest::keyClick(rename->nameField(), Qt::Key_Return);
    EXPECT_EQ(browser().renameDialog(), nullptr);
    EXPECT_EQ(browser().messageText(), "Renamed to Pads 2");
    EXPECT_EQ(browser().detailPane()->titleText(), "Pads 2");
    EXPECT_EQ(browser().detailPane()->graphNameText(), "Pads");

    menu = browser().rowMenu(browser().listModel()->rowAt(0).preset);
    menuAction(menu, "Duplicate")->trigger();
    EXPECT_EQ(browser().messageText(), "Duplicated as Loop Copy");
    EXPECT_EQ(browser().detailPane()->titleText(), "Loop Copy");

    // Move to Trash asks first, then selects the first shown preset.
    menu = browser().rowMenu(*browser().model().catalogue().selected());
    menuAction(menu, "Move to Trash")->trigger();
    PresetConfirmation* ask = browser().confirmation();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->title(), "Move this graph preset to the Trash?");
    EXPECT_EQ(ask->message(), "Loop Copy can be recovered from the Trash.");
    QTest::mouseClick(ask->actionButton(), Qt::LeftButton);
    EXPECT_EQ(browser().messageText(), "Moved Loop Copy to the Trash");
    EXPECT_FALSE(QFileInfo::exists(presetFile("Loop Copy.json")));
    EXPECT_EQ(browser().detailPane()->titleText().toStdString(), rows().front());
}

TEST_F(PresetBrowserViewTest, APresetThatWillNotOpenKeepsTheBrowserOpen)
{
    engine->setGraph(graph("Current"));
    const QString broken = writePreset("Broken.json", graph("Broken"));
    browser();
    writeFile(broken, "{}");
    QAbstractButton* open = browser().detailPane()->button("Open Graph");
    ASSERT_NE(open, nullptr);
    int dismissed = 0;
    QObject::connect(&browser(), &PresetBrowserView::dismissRequested, [&dismissed] { ++dismissed; });
    QTest::mouseClick(open, Qt::LeftButton);
    EXPECT_EQ(dismissed, 0);
    EXPECT_TRUE(browser().messageText().startsWith("Could not open preset: Broken.json is neither a preset nor a graph"))
        << browser().messageText().toStdString();
    EXPECT_EQ(engine->graph().name, "Current");
}

TEST_F(PresetBrowserViewTest, DatesFollowTheLocale)
{
    const QDateTime when(QDate(2025, 5, 12), QTime(14, 3));
    const QString us = PresetDates::dateAndTime(when, QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(us.startsWith("May 12, 2025, 2:03")) << us.toStdString();
    EXPECT_TRUE(us.endsWith("PM")) << us.toStdString();
    EXPECT_EQ(PresetDates::dateAndTime(when, QLocale(QLocale::German, QLocale::Germany)), "12. Mai 2025, 14:03");
    EXPECT_EQ(PresetDates::dateOnly(when, QLocale(QLocale::German, QLocale::Germany)), "12.05.25");
    EXPECT_EQ(PresetDates::dateOnly(when, QLocale(QLocale::English, QLocale::UnitedStates)), "5/12/25");
}

TEST_F(PresetBrowserViewTest, Screenshot)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    const QDateTime now = QDateTime::currentDateTime();
    const auto write = [&](const char* file, const char* graphName, int labels, int days) {
        const QString path = writePreset(file, graph(graphName, labels));
        setModified(path, now.addDays(-days).addSecs(-3600 * days));
        return path;
    };
    Graph live("Live Rig");
    for (int i = 0; i < 4; ++i)
        live.nodes.emplace_back(TriggerDefinition{MidiDescriptor{0, 0x90, static_cast<std::uint8_t>(60 + i)}, "Pad", {}},
                                Point{});
    for (int i = 0; i < 5; ++i) live.nodes.emplace_back(ActionDefinition{OutputType::MouseClick{}, "Do", {}}, Point{});
    live.nodes.emplace_back(DelayDefinition(0.2, "Wait"), Point{});
    for (int i = 0; i < 4; ++i) live.connections.emplace_back(live.nodes[i].id, live.nodes[4 + i].id);
    live.connections.emplace_back(live.nodes[3].id, live.nodes[9].id);
    live.connections.emplace_back(live.nodes[9].id, live.nodes[8].id);
    const QString stage = writePreset("Stage Set.json", live);
    setModified(stage, now.addSecs(-1800));
    write("Studio Mixing.json", "Studio Mixing", 6, 1);
    write("Photo Editing.json", "Photo Editing", 9, 3);
    write("Browser Gestures.json", "Browser Gestures", 4, 8);
    write("Podcast.json", "Podcast", 2, 20);
    browser();
    ASSERT_TRUE(browser().model().open(*browser().model().catalogue().listedAt(stage)));
    browser().repaint();
    const QImage image = test::renderToPng(browser(), "preset-browser");
    EXPECT_EQ(image.size(), QSize(680, 480) * browser().devicePixelRatio());
    EXPECT_EQ(browser().detailPane()->titleText(), "Stage Set");
}

// The Monochrome theme's accent is white: "Save Current Graph" and "Open
// Graph" are drawn on it in an ink that reads there.
TEST_F(PresetBrowserViewTest, ItsProminentButtonsReadInTheMonochromeTheme)
{
    const auto restore = qScopeGuard([] { ThemeManager::shared().setCurrentTheme(ThemeConfig::defaultTheme()); });
    for (const ThemeConfig& theme : ThemeConfig::themes())
        if (theme.name == "Monochrome") ThemeManager::shared().setCurrentTheme(theme);
    ASSERT_EQ(ThemeManager::shared().currentTheme().name, "Monochrome");
    writePreset("Evening Set.json", graph("Evening Set", 3));
    writePreset("Studio.json", graph("Studio"));
    clickRow("Evening Set");
    ASSERT_EQ(browser().detailPane()->titleText(), "Evening Set");
    test::renderToPng(browser(), "preset-browser-monochrome");
    for (QAbstractButton* button :
         {browser().headerButton("Save Current Graph"), browser().detailPane()->button("Open Graph")}) {
        ASSERT_NE(button, nullptr);
        SCOPED_TRACE(button->text().toStdString());
        EXPECT_GE(test::labelContrast(button->grab().toImage(), button->rect().adjusted(4, 4, -4, -4)), 4.5);
    }
}

// The question's title is longer than the card is wide: it wraps, and all of
// it shows inside the card.
TEST_F(PresetBrowserViewTest, TheTrashQuestionShowsItsWholeTitleInTheCard)
{
    writePreset("Evening Set.json", graph("Evening Set"));
    browser().requestTrash(browser().listModel()->rowAt(0).preset);
    PresetConfirmation* ask = browser().confirmation();
    ASSERT_NE(ask, nullptr);
    QCoreApplication::processEvents();
    QLabel* title = ask->titleLabel();
    ASSERT_EQ(title->text(), "Move this graph preset to the Trash?");
    EXPECT_EQ(ask->width(), SheetCard::cardWidth);
    const QFontMetrics metrics(title->font());
    ASSERT_GT(metrics.horizontalAdvance(title->text()), title->width()) << "long enough to need a second line";
    EXPECT_TRUE(title->wordWrap());
    const QRect needed = metrics.boundingRect(QRect(0, 0, title->width(), INT_MAX), Qt::TextWordWrap, title->text());
    EXPECT_LE(needed.width(), title->width());
    EXPECT_LE(needed.height(), title->height());
    EXPECT_TRUE(ask->rect().contains(QRect(title->mapTo(ask, QPoint()), title->size())));
    // The message and the buttons stand below the title, inside the card.
    for (QWidget* below : {static_cast<QWidget*>(ask->cancelButton()), static_cast<QWidget*>(ask->actionButton())}) {
        const QRect at(below->mapTo(ask, QPoint()), below->size());
        EXPECT_TRUE(ask->rect().contains(at));
        EXPECT_GT(at.top(), title->geometry().bottom());
    }
    test::renderToPng(browser(), "preset-trash-confirmation");
}

// A graph or preset name of any length (a preset file can hold a name of
// hundreds of thousands of characters) is cut to what fits the detail pane:
// laying it out stays quick, and the pane's buttons stay inside it.
TEST_F(PresetBrowserViewTest, NamesOfAnyLengthAreCutToThePane)
{
    const QString unbroken(300000, QLatin1Char('W'));
    const QString words = QStringLiteral("drums bass keys pads ").repeated(20000);
    const QString longFileName = QString(240, QLatin1Char('N'));
    struct Case {
        QString fileName;
        QString graphName;
    };
    const Case cases[] = {
        {QStringLiteral("Unbroken"), unbroken},
        {QStringLiteral("Words"), words},
        {longFileName, QStringLiteral("Short")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName.left(20).toStdString());
        QDir(presets()).removeRecursively();
        Graph g = graph("x");
        g.name = c.graphName.toStdString();
        writePreset(c.fileName + ".json", g);
        view.reset();
        clickRow(c.fileName);
        PresetDetailPane* pane = browser().detailPane();
        ASSERT_TRUE(pane->showsPreset());
        EXPECT_EQ(pane->titleText(), c.fileName);
        EXPECT_EQ(pane->graphNameText(), c.graphName) << "the whole name is kept";
        QCoreApplication::processEvents();
        for (LineLimitedLabel* label : {pane->titleLabel(), pane->graphNameLabel()}) {
            const QString shown = label->text();
            EXPECT_LT(shown.size(), 2000);
            const QFontMetrics metrics(label->font());
            const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), INT_MAX), Qt::TextWordWrap, shown);
            EXPECT_LE(needed.width(), label->width());
            EXPECT_LE(needed.height(), 2 * metrics.lineSpacing() + 2) << "two lines at most";
            if (label->fullText().size() > 1000) {
                EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << "cut with an ellipsis";
            }
        }
        auto* scroll = pane->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width()) << "nothing wider than the pane";
        for (const char* name : {"Open Graph", "Overwrite with Current", "Reveal", "Move to Trash"}) {
            QAbstractButton* button = pane->button(QString::fromLatin1(name));
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(pane->rect().contains(QRect(button->mapTo(pane, QPoint()), button->size()))) << name;
        }
    }
    test::renderToPng(browser(), "preset-browser-long-names");
}

// A report longer than the line under the browser is cut with an ellipsis
// on its one line; its tool tip holds all of it.
TEST_F(PresetBrowserViewTest, ALongReportIsCutWithAnEllipsisAndWholeInItsTip)
{
    writePreset("Other.json", graph("Other"));
    saveUnderALongName(browser());
    QCoreApplication::processEvents();
    LineLimitedLabel* line = browser().messageLabel();
    const QFontMetrics metrics(line->font());
    EXPECT_TRUE(line->text().endsWith(QChar(0x2026))) << line->text().toStdString();
    EXPECT_LE(metrics.horizontalAdvance(line->text()), line->contentsRect().width());
    EXPECT_LE(line->contentsRect().height(), metrics.lineSpacing() + 2) << "one line";
    EXPECT_TRUE(browser().rect().contains(QRect(line->mapTo(&browser(), QPoint()), line->size())));
    // The tip breaks the whole text into lines; nothing of it is lost.
    EXPECT_EQ(line->toolTip().remove(QLatin1Char('\n')), "Saved " + longName());
    test::renderToPng(browser(), "preset-browser-long-report");

    // A report that fits has no tip.
    ASSERT_TRUE(browser().model().open(*browser().model().catalogue().listedAt(presetFile("Other.json"))));
    QCoreApplication::processEvents();
    EXPECT_EQ(browser().messageText(), "Opened Other");
    EXPECT_FALSE(line->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(line->text(), browser().messageText());
    EXPECT_EQ(line->toolTip(), "");
}

// The detail pane of a preset with a long name scrolls; its scroll bar is
// the thin themed one of the application's other panes, not the platform's
// light one.
TEST_F(PresetBrowserViewTest, TheDetailPanesScrollBarIsInTheTheme)
{
    saveUnderALongName(browser());
    QCoreApplication::processEvents();
    auto* scroll = browser().detailPane()->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    QScrollBar* bar = scroll->verticalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->isVisible(); }, test::eventDeadlineMilliseconds))
        << "the pane is expected to scroll";
    const QImage picture = test::renderToPng(browser(), "preset-browser-scrolling-detail");
    const QRect at(bar->mapTo(&browser(), QPoint()), bar->size());
    EXPECT_EQ(test::lightRows(picture.copy(at)), QList<int>());
    EXPECT_LE(bar->width(), 8);
}

// Saved from the open popover, the toast stands clear of it: it covers
// neither the popover's title nor "Active" nor "Refresh". A long name is cut
// on the toast's lines, which stay apart inside the card.
TEST_F(PresetBrowserViewTest, TheSaveToastStandsClearOfThePopover)
{
    writePreset("Other.json", graph("Other"));
    engine->setGraph(graph(longName().toStdString()));
    UpdateChecker updates(QUrl(), QStringLiteral("1.0.0"));
    ContentView window(*engine, updates, scheduler, PermissionActions{});
    window.toolbar()->setPresetBrowserFactory([this](QWidget* parent) -> QWidget* {
        return new PresetBrowserView(*engine, parent);
    });
    window.resize(1280, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, test::eventDeadlineMilliseconds));
    window.toolbar()->togglePresetBrowser();
    QPointer<QWidget> popover = window.toolbar()->presetBrowser();
    ASSERT_NE(popover, nullptr);
    auto* shown = popover->findChild<PresetBrowserView*>();
    ASSERT_NE(shown, nullptr);
    saveUnderALongName(*shown);

    SaveToastView* toast = window.saveToastView();
    const auto toastAt = [&] { return QRect(window.mapFromGlobal(toast->pos()), toast->size()); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return toast->isVisible() && toast->windowOpacity() == 1.0
                                             && toastAt() == window.toastRect(); },
                                test::eventDeadlineMilliseconds));
    ASSERT_TRUE(popover) << "the popover stays open";
    QCoreApplication::processEvents();
    const auto inWindow = [&](const QWidget* w) {
        return QRect(window.mapFromGlobal(w->mapToGlobal(QPoint())), w->size());
    };
    EXPECT_FALSE(toastAt().intersects(inWindow(popover)));
    QWidget* title = nullptr;
    QWidget* active = nullptr;
    for (SymbolLabel* label : shown->findChildren<SymbolLabel*>()) {
        if (label->text() == "Graph Presets") title = label;
        if (label->text() == "Active") active = label;
    }
    ASSERT_NE(title, nullptr);
    ASSERT_NE(active, nullptr);
    ASSERT_TRUE(shown->detailPane()->showsActive());
    for (QWidget* part : {title, active, static_cast<QWidget*>(shown->headerButton("Refresh"))})
        EXPECT_FALSE(toastAt().intersects(inWindow(part))) << part->metaObject()->className();
    EXPECT_TRUE(window.canvasArea()->geometry().contains(toastAt()));

    // The name is cut, the message on one line, the detail on two at most;
    // each label is as tall as its lines, the two apart, both in the card.
    const QList<QLabel*> labels = toast->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    QLabel* message = labels[0];
    QLabel* detail = labels[1];
    EXPECT_EQ(toast->messageText(), message->text());
    EXPECT_TRUE(message->text().endsWith(QChar(0x2026))) << message->text().toStdString();
    EXPECT_FALSE(message->text().contains(QLatin1Char('\n')));
    EXPECT_LE(detail->text().count(QLatin1Char('\n')), 1);
    for (QLabel* label : {message, detail}) {
        EXPECT_GE(label->height(), label->sizeHint().height());
        EXPECT_TRUE(toast->rect().contains(label->geometry()));
    }
    EXPECT_LT(message->geometry().bottom(), detail->geometry().top());
    test::windowPicture(window, "main-window-toast-beside-popover");
    popover->close();
}

// Making the browser puts nothing on screen of its own: no part of it comes
// up for a moment as a window (which took the activation from the window the
// popover belongs to, and closed the popover).
TEST_F(PresetBrowserViewTest, MakingItShowsNoWindowOfItsOwn)
{
    struct WindowsShown : QObject {
        QStringList shown;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
                shown << QString::fromLatin1(watched->metaObject()->className());
            return false;
        }
    } windows;
    writePreset("Other.json", graph("Other"));
    qApp->installEventFilter(&windows);
    { PresetBrowserView made(*engine); }
    qApp->removeEventFilter(&windows);
    EXPECT_EQ(windows.shown, QStringList());
}
