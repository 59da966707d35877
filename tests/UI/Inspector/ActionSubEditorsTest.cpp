#include "UI/Inspector/ActionEditorFixture.h"

#include "Actions/PetalRuntime.h"
#include "Core/ModifierFlags.h"
#include "Infrastructure/NotificationHub.h"
#include "UI/Inspector/DelayEditor.h"
#include "UI/Inspector/LabelEditor.h"
#include "UI/Inspector/LaunchAppActionEditor.h"
#include "UI/Inspector/MidiCCActionEditor.h"
#include "UI/Inspector/MidiDestinationPicker.h"
#include "UI/Inspector/MidiNoteActionEditor.h"
#include "UI/Inspector/OpenFolderActionEditor.h"
#include "UI/Inspector/RecentFolderButton.h"
#include "UI/Inspector/ShowPetalActionEditor.h"
#include "UI/Inspector/ThemedCheckBox.h"
#include "UI/ReadableBorderedButton.h"
#include "UI/Settings/ProminentButton.h"
#include "Support/FixedStartingApplications.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantrel::test {
namespace {

namespace M = ModifierFlags;
using O = OutputType;
using Bytes = std::vector<std::uint8_t>;

// --- MIDI destinations ------------------------------------------------------

class DestinationPickerTest : public ActionEditorTest {
protected:
    void SetUp() override
    {
        ActionEditorTest::SetUp();
        // Two devices with one name, and one the system cannot name.
        midi->externalDestinations = {{11, "Synth"}, {12, "Synth"}, {13, std::nullopt}};
        MidiSender::shared().refreshDestinations();
    }
    MidiDestinationPicker& picker() { return *outputEditor<MidiCCActionEditor>().destinationPicker(); }
    // The user picks the row at `index` (rows may share a title).
    void pickRow(int index)
    {
        picker().picker()->setCurrentIndex(index);
        emit picker().picker()->activated(index);
        settle();
    }
};

TEST_F(DestinationPickerTest, OffersAllDestinationsThenEachDestinationInTheSendersOrder)
{
    selectAction(O::MidiCC{1, 74, std::nullopt});
    const QStringList shown = rows(picker().picker());
    ASSERT_GE(shown.size(), 4);
    EXPECT_EQ(shown.mid(0, 4), (QStringList{"All Destinations", "Synth", "Synth", "Unknown Destination 2"}));
    // Our own virtual destination is offered like any other.
    EXPECT_TRUE(shown.contains(QStringLiteral("Vantrel Output")));
    EXPECT_EQ(picker().picker()->currentIndex(), 0);
    EXPECT_EQ(picker().picker()->accessibleName(), QStringLiteral("MIDI destination"));
}

TEST_F(DestinationPickerTest, WritesAnEmptyListOrExactlyOneId)
{
    // A file may hold several; the first is shown.
    const NodeID id = selectAction(O::MidiCC{1, 74, std::nullopt}, {12, 11});
    EXPECT_EQ(picker().picker()->currentIndex(), 2);

    pickRow(1);  // the first "Synth"
    EXPECT_EQ(action(id).midiDestinations, std::vector<std::uint32_t>{11});
    EXPECT_EQ(output(id), O(O::MidiCC{1, 74, std::nullopt})) << "only the destinations change";
    EXPECT_EQ(picker().picker()->currentIndex(), 1);
    pickRow(2);  // the second, by its own id
    EXPECT_EQ(action(id).midiDestinations, std::vector<std::uint32_t>{12});
    pickRow(0);
    EXPECT_TRUE(action(id).midiDestinations.empty()) << "all destinations, not a list of each";
    EXPECT_EQ(action(id).name, "My Action");
}

TEST_F(DestinationPickerTest, AnUnlistedIdShowsNoRowAndStaysStored)
{
    const NodeID id = selectAction(O::MidiNoteOn{1, 60, 100}, {99});
    auto* menu = outputEditor<MidiNoteActionEditor>().destinationPicker()->picker();
    EXPECT_EQ(menu->currentIndex(), -1);
    EXPECT_EQ(action(id).midiDestinations, std::vector<std::uint32_t>{99});

    // The device comes back; "Refresh" lists it and the row shows.
    midi->externalDestinations.push_back({99, "Drum Machine"});
    click(outputEditor<MidiNoteActionEditor>().destinationPicker()->refreshButton());
    EXPECT_EQ(menu->currentText(), QStringLiteral("Drum Machine"));
    EXPECT_EQ(action(id).midiDestinations, std::vector<std::uint32_t>{99});
}

TEST_F(DestinationPickerTest, APickForAVanishedOrChangedNodeWritesNothing)
{
    const NodeID id = selectAction(O::MidiCC{1, 74, std::nullopt});
    MidiActionEditor::writeDestinations(inspector->editing(), NodeID(), 11);
    EXPECT_TRUE(action(id).midiDestinations.empty());

    Graph graph = engine.graph();
    graph.nodes.front().kind = DelayDefinition(1, "Now a delay");
    engine.setGraph(graph);
    MidiActionEditor::writeDestinations(inspector->editing(), id, 11);
    EXPECT_EQ(node(id).kind.get<DelayDefinition>()->name, "Now a delay");
}

// --- Delay and label --------------------------------------------------------

class DelayAndLabelTest : public ActionEditorTest {};

TEST_F(DelayAndLabelTest, TheDelayIsNeverStoredBelowAMillisecond)
{
    const NodeID id = add(DelayDefinition(2, "Wait"));
    select(id);
    auto* seconds = propertiesEditor<DelayEditor>().secondsField();
    EXPECT_EQ(seconds->text(), QStringLiteral("2.000"));
    EXPECT_EQ(seconds->accessibleName(), QStringLiteral("Delay in seconds"));
    auto stored = [&] { return node(id).kind.get<DelayDefinition>()->delaySeconds; };

    const std::pair<const char*, double> cases[] = {
        {"0", 0.001}, {"-5", 0.001}, {"0.25", 0.25}, {"1e-9", 0.001}, {"3600", 3600}, {"1e300", 1e300},
    };
    for (const auto& [typed, expected] : cases) {
        SCOPED_TRACE(typed);
        typeInto(seconds, QString::fromLatin1(typed));
        EXPECT_EQ(stored(), expected);
        EXPECT_EQ(node(id).kind.get<DelayDefinition>()->name, "Wait");
    }
    // Infinity and NaN are never stored: the engine could not wait for them
    // and no file could hold them.
    for (const char* typed : {"inf", "-inf", "nan", "1e400", "", "two"}) {
        paste(seconds, QString::fromLatin1(typed));
        EXPECT_EQ(stored(), 1e300) << typed;
    }

    typeInto(seconds, QStringLiteral("0"));
    EXPECT_EQ(seconds->text(), QStringLiteral("0")) << "typing 0.5 must not turn into 0.001 at its first key";
    QTest::keyClicks(seconds, QStringLiteral(".5"));
    EXPECT_EQ(stored(), 0.5);
    typeInto(seconds, QStringLiteral("0"));
    commit(seconds);
    EXPECT_EQ(stored(), 0.001);
    EXPECT_EQ(seconds->text(), QStringLiteral("0.001")) << "the stored value once the edit ends";
}

TEST_F(DelayAndLabelTest, TheLabelFontIsNeverStoredBelowTwelvePoints)
{
    LabelDefinition small("Note", 16, "Label Node");
    small.fontSize = 9;  // as a file may hold it
    const NodeID id = add(small);
    select(id);
    auto& editor = propertiesEditor<LabelEditor>();
    auto label = [&] { return *node(id).kind.get<LabelDefinition>(); };
    EXPECT_EQ(editor.fontSizeField()->text(), QStringLiteral("9.0")) << "kept until the first edit";
    EXPECT_EQ(editor.textField()->text(), QStringLiteral("Note"));

    // Any edit raises it, the text's too; the name stays.
    typeInto(editor.textField(), QStringLiteral("Drums"));
    EXPECT_EQ(label().text, "Drums");
    EXPECT_EQ(label().fontSize, 12);
    EXPECT_EQ(label().name, "Label Node");
    EXPECT_EQ(editor.textField()->cursorPosition(), 5);

    typeInto(editor.textField(), QString());
    EXPECT_EQ(label().text, "") << "an empty label is allowed";

    typeInto(editor.fontSizeField(), QStringLiteral("8"));
    EXPECT_EQ(label().fontSize, 12);
    commit(editor.fontSizeField());
    EXPECT_EQ(editor.fontSizeField()->text(), QStringLiteral("12.0"));
    typeInto(editor.fontSizeField(), QStringLiteral("30.5"));
    EXPECT_EQ(label().fontSize, 30.5);
    typeInto(editor.fontSizeField(), QStringLiteral("inf"));
    EXPECT_EQ(label().fontSize, 30.5);
    EXPECT_EQ(label().name, "Label Node");
}

// --- Open folder ------------------------------------------------------------

class OpenFolderTest : public ActionEditorTest {
protected:
    OpenFolderActionEditor& editor() { return outputEditor<OpenFolderActionEditor>(); }
    QStringList shownRecents()
    {
        QStringList paths;
        for (RecentFolderButton* row : editor().recentRows()) paths << row->path();
        return paths;
    }
    QStringList storedRecents() const
    {
        return defaults.value(QString::fromLatin1(InspectorEditing::recentPathsKey)).toStringList();
    }
    // Browse, and the user confirms `path` in the dialog.
    void browseTo(const QString& path)
    {
        click(editor().browseButton());
        ASSERT_TRUE(panels.pending);
        EXPECT_EQ(panels.lastTitle, QStringLiteral("Select"));
        panels.confirm(path);
        settle();
    }
};

TEST_F(OpenFolderTest, RecentFoldersAreNewestFirstWithoutRepeatsAtMostFive)
{
    const NodeID id = selectAction(O::OpenFinderPath{"~/Documents"});
    // Folders a Linux desktop has, and a tip naming one.
    const QStringList initial{"~/Documents", "~/Desktop", "~/Downloads", "/media", "~/Music"};
    EXPECT_EQ(shownRecents(), initial);
    QStringList texts;
    for (const QLabel* label : outputEditor<OpenFolderActionEditor>().findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Folder")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Tip: Use ~ for home, or full paths like /media/usb")));

    const QString projects = folder.filePath(QStringLiteral("Projects"));
    browseTo(projects);
    EXPECT_EQ(payload<O::OpenFinderPath>(id).path, projects.toStdString());
    const QStringList afterOne{projects, "~/Documents", "~/Desktop", "~/Downloads", "/media"};
    EXPECT_EQ(shownRecents(), afterOne) << "the oldest goes";
    EXPECT_EQ(storedRecents(), afterOne);

    // The same folder again: one entry, at the front.
    browseTo(folder.filePath(QStringLiteral("Other")));
    browseTo(projects);
    EXPECT_EQ(shownRecents(),
              (QStringList{projects, folder.filePath(QStringLiteral("Other")), "~/Documents", "~/Desktop",
                           "~/Downloads"}));

    // A recent row is written and moves to the front.
    click(editor().recentRows()[3]);
    EXPECT_EQ(payload<O::OpenFinderPath>(id).path, "~/Desktop");
    EXPECT_EQ(shownRecents().front(), QStringLiteral("~/Desktop"));
    EXPECT_EQ(storedRecents(), shownRecents());
    EXPECT_EQ(storedRecents().size(), InspectorEditing::maxRecentPaths);

    // A cancelled dialog changes nothing.
    click(editor().browseButton());
    panels.cancel();
    settle();
    EXPECT_EQ(payload<O::OpenFinderPath>(id).path, "~/Desktop");
}

