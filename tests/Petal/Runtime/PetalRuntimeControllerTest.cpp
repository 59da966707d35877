// The runtime scripted on a fake clock: global input injected through the
// in-memory source, the pointer on a fake screen, actions recorded by the
// in-memory backends.
#include "Petal/Runtime/PetalRuntimeController.h"

#include "Actions/ActionTestSupport.h"
#include "Core/ModifierFlags.h"
#include "Petal/Persistence/PetalGraphStore.h"
#include "Petal/Persistence/PetalStore.h"
#include "Petal/Runtime/PetalDirectionalSplitLayout.h"
#include "Petal/Runtime/PetalFixture.h"
#include "Petal/Runtime/PetalOverlayPanel.h"
#include "Petal/Runtime/PetalPictureCache.h"
#include "Petal/Runtime/PetalRingLayout.h"
#include "Petal/Runtime/PetalRuntimeView.h"
#include "Petal/Runtime/PetalScreenTools.h"
#include "Platform/KeyMap.h"
#include "Platform/Memory/MemoryClipboard.h"
#include "Platform/Memory/MemoryGlobalInputSource.h"
#include "Platform/Memory/MemoryScreenLayout.h"
#include "Support/ManualScheduler.h"

#include <QCoreApplication>
#include <QPointer>
#include <QMouseEvent>
#include <QDir>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace vantrel;
using namespace vantrel::test;
using ::testing::ElementsAre;
using State = PetalInvocationState;

namespace {

constexpr std::uint16_t keyK = 40;
constexpr std::uint16_t escape = 53;
const KeyCombo commandK{keyK, ModifierFlags::command};

class RecordingScreenTools final : public PetalScreenTools {
public:
    void toggleCursorHighlight(const PetalCursorHighlightConfig& config) override { highlights.push_back(config); }
    void toggleZoomToCursor(const PetalZoomToCursorConfig& config) override { lenses.push_back(config); }
    void toggleAnnotation(const PetalAnnotateConfig& config) override { annotations.push_back(config); }
    void showCursorHighlight(const PetalCursorHighlightConfig&) override { ADD_FAILURE() << "a preview"; }
    void showAnnotation(const PetalAnnotateConfig&) override { ADD_FAILURE() << "a preview"; }
    std::vector<PetalCursorHighlightConfig> highlights;
    std::vector<PetalZoomToCursorConfig> lenses;
    std::vector<PetalAnnotateConfig> annotations;
};

// Collects the system log lines written while it lives (but the offscreen
// platform's own complaints about windows).
class WarningCapture {
public:
    WarningCapture()
    {
        sink() = &lines;
        previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
            if (sink() && !message.startsWith(QLatin1String("This plugin does not support")))
                sink()->push_back(message.toStdString());
        });
    }
    ~WarningCapture()
    {
        qInstallMessageHandler(previous_);
        sink() = nullptr;
    }
    std::vector<std::string> lines;

private:
    static std::vector<std::string>*& sink()
    {
        static std::vector<std::string>* lines = nullptr;
        return lines;
    }
    QtMessageHandler previous_;
};

// What the Petal editor's test buttons ask for: exactly this Petal, latched.
PetalPresentationRequest editorTest(const Uuid& petal, bool executeActions)
{
    return {petal, PetalPresentationMode::latched, PetalCursorAnchor::currentCursor, true, false, executeActions, false};
}

PetalEntry entryWith(std::string name, PetalTarget target)
{
    return PetalEntry{.name = std::move(name), .target = std::move(target)};
}

// Four leaves on one ring, their centre lines at 45, 135, 225 and 315
// degrees: 0 types ⌘K; 1 scrolls through three folders; 2 splits into
// three keys; 3 is empty.
PetalDefinition toolsPetal(const QString& folderRoot)
{
    PetalDefinition petal = petalWithLeaves(4, {"Key", "Folders", "Split", "Empty"});
    petal.name = "Tools";
    petal.leaves[0].module = PetalModule::SingleAction{entryWith("Command K", OutputType::Key{commandK})};
    std::vector<PetalEntry> folders;
    for (const char* name : {"one", "two", "three"})
        folders.push_back(entryWith(name, PetalTarget::Folder{(folderRoot + "/" + name).toStdString()}));
    petal.leaves[1].module = PetalModule::collection(PetalModule::Kind::folderCollection, folders);
    std::vector<PetalEntry> keys;
    for (std::uint16_t code : {7, 8, 9})
        keys.push_back(entryWith("Key " + std::to_string(code), OutputType::Key{KeyCombo{code, ModifierFlags::command}}));
    petal.leaves[2].module = PetalModule::collection(PetalModule::Kind::actionCollection, keys);
    petal.leaves[2].entrySelectionStyle = PetalEntrySelectionStyle::directionalSplit;
    return petal;
}