TEST_F(OpenFolderTest, TypingStoresThePathAsTypedAndNeverAddsARecentFolder)
{
    const NodeID id = selectAction(O::OpenFinderPath{"~/Documents"});
    const QStringList before = shownRecents();
    typeInto(editor().pathField(), QStringLiteral("~/Doc"));
    EXPECT_EQ(payload<O::OpenFinderPath>(id).path, "~/Doc");
    QTest::keyClicks(editor().pathField(), QStringLiteral("uments/ "));
    settle();
    EXPECT_EQ(payload<O::OpenFinderPath>(id).path, "~/Documents/ ") << "no trimming, no expansion";
    EXPECT_EQ(editor().pathField()->cursorPosition(), 13);
    EXPECT_EQ(shownRecents(), before);
    EXPECT_TRUE(storedRecents().isEmpty()) << "nothing was written";
}

TEST_F(OpenFolderTest, OnlyTheExactPathIsHighlighted)
{
    const QString documents = QDir::homePath() + QStringLiteral("/Documents");
    const NodeID id = selectAction(O::OpenFinderPath{"~/Documents"});
    browseTo(documents);  // the same folder, written out: another entry
    EXPECT_EQ(shownRecents().mid(0, 2), (QStringList{documents, "~/Documents"}));
    auto highlighted = [&] {
        QStringList current;
        for (RecentFolderButton* row : editor().recentRows())
            if (row->isCurrent()) current << row->path();
        return current;
    };
    EXPECT_EQ(highlighted(), QStringList{documents});
    typeInto(editor().pathField(), QStringLiteral("~/Documents"));
    EXPECT_EQ(highlighted(), QStringList{"~/Documents"});
    typeInto(editor().pathField(), QStringLiteral("~/Documents/"));
    EXPECT_TRUE(highlighted().isEmpty());
    EXPECT_EQ(payload<O::OpenFinderPath>(id).path, "~/Documents/");
}

TEST_F(OpenFolderTest, TestOpensOnlyAFolderAndOnlyAsAFileUrl)
{
    // Shell-looking text is only a name here.
    const QString odd = folder.filePath(QStringLiteral("a b;$(touch pwned)"));
    ASSERT_TRUE(QDir().mkpath(odd));
    QFile plain(folder.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    selectAction(O::OpenFinderPath{odd.toStdString()});
    click(actionEditor().testButton());
    ASSERT_EQ(urls->openedUrls.size(), 1u);
    EXPECT_TRUE(urls->openedUrls.front().isLocalFile());
    EXPECT_EQ(urls->openedUrls.front().toLocalFile(), odd);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("pwned"))));

    for (const QString& notAFolder : {plain.fileName(), folder.filePath(QStringLiteral("missing"))}) {
        selectAction(O::OpenFinderPath{notAFolder.toStdString()});
        click(actionEditor().testButton());
    }
    EXPECT_EQ(urls->openedUrls.size(), 1u) << "a file or a missing path is never opened";
}

// --- Launch application -----------------------------------------------------

class LaunchAppTest : public ActionEditorTest {
protected:
    void SetUp() override
    {
        ActionEditorTest::SetUp();
        workspace->running = {
            {"org.example.Zed", "Zed", 10, 1},
            {"org.example.alpha", "alpha", 11, 2},
            {"", "Nameless Id", 12, 3},      // no id: never offered
            {"org.example.quiet", "", 13, 4},  // no name: never offered
            {"org.example.Beta", "Beta", 14, 5},
            {"org.example.twin", "Twin", 15, 6},
            {"org.example.twin", "Twin", 16, 7},
        };
    }
    MenuPicker* apps() { return outputEditor<LaunchAppActionEditor>().appPicker(); }
};