class PetalRuntimeControllerTest : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        ASSERT_TRUE(home.isValid());
        for (const char* name : {"one", "two", "three"}) ASSERT_TRUE(QDir().mkpath(home.filePath(name)));
        store.setDirectoryOverride(home.filePath("Petals"));
        graphs = std::make_unique<PetalGraphStore>(home.filePath("PetalGraphs"));
        controller = std::make_unique<PetalRuntimeController>(PetalRuntimeController::Services{
            &store, graphs.get(), &scheduler, &source, &screens, workspace, &clipboard, &tools});
        QObject::connect(controller.get(), &PetalRuntimeController::stateChanged, controller.get(),
                         [this] { states.push_back(controller->state()); });
        tools_ = toolsPetal(home.path());
    }
    void TearDown() override
    {
        controller.reset();
        QCoreApplication::processEvents();  // panels are deleted later
        ActionTest::TearDown();
    }

    // None when shown, else why not.
    std::optional<std::string> show(const PetalDefinition& petal, PetalPresentationMode mode,
                                    bool executeActions = true)
    {
        store.save(petal);
        return controller->present({petal.id, mode, PetalCursorAnchor::currentCursor, true, false, executeActions});
    }
    // Shows the tools Petal and lets its monitors start and the click grace pass.
    void showTools(PetalPresentationMode mode, bool executeActions = true)
    {
        ASSERT_EQ(show(tools_, mode, executeActions), std::nullopt);
        scheduler.advance(0.1);
        ASSERT_TRUE(controller->monitorsInstalled());
    }

    void moveTo(QPointF point)
    {
        screens.pointer = point;
        source.injectPointerMotion();
        scheduler.runPending();
    }
    // The point `radius` from the flower's centre on a bearing (y up).
    QPointF atBearing(double bearing, double radius) const
    {
        const double radians = bearing * M_PI / 180;
        const QPointF c = controller->centerPoint();
        return {c.x() + std::sin(radians) * radius, c.y() - std::cos(radians) * radius};
    }
    QPointF onLeaf(int leaf, double radius = 100) const { return atBearing(45 + 90 * leaf, radius); }
    void moveOntoLeaf(int leaf, double radius = 100) { moveTo(onLeaf(leaf, radius)); }
    void press()
    {
        source.injectButton({0, 0, false});
        scheduler.runPending();
    }
    void release()
    {
        source.injectButtonRelease({0, 0, false});
        scheduler.runPending();
    }
    void click()
    {
        press();
        release();
    }
    void key(std::uint16_t code)
    {
        source.injectKey({code, 0, false});
        scheduler.runPending();
    }
    void scroll(double notches)
    {
        source.injectScroll({notches, 0, false});
        scheduler.runPending();
    }
    // The keys posted down, modifier keys included, in order.
    std::vector<std::uint16_t> keysDown() const
    {
        std::vector<std::uint16_t> codes;
        for (const auto& event : input->events())
            if (const auto* key = std::get_if<KeyEvent>(&event); key && key->down) codes.push_back(key->keyCode);
        return codes;
    }
    bool overlayShown() const { return controller->panel() && controller->panel()->isVisible(); }

    // A graph of one action that opens a folder of the test's home.
    Graph opening(const char* folder) const
    {
        Graph graph(folder);
        graph.nodes.emplace_back(
            ActionDefinition{OutputType::OpenFinderPath{home.filePath(folder).toStdString()}, "Open", {}}, Point{0, 0});
        return graph;
    }
    // Shows a Petal whose first leaf holds `entry` and clicks that leaf.
    void chooseOnlyEntry(const PetalEntry& entry)
    {
        PetalDefinition petal = petalWithLeaves(2);
        petal.leaves[0].module = PetalModule::SingleAction{entry};
        ASSERT_EQ(show(petal, PetalPresentationMode::latched), std::nullopt);
        scheduler.advance(0.1);
        moveOntoLeaf(0);
        click();
    }

    QTemporaryDir home;
    ManualScheduler scheduler;
    MemoryGlobalInputSource source;
    MemoryScreenLayout screens;
    MemoryClipboard clipboard;
    RecordingScreenTools tools;
    PetalStore store;
    std::unique_ptr<PetalGraphStore> graphs;
    std::unique_ptr<PetalRuntimeController> controller;
    std::vector<State> states;
    PetalDefinition tools_;
};

}  // namespace

// --- Presentation ---

TEST_F(PetalRuntimeControllerTest, OpensAPanelAroundThePointerAndStartsWatchingInputAMomentLater)
{
    screens.pointer = {700, 400};
    ASSERT_EQ(show(tools_, PetalPresentationMode::latched), std::nullopt);

    ASSERT_TRUE(overlayShown());
    EXPECT_EQ(controller->state(), State::presentingLatched);
    // 48 points of margin and 89.6 for the split leaf's bubbles on each side of 280.
    EXPECT_EQ(controller->panel()->geometry(), QRect(700 - 278, 400 - 278, 556, 556));
    EXPECT_EQ(controller->centerPoint(), QPointF(700, 400));
    EXPECT_EQ(controller->definition()->id, tools_.id);
    EXPECT_EQ(controller->selection(), PetalRuntimeController::restingSelection());
    EXPECT_FALSE(controller->panel()->isShaped());  // the fake desktop has a compositor

    // Nothing global is watched until 0.05 s have passed, and only then keys.
    EXPECT_EQ(source.wantedInterests(), 0u);
    scheduler.advance(0.049);
    EXPECT_FALSE(controller->monitorsInstalled());
    scheduler.advance(0.001);
    EXPECT_TRUE(controller->monitorsInstalled());
    EXPECT_EQ(source.wantedInterests(), unsigned(GlobalInputSource::everything));

    key(escape);
    EXPECT_EQ(controller->state(), State::idle);
    EXPECT_FALSE(controller->panel());
    EXPECT_EQ(source.wantedInterests(), 0u);
}