TEST_F(LaunchAppTest, RunningApplicationsSortedPlainlyWithUpperCaseFirst)
{
    selectAction(O::LaunchApp{"com.apple.Safari", "Safari"});
    EXPECT_EQ(rows(apps()), (QStringList{"Beta", "Twin", "Twin", "Zed", "alpha"}));
    // The action's application is not running: no row, and the action keeps it.
    EXPECT_EQ(apps()->currentIndex(), -1);
    EXPECT_EQ(apps()->placeholderText(), QStringLiteral("Safari (not running)"));
    EXPECT_EQ(apps()->accessibleName(), QStringLiteral("Application"));
}

TEST_F(LaunchAppTest, ANewActionStartsWithTheDesktopsBrowserElseAsksForARunningApplication)
{
    {
        const FixedStartingApplications desktop;
        const NodeID id = selectAction(O::MidiNoteOn{1, 60, 100});
        pick(actionEditor().typePicker(), QStringLiteral("Launch App"));
        EXPECT_EQ(output(id), O(O::LaunchApp{"firefox-esr", "Firefox ESR"}));
        EXPECT_EQ(apps()->placeholderText(), QStringLiteral("Firefox ESR (not running)"));
    }
    // A desktop that names no web browser: no made-up application, a prompt.
    const FixedStartingApplications none(StartingApplications{});
    const NodeID id = selectAction(O::MidiNoteOn{1, 60, 100});
    pick(actionEditor().typePicker(), QStringLiteral("Launch App"));
    EXPECT_EQ(output(id), O(O::LaunchApp{"", ""}));
    EXPECT_EQ(apps()->currentIndex(), -1);
    EXPECT_EQ(apps()->placeholderText(), QStringLiteral("Choose a running application"));
    pick(apps(), QStringLiteral("Zed"));
    EXPECT_EQ(output(id), O(O::LaunchApp{"org.example.Zed", "Zed"}));
}

TEST_F(LaunchAppTest, APickWritesTheIdWithTheNameTheDesktopGivesNow)
{
    const NodeID id = selectAction(O::LaunchApp{"com.apple.Safari", "Safari"});
    pick(apps(), QStringLiteral("Zed"));
    EXPECT_EQ(output(id), O(O::LaunchApp{"org.example.Zed", "Zed"}));
    EXPECT_EQ(apps()->currentText(), QStringLiteral("Zed"));

    // Renamed since the menu was read: the name of the moment is stored.
    workspace->running[0].name = "Zed Editor";
    pick(apps(), QStringLiteral("Beta"));
    pick(apps(), QStringLiteral("Zed"));
    EXPECT_EQ(output(id), O(O::LaunchApp{"org.example.Zed", "Zed Editor"}));

    // Quit between the menu and the pick: nothing is written, the shown row comes back.
    workspace->running.erase(workspace->running.begin() + 4);  // Beta
    pick(apps(), QStringLiteral("Beta"));
    EXPECT_EQ(output(id), O(O::LaunchApp{"org.example.Zed", "Zed Editor"}));
    EXPECT_EQ(apps()->currentText(), QStringLiteral("Zed Editor"));
}

TEST_F(LaunchAppTest, RefreshReadsTheRunningApplicationsAgainAndWritesNothing)
{
    const NodeID id = selectAction(O::LaunchApp{"org.example.new", "New"});
    EXPECT_EQ(apps()->currentIndex(), -1);
    workspace->running.push_back({"org.example.new", "New", 20, 9});
    int changes = 0;
    QObject::connect(&engine, &GraphEngine::graphChanged, [&changes] { ++changes; });
    click(outputEditor<LaunchAppActionEditor>().refreshButton());
    EXPECT_EQ(apps()->currentText(), QStringLiteral("New"));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(output(id), O(O::LaunchApp{"org.example.new", "New"}));

    // Opening the menu reads them too.
    workspace->running.push_back({"org.example.late", "Late", 21, 10});
    apps()->showPopup();
    apps()->hidePopup();
    EXPECT_TRUE(rows(apps()).contains(QStringLiteral("Late")));
}

TEST_F(LaunchAppTest, ThePromptFitsWholeAndALongNameEndsInAnEllipsis)
{
    const FixedStartingApplications none(StartingApplications{});
    const NodeID id = selectAction(O::MidiNoteOn{1, 60, 100});
    pick(actionEditor().typePicker(), QStringLiteral("Launch App"));
    const QString prompt = QString::fromLatin1(LaunchAppActionEditor::choosePrompt);
    ASSERT_EQ(apps()->placeholderText(), prompt);
    // At the inspector's usual width the whole prompt shows.
    EXPECT_LE(apps()->fontMetrics().horizontalAdvance(prompt), apps()->textWidth());
    EXPECT_EQ(apps()->shownText(), prompt);
    QDir().mkpath(QStringLiteral(VANTREL_TEST_ARTIFACTS));
    inspector->grab().save(QStringLiteral(VANTREL_TEST_ARTIFACTS "/inspector-launch-app-prompt.png"));

    // A name longer than any panel is shortened where it must be, never cut.
    const QString longName(QStringLiteral("Digital Audio Workstation With A Very Long Name"));
    Graph graph = engine.graph();
    for (GraphNode& n : graph.nodes)
        if (n.id == id) n.kind.get<ActionDefinition>()->output = O::LaunchApp{"org.example.daw", longName.toStdString()};
    engine.setGraph(std::move(graph));
    settle();
    const QString shown = apps()->shownText();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE((longName + QStringLiteral(" (not running)")).startsWith(shown.chopped(1)));
    EXPECT_LE(apps()->fontMetrics().horizontalAdvance(shown), apps()->textWidth());
    inspector->grab().save(QStringLiteral(VANTREL_TEST_ARTIFACTS "/inspector-launch-app-long-name.png"));
}