TEST_F(PetalRuntimeControllerTest, APointerMovedBeforeTheMonitorsStartCountsOnceTheyDo)
{
    ASSERT_EQ(show(tools_, PetalPresentationMode::latched), std::nullopt);
    moveOntoLeaf(0);  // nobody listens yet
    EXPECT_EQ(controller->selection(), PetalRuntimeController::restingSelection());
    scheduler.advance(0.05);
    EXPECT_EQ(controller->selection(), (PetalSelectionSnapshot{0, 0, false, std::nullopt}));
    EXPECT_EQ(controller->panel()->hostingView()->content().centerLabel, "Command K");
}

TEST_F(PetalRuntimeControllerTest, TheRequestedModeAndThePetalsDefaultModeDecideHowItOpens)
{
    struct Case {
        PetalPresentationMode requested;
        PetalPresentationMode petalDefault;
        State state;
    };
    const Case cases[] = {
        {PetalPresentationMode::followTrigger, PetalPresentationMode::momentary, State::presentingMomentary},
        {PetalPresentationMode::followTrigger, PetalPresentationMode::sticky, State::presentingLatched},
        {PetalPresentationMode::followTrigger, PetalPresentationMode::latched, State::presentingLatched},
        {PetalPresentationMode::followTrigger, PetalPresentationMode::adaptive, State::presentingLatched},
        {PetalPresentationMode::momentary, PetalPresentationMode::adaptive, State::presentingMomentary},
        {PetalPresentationMode::latched, PetalPresentationMode::momentary, State::presentingLatched},
        {PetalPresentationMode::adaptive, PetalPresentationMode::momentary, State::presentingLatched},
        {PetalPresentationMode::toggle, PetalPresentationMode::momentary, State::presentingLatched},
        {PetalPresentationMode::sticky, PetalPresentationMode::momentary, State::presentingSticky},
    };
    for (const Case& c : cases) {
        tools_.interaction.defaultMode = c.petalDefault;
        show(tools_, c.requested);
        EXPECT_EQ(controller->state(), c.state) << PetalPresentationModes::rawValue(c.requested) << " over "
                                                << PetalPresentationModes::rawValue(c.petalDefault);
    }
}

TEST_F(PetalRuntimeControllerTest, APetalWithoutEnabledLeavesOpensWithOneLeafAndChoosesNothing)
{
    PetalDefinition bare = petalWithLeaves(3);
    for (PetalLeaf& leaf : bare.leaves) leaf.enabled = false;
    ASSERT_EQ(show(bare, PetalPresentationMode::latched), std::nullopt);
    EXPECT_EQ(controller->engine().leafCount(), 1);
    EXPECT_EQ(controller->panel()->width(), 48 * 2 + 280);
    scheduler.advance(0.1);
    moveOntoLeaf(1);
    EXPECT_FALSE(controller->hasSelectedAction());
    click();
    EXPECT_EQ(controller->state(), State::idle);
}

TEST_F(PetalRuntimeControllerTest, TheNextPetalOfTheSameSizeOpensInTheSameWindowAndAnotherSizeInANewOne)
{
    screens.pointer = {900, 500};
    showTools(PetalPresentationMode::latched);
    const QPointer<PetalOverlayPanel> first = controller->panel();
    key(escape);
    ASSERT_FALSE(controller->panel());
    EXPECT_TRUE(first && first->isHidden());

    screens.pointer = {700, 400};
    ASSERT_EQ(show(tools_, PetalPresentationMode::latched), std::nullopt);
    EXPECT_EQ(controller->panel(), first.data());
    EXPECT_TRUE(overlayShown());
    EXPECT_EQ(controller->panel()->geometry(), QRect(700 - 278, 400 - 278, 556, 556));

    // A Petal without split leaves needs no room for bubbles: a smaller window.
    ASSERT_EQ(show(petalWithLeaves(2), PetalPresentationMode::latched), std::nullopt);
    EXPECT_NE(controller->panel(), first.data());
    EXPECT_LT(controller->panel()->width(), 556);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);  // the window that no longer fits is gone
}

TEST_F(PetalRuntimeControllerTest, APetalThatCannotBeLoadedIsLoggedAndToldToTheCaller)
{
    show(tools_, PetalPresentationMode::latched);
    WarningCapture log;
    const Uuid missing = Uuid::random();
    const std::optional<std::string> failure = controller->present(editorTest(missing, true));

    EXPECT_EQ(failure, "Petal not found: " + missing.toString());
    EXPECT_THAT(log.lines, ElementsAre("Petal present failed: Petal not found: " + missing.toString()));
    // The Petal shown before has closed; nothing new is shown.
    EXPECT_EQ(controller->state(), State::idle);
    EXPECT_FALSE(controller->panel());
    scheduler.advance(1);
    EXPECT_FALSE(controller->monitorsInstalled());
}

TEST_F(PetalRuntimeControllerTest, AnotherPresentationClosesTheFirstWithoutRunningAnything)
{
    showTools(PetalPresentationMode::latched);
    moveOntoLeaf(0);
    ASSERT_TRUE(controller->hasSelectedAction());
    states.clear();

    PetalDefinition other = petalWithLeaves(3);
    other.name = "Other";
    show(other, PetalPresentationMode::sticky);

    EXPECT_THAT(states, ElementsAre(State::cancelling, State::idle, State::presentingSticky));
    EXPECT_EQ(controller->definition()->name, "Other");
    scheduler.advance(1);
    EXPECT_TRUE(keysDown().empty());
    EXPECT_TRUE(controller->monitorsInstalled());
}