// --- Show Petal -------------------------------------------------------------

class ShowPetalTest : public ActionEditorTest {
protected:
    ShowPetalActionEditor& editor() { return outputEditor<ShowPetalActionEditor>(); }
    PetalDefinition stored(const std::string& name)
    {
        PetalDefinition petal = PetalDefinition::empty(name, 4);
        PetalStore::shared().save(petal);
        return petal;
    }
};

TEST_F(ShowPetalTest, AnEmptyStoreOffersThePlaceholderRowsAndGetsAGlobalPetal)
{
    const Uuid missing = *Uuid::parse("0A1B2C3D-0000-4000-8000-000000000001");
    const NodeID id = selectAction(O::ShowPetal{missing, PetalPresentationMode::adaptive,
                                                PetalCursorAnchor::currentCursor, true, false});
    const QString missingRow = QString::fromUtf8("Missing Petal (0A1B2C3D\u2026)");
    EXPECT_EQ(rows(editor().petalPicker()),
              (QStringList{QString::fromUtf8("No Petals saved \u2014 open Petal Editor"), missingRow}));
    EXPECT_EQ(editor().petalPicker()->currentIndex(), 0);
    EXPECT_EQ(ShowPetalActionEditor::missingPetalTitle(missing), missingRow);
    // Picking a placeholder writes the id the action had.
    pick(editor().petalPicker(), QString::fromUtf8("No Petals saved \u2014 open Petal Editor"));
    EXPECT_EQ(payload<O::ShowPetal>(id).petalID, missing);

    // Shown once, the store has its "Global" Petal; the menu lists it when it opens.
    const auto global = PetalStore::shared().petalNamed("Global");
    ASSERT_TRUE(global);
    editor().petalPicker()->showPopup();
    editor().petalPicker()->hidePopup();
    EXPECT_EQ(rows(editor().petalPicker()), (QStringList{missingRow, "Global"}));
    EXPECT_EQ(editor().petalPicker()->currentText(), missingRow);

    pick(editor().petalPicker(), QStringLiteral("Global"));
    EXPECT_EQ(payload<O::ShowPetal>(id).petalID, global->id);
    EXPECT_EQ(editor().petalPicker()->currentText(), QStringLiteral("Global"));
}

TEST_F(ShowPetalTest, EachControlWritesItsFieldAndNestingIsKept)
{
    const PetalDefinition first = stored("Tools");
    const PetalDefinition twin = stored("Tools");  // two Petals with one name both show
    const NodeID id = selectAction(
        O::ShowPetal{first.id, PetalPresentationMode::adaptive, PetalCursorAnchor::currentCursor, true, true});
    QStringList petals = rows(editor().petalPicker());
    EXPECT_EQ(petals.count(QStringLiteral("Tools")), 2);
    EXPECT_FALSE(petals.contains(ShowPetalActionEditor::missingPetalTitle(first.id)));

    pick(editor().modePicker(), QStringLiteral("Sticky"));
    pick(editor().anchorPicker(), QStringLiteral("Saved Position"));
    click(editor().cancelExistingBox());
    EXPECT_EQ(output(id), O(O::ShowPetal{first.id, PetalPresentationMode::sticky, PetalCursorAnchor::savedPosition,
                                         false, true}));
    EXPECT_EQ(editor().modePicker()->currentText(), QStringLiteral("Sticky"));
    EXPECT_FALSE(editor().cancelExistingBox()->isChecked());
    EXPECT_EQ(rows(editor().modePicker()),
              (QStringList{"Follow Trigger", "Momentary", "Latched", "Adaptive", "Toggle", "Sticky"}));
    EXPECT_EQ(rows(editor().anchorPicker()), (QStringList{"Current Cursor", "Main Display Center", "Saved Position"}));

    const int second = editor().petalPicker()->findData(QString::fromStdString(twin.id.toString()));
    editor().petalPicker()->setCurrentIndex(second);
    emit editor().petalPicker()->activated(second);
    settle();
    EXPECT_EQ(payload<O::ShowPetal>(id).petalID, twin.id);
    EXPECT_TRUE(payload<O::ShowPetal>(id).allowNested);
}