TEST_F(PetalRuntimeControllerTest, TheMainDisplayCentreAnchorAndTheScreenEdges)
{
    store.save(tools_);
    screens.pointer = {5, 5};
    controller->present({tools_.id, PetalPresentationMode::latched, PetalCursorAnchor::mainDisplayCenter, true, false, true});
    EXPECT_EQ(controller->centerPoint(), QPointF(960, 540));

    // A saved position opens at the pointer, like the cursor; near the
    // corner the panel is pushed into the visible frame (below the 25-point
    // bar) and the flower's centre moves with it, away from the pointer.
    controller->present({tools_.id, PetalPresentationMode::latched, PetalCursorAnchor::savedPosition, true, false, true});
    EXPECT_EQ(controller->panel()->geometry(), QRect(0, 25, 556, 556));
    EXPECT_EQ(controller->centerPoint(), QPointF(278, 25 + 278));

    // Angles are measured from the moved centre.
    scheduler.advance(0.1);
    moveTo(controller->centerPoint() + QPointF(70, -70));
    EXPECT_EQ(controller->selection().leafIndex, 0);
}

TEST_F(PetalRuntimeControllerTest, ActionsShowTheFrontmostApplicationsPetalAndEditorTestsExactlyTheirOwn)
{
    PetalDefinition global = petalWithLeaves(2);
    global.name = "Global";
    PetalDefinition editorPetal = petalWithLeaves(3);
    editorPetal.name = "Editor";
    tools_.appBindings.push_back({Uuid::random(), "org.example.Editor", "Editor", editorPetal.id});
    store.save(global);
    store.save(editorPetal);
    store.save(tools_);

    // No frontmost application: the requested Petal.
    controller->present({tools_.id, PetalPresentationMode::latched, PetalCursorAnchor::currentCursor, true, false, true});
    EXPECT_EQ(controller->definition()->name, "Tools");

    // A bound application: its Petal, while the request keeps the id it asked for.
    workspace->frontmost = RunningApplication{"org.example.Editor", "Editor", 42, 7};
    controller->present({tools_.id, PetalPresentationMode::latched, PetalCursorAnchor::currentCursor, true, false, true});
    EXPECT_EQ(controller->definition()->name, "Editor");
    EXPECT_EQ(controller->request()->petalID, tools_.id);

    // An unbound application: "Global".
    workspace->frontmost = RunningApplication{"vantrel", "Vantrel", 43, 8};
    controller->present({tools_.id, PetalPresentationMode::latched, PetalCursorAnchor::currentCursor, true, false, true});
    EXPECT_EQ(controller->definition()->name, "Global");

    // The editor's test buttons, with Vantrel frontmost: exactly the Petal tested.
    EXPECT_EQ(controller->present(editorTest(tools_.id, true)), std::nullopt);
    EXPECT_EQ(controller->definition()->name, "Tools");
    EXPECT_EQ(controller->state(), State::presentingLatched);
    EXPECT_EQ(controller->present(editorTest(editorPetal.id, false)), std::nullopt);
    EXPECT_EQ(controller->definition()->name, "Editor");
}

TEST_F(PetalRuntimeControllerTest, AWorkspacePetalThatCannotBeLoadedLeavesTheRequestedOne)
{
    const Uuid gone = Uuid::random();
    tools_.appBindings.push_back({Uuid::random(), "org.example.Editor", "Editor", gone});
    workspace->frontmost = RunningApplication{"org.example.Editor", "Editor", 42, 7};
    WarningCapture log;
    EXPECT_EQ(show(tools_, PetalPresentationMode::latched), std::nullopt);
    EXPECT_EQ(controller->definition()->name, "Tools");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PetalRuntimeControllerTest, APreparedPetalOpensWithEveryPictureOfItsFirstFrameDrawn)
{
    PetalDefinition global = petalWithLeaves(2);
    global.name = "Global";
    store.save(global);
    store.save(tools_);
    PetalPictureCache& cache = PetalPictureCache::shared();
    cache.clear();
    // A Petal that is not in the store is passed over.
    workspace->frontmost = RunningApplication{"vantrel", "Vantrel", 43, 8};
    controller->prepare({tools_.id, Uuid::random()});
    const int drawn = cache.count();
    ASSERT_GT(drawn, 0);

    // Over an unbound application the action shows "Global"; with none in
    // front, the Petal it names. Both open on pictures drawn ahead.
    for (const std::optional<RunningApplication>& front :
         {std::optional(RunningApplication{"vantrel", "Vantrel", 43, 8}), std::optional<RunningApplication>()}) {
        workspace->frontmost = front;
        ASSERT_EQ(controller->present({tools_.id, PetalPresentationMode::latched, PetalCursorAnchor::currentCursor,
                                       true, false, true}),
                  std::nullopt);
        controller->panel()->grab();  // its first frame
        EXPECT_EQ(cache.count(), drawn) << controller->definition()->name;
    }
}

// --- Choosing with the pointer, clicks and the trigger's release ---

TEST_F(PetalRuntimeControllerTest, AKeyCombinationIsPostedOnlyAfterTheOverlayHasGone)
{
    showTools(PetalPresentationMode::latched);
    moveOntoLeaf(0);
    EXPECT_EQ(controller->selection(), (PetalSelectionSnapshot{0, 0, false, std::nullopt}));
    states.clear();
    click();

    EXPECT_THAT(states, ElementsAre(State::executing, State::idle));
    EXPECT_FALSE(controller->panel());
    EXPECT_TRUE(keysDown().empty());
    scheduler.advance(0.059);
    EXPECT_TRUE(keysDown().empty());
    scheduler.advance(0.001);
    EXPECT_EQ(keysDown(), (std::vector<std::uint16_t>{KeyMap::command, keyK}));
}

TEST_F(PetalRuntimeControllerTest, APressWithinTheFirstEightyMillisecondsIsIgnored)
{
    ASSERT_EQ(show(tools_, PetalPresentationMode::latched), std::nullopt);
    scheduler.advance(0.05);
    moveOntoLeaf(0);
    scheduler.advance(0.029);
    click();
    EXPECT_EQ(controller->state(), State::presentingLatched);
    scheduler.advance(0.001);  // exactly 0.08 s after opening
    click();
    EXPECT_EQ(controller->state(), State::idle);
}