TEST_F(ShowPetalTest, EditPetalAsksForThePetalEditorOnTheActionsPetal)
{
    const Uuid gone = Uuid::random();
    selectAction(O::ShowPetal{gone, PetalPresentationMode::adaptive, PetalCursorAnchor::currentCursor, true, false});
    std::vector<std::optional<Uuid>> asked;
    const auto connection = QObject::connect(&NotificationHub::shared(), &NotificationHub::openPetalEditor,
                                             [&asked](std::optional<Uuid> petal) { asked.push_back(petal); });
    click(editor().editPetalButton());
    QObject::disconnect(connection);
    EXPECT_EQ(asked, std::vector<std::optional<Uuid>>{gone}) << "a missing Petal's id too";
}

// --- Test -------------------------------------------------------------------

// Records what the executor asks of the Petal runtime.
struct RecordingRuntime : PetalRuntime {
    std::vector<PetalPresentationRequest> requests;
    std::optional<std::string> present(const PetalPresentationRequest& request) override
    {
        requests.push_back(request);
        return std::nullopt;
    }
    void handleTriggerEnded() override {}
};

class TestButtonTest : public ActionEditorTest {
protected:
    void SetUp() override
    {
        ActionEditorTest::SetUp();
        midi->externalDestinations = {{11, "Synth"}, {12, "Drums"}};
        MidiSender::shared().refreshDestinations();
        midi->sent.clear();
    }
    std::vector<MemoryMidiOutputSystem::Message> sentTo(std::uint32_t destination) const
    {
        std::vector<MemoryMidiOutputSystem::Message> messages;
        for (const auto& message : midi->sent)
            if (message.endpoint == destination) messages.push_back(message);
        return messages;
    }
    void test()
    {
        haptics->played.clear();
        click(actionEditor().testButton());
        EXPECT_EQ(played(), std::vector{alignment});
    }
};

TEST_F(TestButtonTest, MidiGoesToTheNodesDestinationsWithTriggerValueHundred)
{
    selectAction(O::MidiNoteOn{2, 64, 90}, {12});
    test();
    EXPECT_EQ(midi->sent, (std::vector<MemoryMidiOutputSystem::Message>{{12, Bytes{0x91, 64, 90}}}));

    // Scrolling to CC sends the trigger value itself, here to all destinations.
    midi->sent.clear();
    selectAction(O::MidiScrollWheelToCC{1, 10, M::command});
    test();
    EXPECT_EQ(sentTo(11), (std::vector<MemoryMidiOutputSystem::Message>{{11, Bytes{0xB0, 10, 100}}}));
    EXPECT_EQ(sentTo(12), (std::vector<MemoryMidiOutputSystem::Message>{{12, Bytes{0xB0, 10, 100}}}));

    // A type change keeps the destinations the test uses.
    midi->sent.clear();
    const NodeID id = selectAction(O::MidiCC{1, 74, std::nullopt}, {11});
    pick(actionEditor().typePicker(), QStringLiteral("Note Off"));
    EXPECT_EQ(action(id).midiDestinations, std::vector<std::uint32_t>{11});
    test();
    EXPECT_EQ(midi->sent, (std::vector<MemoryMidiOutputSystem::Message>{{11, Bytes{0x80, 60, 0}}}));
}

TEST_F(TestButtonTest, AFailureShowsNothingAndAPetalIsRequested)
{
    poster->trusted = false;  // may not post input
    selectAction(O::Key{KeyCombo{0, 0}});
    test();
    EXPECT_TRUE(poster->posted.empty());
    EXPECT_EQ(inspector->propertiesEditor(), &actionEditor()) << "the editor stays as it was";

    RecordingRuntime runtime;
    PetalRuntime::registerShared(&runtime);
    const Uuid petal = Uuid::random();
    selectAction(O::ShowPetal{petal, PetalPresentationMode::toggle, PetalCursorAnchor::mainDisplayCenter, false, true});
    test();
    settle();
    PetalRuntime::registerShared(nullptr);
    ASSERT_EQ(runtime.requests.size(), 1u);
    EXPECT_EQ(runtime.requests.front().petalID, petal);
    EXPECT_EQ(runtime.requests.front().mode, PetalPresentationMode::toggle);
}

}  // namespace
}  // namespace vantrel::test