// Tests of the whole program wait for this line before they press: the
// window is on screen before its input is watched, and a press counts only
// from the line on.
TEST_F(PetalRuntimeControllerTest, SaysWhenTheOverlayStartsTakingPressesOnceForEachPresentation)
{
    QLoggingCategory::setFilterRules(QStringLiteral("vantrel.petal.debug=true"));
    struct RulesReset {
        ~RulesReset() { QLoggingCategory::setFilterRules(QString()); }
    } rulesReset;
    PetalDefinition other = petalWithLeaves(3);
    other.name = "Other";
    struct Case {
        const char* what;
        std::function<void()> meanwhile;  // 0.06 s after the Tools Petal opened
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"left open", [] {}, {"takes input: Tools"}},
        {"closed before the grace ended", [&] { key(escape); }, {}},
        {"replaced before the grace ended", [&] { show(other, PetalPresentationMode::latched); },
         {"takes input: Other"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        controller->cancel(false);
        WarningCapture log;
        ASSERT_EQ(show(tools_, PetalPresentationMode::latched), std::nullopt);
        scheduler.advance(0.06);
        EXPECT_TRUE(log.lines.empty()) << "said before the click grace ended";
        c.meanwhile();
        scheduler.advance(0.0199);
        EXPECT_TRUE(log.lines.empty()) << "said before the click grace ended";
        scheduler.advance(1);
        EXPECT_EQ(log.lines, c.said);
    }

    // A press at the line's moment chooses.
    controller->cancel(false);
    WarningCapture log;
    ASSERT_EQ(show(tools_, PetalPresentationMode::latched), std::nullopt);
    moveOntoLeaf(0);
    for (int step = 0; step < 1000 && log.lines.empty(); ++step) scheduler.advance(0.001);
    ASSERT_EQ(log.lines, std::vector<std::string>{"takes input: Tools"});
    click();
    EXPECT_EQ(controller->state(), State::idle);
    scheduler.advance(0.06);
    EXPECT_EQ(keysDown(), (std::vector<std::uint16_t>{KeyMap::command, keyK}));
}

TEST_F(PetalRuntimeControllerTest, MomentaryClosesAtTheReleaseRunningTheLeafUnderThePointer)
{
    showTools(PetalPresentationMode::momentary);
    // Moved onto the key leaf without a motion event: the release reads where the pointer is.
    screens.pointer = onLeaf(0);
    controller->handleTriggerEnded();
    EXPECT_EQ(controller->state(), State::idle);
    scheduler.advance(0.06);
    EXPECT_EQ(keysDown(), (std::vector<std::uint16_t>{KeyMap::command, keyK}));

    // Released over the centre: closes, runs nothing.
    input->posted.clear();
    showTools(PetalPresentationMode::momentary);
    moveTo(controller->centerPoint() + QPointF(3, 3));
    states.clear();
    controller->handleTriggerEnded();
    EXPECT_THAT(states, ElementsAre(State::cancelling, State::idle));
    scheduler.advance(1);
    EXPECT_TRUE(keysDown().empty());
}

TEST_F(PetalRuntimeControllerTest, LatchedStaysOpenAfterAnEmptyReleaseForAPointerChoice)
{
    showTools(PetalPresentationMode::latched);
    controller->handleTriggerEnded();  // the pointer rests in the centre
    EXPECT_EQ(controller->state(), State::presentingLatched);

    moveOntoLeaf(3);  // the empty leaf
    controller->handleTriggerEnded();
    EXPECT_EQ(controller->state(), State::presentingLatched);

    // A press outside the dead zone that names no entry closes, running nothing.
    click();
    EXPECT_EQ(controller->state(), State::idle);
    scheduler.advance(1);
    EXPECT_TRUE(keysDown().empty());
    EXPECT_TRUE(urls->openedUrls.empty());

    // Sticky ignores the release.
    showTools(PetalPresentationMode::sticky);
    moveOntoLeaf(0);
    controller->handleTriggerEnded();
    EXPECT_EQ(controller->state(), State::presentingSticky);
}

TEST_F(PetalRuntimeControllerTest, APressInTheCentreClosesMomentaryAndLatchedOverlays)
{
    for (const auto mode : {PetalPresentationMode::momentary, PetalPresentationMode::latched}) {
        showTools(mode);
        moveOntoLeaf(0);
        moveTo(controller->centerPoint() + QPointF(0, 20));  // inside the 32-point dead zone
        click();
        EXPECT_EQ(controller->state(), State::idle);
    }
    scheduler.advance(1);
    EXPECT_TRUE(keysDown().empty());
}

TEST_F(PetalRuntimeControllerTest, EscapeClosesEveryPresentingOverlayAndOtherKeysDoNothing)
{
    for (const auto mode : {PetalPresentationMode::momentary, PetalPresentationMode::latched,
                            PetalPresentationMode::sticky}) {
        showTools(mode);
        moveOntoLeaf(0);
        key(keyK);
        EXPECT_NE(controller->state(), State::idle);
        key(escape);
        EXPECT_EQ(controller->state(), State::idle);
    }
    scheduler.advance(1);
    EXPECT_TRUE(keysDown().empty());
}

TEST_F(PetalRuntimeControllerTest, TheEditorsPreviewClosesOnAChoiceAndRunsNothing)
{
    store.save(tools_);
    controller->present(editorTest(tools_.id, false));
    EXPECT_EQ(controller->state(), State::presentingLatched);
    scheduler.advance(0.1);
    moveOntoLeaf(0);
    EXPECT_TRUE(controller->hasSelectedAction());
    click();
    EXPECT_EQ(controller->state(), State::idle);
    scheduler.advance(1);
    EXPECT_TRUE(keysDown().empty());
}

TEST_F(PetalRuntimeControllerTest, WithoutGlobalInputTheOverlaysOwnWindowChoosesAndCloses)
{
    source.monitoring = false;
    showTools(PetalPresentationMode::latched);
    EXPECT_EQ(source.wantedInterests(), 0u);
    QWidget* view = controller->panel()->hostingView();
    const QPointF origin(controller->panel()->pos());
    auto send = [&](QEvent::Type type, QPointF global) {
        screens.pointer = global;
        const QPointF local = global - origin;
        QMouseEvent event(type, local, global, Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &event);
        scheduler.runPending();
    };
    send(QEvent::MouseMove, onLeaf(0));
    EXPECT_EQ(controller->selection().leafIndex, 0);
    send(QEvent::MouseButtonPress, onLeaf(0));
    EXPECT_EQ(controller->state(), State::idle);
    scheduler.advance(0.06);
    EXPECT_EQ(keysDown(), (std::vector<std::uint16_t>{KeyMap::command, keyK}));
}

// --- Sticky ---

TEST_F(PetalRuntimeControllerTest, StickyRunsAChoiceAndStaysOpenUntilTheCentreIsClicked)
{
    showTools(PetalPresentationMode::sticky);
    moveOntoLeaf(0);
    click();
    // Run at once, still open, the selection back at rest.
    EXPECT_EQ(keysDown(), (std::vector<std::uint16_t>{KeyMap::command, keyK}));
    EXPECT_EQ(controller->state(), State::presentingSticky);
    EXPECT_EQ(controller->selection(), PetalRuntimeController::restingSelection());
    EXPECT_TRUE(overlayShown());

    // A press in the centre and a release without moving closes it.
    moveTo(controller->centerPoint() + QPointF(2, 2));
    press();
    EXPECT_EQ(controller->state(), State::presentingSticky);
    release();
    EXPECT_EQ(controller->state(), State::idle);
}

TEST_F(PetalRuntimeControllerTest, StickyPressesThatMoveDragThePanelInsideTheScreen)
{
    showTools(PetalPresentationMode::sticky);
    const QRect before = controller->panel()->geometry();

    // From the centre, moved 4 points: no drag yet; 30 more: the panel follows.
    const QPointF start = controller->centerPoint() + QPointF(1, 1);
    moveTo(start);
    press();
    moveTo(start + QPointF(4, 0));
    EXPECT_FALSE(controller->isDraggingPanel());
    EXPECT_EQ(controller->panel()->geometry(), before);
    moveTo(start + QPointF(34, 20));
    EXPECT_TRUE(controller->isDraggingPanel());
    EXPECT_EQ(controller->panel()->geometry(), before.translated(34, 20));
    EXPECT_EQ(controller->centerPoint(), QPointF(before.topLeft()) + QPointF(278 + 34, 278 + 20));

    // Dragged far up: held below the bar; the centre moves with the panel.
    moveTo(QPointF(start.x(), -400));
    EXPECT_EQ(controller->panel()->geometry().top(), 25);
    EXPECT_EQ(controller->centerPoint().y(), 25 + 278);

    // The release after a drag does not close it, and the selection stayed.
    release();
    EXPECT_EQ(controller->state(), State::presentingSticky);
    EXPECT_FALSE(controller->isDraggingPanel());

    // A press on an empty leaf, then moving, drags too.
    moveOntoLeaf(3);
    press();
    const QRect atPress = controller->panel()->geometry();
    moveTo(onLeaf(3) + QPointF(10, 10));
    EXPECT_EQ(controller->panel()->geometry(), atPress.translated(10, 10));
    EXPECT_EQ(controller->selection().leafIndex, 3);
    release();
    EXPECT_EQ(controller->state(), State::presentingSticky);
}

TEST_F(PetalRuntimeControllerTest, TheStickyFlowersCloseButtonCloses)
{
    showTools(PetalPresentationMode::sticky);
    const auto close = controller->panel()->hostingView()->content().onCloseSticky;
    ASSERT_TRUE(close);
    close();
    EXPECT_EQ(controller->state(), State::idle);
}

// --- Scrolling and the directional split ---

TEST_F(PetalRuntimeControllerTest, ScrollingStepsThroughAScrollLeafsEntriesOnly)
{
    showTools(PetalPresentationMode::latched);
    scroll(1);  // in the dead zone
    EXPECT_EQ(controller->selection().entryIndex, 0);

    moveOntoLeaf(1);
    scroll(1);  // one notch: 20 points, past the threshold of 18
    EXPECT_EQ(controller->selection().entryIndex, 1);
    scroll(1);  // too soon after the last step
    EXPECT_EQ(controller->selection().entryIndex, 1);
    scheduler.advance(0.08);
    scroll(0.5);  // 10 more points make 30: one step
    EXPECT_EQ(controller->selection().entryIndex, 2);
    scheduler.advance(0.08);
    scroll(1);  // wraps
    EXPECT_EQ(controller->selection().entryIndex, 0);
    scheduler.advance(0.08);
    scroll(-1);
    EXPECT_EQ(controller->selection().entryIndex, 2);
    EXPECT_EQ(controller->panel()->hostingView()->content().centerLabel, "three");
    EXPECT_EQ(controller->panel()->hostingView()->content().subtitle, "3 of 3 · scroll");

    // A one-entry leaf and a split leaf do not scroll.
    for (int leaf : {0, 2}) {
        moveOntoLeaf(leaf);
        scheduler.advance(0.08);
        scroll(3);
        EXPECT_EQ(controller->selection().entryIndex, 0) << leaf;
        controller->cancel(false);
        showTools(PetalPresentationMode::latched);
    }

    // Back on the folders leaf, its entry is remembered; a click opens it.
    moveOntoLeaf(1);
    moveOntoLeaf(0);
    moveOntoLeaf(1);
    scroll(1);
    scheduler.advance(0.08);
    scroll(1);
    EXPECT_EQ(controller->selection().entryIndex, 2);
    click();
    EXPECT_THAT(urls->openedUrls, ElementsAre(QUrl::fromLocalFile(home.filePath("three"))));
}

TEST_F(PetalRuntimeControllerTest, RestingOnASplitLeafOpensItsBubblesAfterTheDwell)
{
    showTools(PetalPresentationMode::latched);
    moveOntoLeaf(2, 90);
    EXPECT_EQ(controller->pendingSplitLeafIndex(), 2);
    EXPECT_EQ(controller->panel()->hostingView()->content().subtitle, "Hold briefly to open 3 actions");
    scheduler.advance(0.149);
    EXPECT_FALSE(controller->expandedSplitLeafIndex());
    scheduler.advance(0.001);
    EXPECT_EQ(controller->expandedSplitLeafIndex(), 2);
    EXPECT_EQ(controller->panel()->hostingView()->content().expandedSplitLeafIndex, 2);
    EXPECT_EQ(controller->panel()->hostingView()->content().subtitle, "Move onto an action");

    // On the leaf but beside the bubbles: a press waits for a bubble.
    click();
    EXPECT_EQ(controller->state(), State::presentingLatched);

    // Onto the second bubble.
    const auto items = PetalDirectionalSplitLayout::items(3, 225, 280);
    const QPointF bubble = controller->centerPoint() + QPointF(items[1].centerX, -items[1].centerY);
    moveTo(bubble);
    EXPECT_EQ(controller->selection(), (PetalSelectionSnapshot{2, 1, false, 1}));
    EXPECT_EQ(controller->panel()->hostingView()->content().centerLabel, "Key 8");
    click();
    EXPECT_EQ(controller->state(), State::idle);
    scheduler.advance(0.06);
    EXPECT_EQ(keysDown(), (std::vector<std::uint16_t>{KeyMap::command, 8}));
}

TEST_F(PetalRuntimeControllerTest, LeavingASplitLeafCancelsTheDwellOrClosesTheSplit)
{
    showTools(PetalPresentationMode::latched);
    moveOntoLeaf(2);
    scheduler.advance(0.1);
    moveOntoLeaf(1);  // before the dwell ends
    EXPECT_FALSE(controller->pendingSplitLeafIndex());
    scheduler.advance(0.5);
    EXPECT_FALSE(controller->expandedSplitLeafIndex());

    // Moving within the leaf keeps the dwell running.
    moveOntoLeaf(2, 90);
    scheduler.advance(0.1);
    moveOntoLeaf(2, 70);
    scheduler.advance(0.05);
    EXPECT_EQ(controller->expandedSplitLeafIndex(), 2);

    // Into the dead zone: the split closes.
    moveTo(controller->centerPoint());
    EXPECT_FALSE(controller->expandedSplitLeafIndex());
    EXPECT_TRUE(controller->selection().inDeadZone);

    // Open again, then onto another leaf: closed.
    moveOntoLeaf(2, 90);
    scheduler.advance(0.15);
    ASSERT_EQ(controller->expandedSplitLeafIndex(), 2);
    moveOntoLeaf(0);
    EXPECT_FALSE(controller->expandedSplitLeafIndex());
    EXPECT_EQ(controller->selection().leafIndex, 0);
}

// --- Every kind of target reaches its backend ---

TEST_F(PetalRuntimeControllerTest, EachKindOfTargetReachesItsBackend)
{
    const Uuid flowEntry = Uuid::random();
    graphs->save(opening("two"), flowEntry);
    workspace->installed["org.example.Editor"] = "/usr/share/applications/org.example.Editor.desktop";
    PetalCursorHighlightConfig ring = PetalCursorHighlightConfig::defaults();
    ring.diameter = 90;
    PetalZoomToCursorConfig lens = PetalZoomToCursorConfig::defaults();
    lens.magnification = 3;
    PetalAnnotateConfig pen = PetalAnnotateConfig::defaults();
    pen.lineWidth = 7;

    struct Case {
        const char* what;
        PetalEntry entry;
        std::function<void()> check;
    };
    WarningCapture log;
    const std::vector<Case> cases = {
        {"an action", entryWith("Key", OutputType::Key{commandK}),
         [&] { EXPECT_EQ(keysDown(), (std::vector<std::uint16_t>{KeyMap::command, keyK})); }},
        {"the entry's flow graph", PetalEntry{.id = flowEntry, .name = "Flow", .target = PetalTarget::Flow{flowEntry, {}, "Flow"}},
         [&] { EXPECT_THAT(urls->openedUrls, ElementsAre(QUrl::fromLocalFile(home.filePath("two")))); }},
        {"a nested Petal", entryWith("Nested", PetalTarget::Petal{Uuid::random()}),
         [&] { EXPECT_THAT(log.lines, ElementsAre("Nested Petals are deferred until Petal 1.1.")); }},
        {"the clipboard, pasted", entryWith("Paste", PetalTarget::Clipboard{"<b>plain</b>", true}),
         [&] {
             EXPECT_THAT(clipboard.texts, ElementsAre("<b>plain</b>"));
             EXPECT_EQ(keysDown(), (std::vector<std::uint16_t>{KeyMap::command, 9}));  // at once, Command-V
         }},
        {"a folder", entryWith("Folder", PetalTarget::Folder{home.filePath("one").toStdString()}),
         [&] { EXPECT_THAT(urls->openedUrls, ElementsAre(QUrl::fromLocalFile(home.filePath("one")))); }},
        {"an application", entryWith("App", PetalTarget::Application{"org.example.Editor", "Editor"}),
         [&] { EXPECT_THAT(workspace->launched, ElementsAre("org.example.Editor")); }},
        {"the cursor highlight", entryWith("Ring", ring), [&] { EXPECT_THAT(tools.highlights, ElementsAre(ring)); }},
        {"the magnifying lens", entryWith("Lens", lens), [&] { EXPECT_THAT(tools.lenses, ElementsAre(lens)); }},
        {"the drawing layer", entryWith("Draw", pen), [&] { EXPECT_THAT(tools.annotations, ElementsAre(pen)); }},
    };
    ASSERT_EQ(cases.size(), PetalTarget::allKinds().size());
    for (const Case& c : cases) {
        input->posted.clear();
        urls->openedUrls.clear();
        log.lines.clear();
        chooseOnlyEntry(c.entry);
        EXPECT_EQ(controller->state(), State::idle) << c.what;
        if (c.entry.target.kind() != PetalTarget::Kind::output && c.entry.target.kind() != PetalTarget::Kind::clipboard) {
            EXPECT_TRUE(keysDown().empty()) << c.what;
        }
        scheduler.advance(0.06);
        SCOPED_TRACE(c.what);
        c.check();
    }
}

TEST_F(PetalRuntimeControllerTest, AFlowIsFoundByItsEntryIdNeverByThePathThePetalCarries)
{
    // The graph the entry's window edits is stored under the entry's id;
    // the target names another id and a path, both with other graphs.
    const PetalEntry entry{.name = "Flow",
                           .target = PetalTarget::Flow{Uuid::random(), home.filePath("elsewhere.json").toStdString(), "Flow"}};
    const Uuid targetID = std::get<PetalTarget::Flow>(entry.target.payload()).id;
    graphs->save(opening("one"), entry.id);
    graphs->save(opening("three"), targetID);
    ASSERT_TRUE(QFile::copy(graphs->filePath(targetID), home.filePath("elsewhere.json")));

    chooseOnlyEntry(entry);
    EXPECT_THAT(urls->openedUrls, ElementsAre(QUrl::fromLocalFile(home.filePath("one"))));
}

TEST_F(PetalRuntimeControllerTest, AFlowWithoutAGraphRunsTheStarterGraphAndAnUnreadableOneIsLogged)
{
    WarningCapture log;
    const PetalEntry entry{.name = "Flow", .target = PetalTarget::Flow{Uuid::random(), {}, "Flow"}};

    // No graph yet: the store's starter graph (opening ~/Downloads) is made and run.
    chooseOnlyEntry(entry);
    EXPECT_TRUE(graphs->exists(entry.id));
    EXPECT_TRUE(log.lines.empty());

    // A graph file that does not read: nothing runs and the failure is logged.
    QFile broken(graphs->filePath(entry.id));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("{ not json");
    broken.close();
    urls->openedUrls.clear();
    chooseOnlyEntry(entry);
    EXPECT_TRUE(urls->openedUrls.empty());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines.front().rfind("Petal flow execute failed: ", 0), 0u) << log.lines.front();
}
