#include "UI/Canvas/CanvasScene.h"

#include "CanvasFixture.h"
#include "Core/ModifierFlags.h"
#include "UI/Canvas/CanvasLook.h"
#include "UI/Canvas/CanvasPainter.h"
#include "UI/Canvas/NodeCardPainter.h"
#include "Support/WaitFor.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>

using namespace vantrel;
using namespace vantrel::test;
namespace M = ModifierFlags;

namespace {

// Renders a canvas with a card of every kind, a disabled, a selected and a
// fired card, a label, enabled, disabled and selected cables and a ghost
// cable, and keeps the picture as a test artefact for people to look at.
TEST(CanvasScreenshotTest, RendersEveryCardAndCableLook)
{
    CanvasWorld world;
    // A live engine, so that a trigger can really fire.
    GraphEngine live(true, world.services());
    CanvasState& state = world.state;

    Graph graph("Showcase");
    auto add = [&](NodeKind kind, double x, double y, bool enabled = true) {
        graph.nodes.emplace_back(std::move(kind), Point{x, y}, enabled);
        return graph.nodes.back().id;
    };
    auto connect = [&](const NodeID& from, const NodeID& to, bool enabled = true) {
        graph.connections.emplace_back(from, to, "out", "in", enabled);
        return graph.connections.back().id;
    };
    const TriggerDescriptor pad = MidiDescriptor{0, 0x90, 60};
    const NodeID midi = add(TriggerDefinition{pad, "Pad 1", std::nullopt}, 140, 80);
    const NodeID keys = add(TriggerDefinition{KeyCombo{1, M::command | M::shift}, "Save shortcut", std::nullopt}, 140, 200);
    const NodeID hold = add(TriggerDefinition{MouseTrigger{1, M::option, 0.7}, "Right-button hold", std::nullopt}, 140, 320);
    MagicMouseGesture swipe;
    swipe.gestureType = MagicMouseGestureType::twoFingerSwipeLeft;
    const NodeID gesture = add(TriggerDefinition{swipe, "Back swipe (disabled)", std::nullopt}, 140, 440, false);
    const NodeID cycle = add(CycleTriggerDefinition{MidiDescriptor{0, 0xB0, 7}, "Cycle presets",
                                                    CycleTriggerDefinition::CycleDirection::forward},
                             140, 560);
    const NodeID sequence = add(SequenceTriggerDefinition(KeyCombo{36, 0}, "Repeat paste", 3, 1.25), 140, 690);

    const NodeID noteOn = add(ActionDefinition{OutputType::MidiNoteOn{10, 60, 100}, "Kick", {}}, 480, 80);
    const NodeID delay = add(DelayDefinition(0.5, "Wait a moment"), 480, 200);
    const NodeID text = add(ActionDefinition{OutputType::TypeText{"Hello\nWorld, this is a longer text", 5},
                                             "Type a greeting that needs two lines", {}},
                            480, 330);
    const NodeID click = add(ActionDefinition{OutputType::MouseClickAtPosition{640.7, 400.2,
                                                                               OutputType::MouseButton::left, 0},
                                              "Click the button", {}},
                             480, 470);
    const NodeID petal = add(ActionDefinition{OutputType::ShowPetal{Uuid(), PetalPresentationMode::latched},
                                              "Open Petal", {}},
                             480, 590);
    const NodeID folder = add(ActionDefinition{OutputType::OpenFinderPath{QDir::homePath().toStdString() + "/Documents"},
                                               "Documents", {}},
                              480, 700);
    const NodeID launch = add(ActionDefinition{OutputType::LaunchApp{"org.gnome.TextEditor", "Text Editor"},
                                               "Editor", {}},
                              820, 200);
    const NodeID keyOut = add(ActionDefinition{OutputType::Key{KeyCombo{9, M::command}}, "Paste", {}}, 820, 330);
    const NodeID rotate = add(ActionDefinition{OutputType::RotateGestureToCC{1, 7, false}, "Rotate to volume", {}},
                              820, 470);
    add(LabelDefinition("Showcase: every card and cable", 20), 820, 70);

    connect(midi, noteOn);
    connect(keys, delay);
    connect(delay, text);
    const ConnectionID selectedCable = connect(hold, click);
    connect(cycle, petal, false);
    connect(sequence, folder);
    connect(delay, launch);
    connect(keys, keyOut, false);
    connect(gesture, rotate);
    live.setGraph(graph);

    CanvasScene scene(live, state);
    double seconds = 0;
    scene.setClock([&] { return seconds; });
    scene.resize(1060, 780);
    scene.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene, test::eventDeadlineMilliseconds));

    state.setShowGrid(true);
    state.setZoom(1.0);
    state.setPan({10, 10});
    state.setSelectedNodeID(delay);
    state.setSelectedNodeIDs({delay, launch});
    state.setSelectedConnectionID(selectedCable);
    state.setConnecting(true);
    state.setConnectionDragFromNodeID(petal);
    state.setConnectionDragLocation(state.applyTransform({700, 540}));
    state.setHighlightedConnectionTargetNodeID(rotate);

    live.processTrigger(pad, 100);  // fires "Pad 1" and "Kick"
    ASSERT_TRUE(live.firedTriggerNodes().count(midi));
    seconds = 0.2;  // the glow has risen and not yet begun to fall
    EXPECT_EQ(scene.pulse(midi), 1.0);

    const QImage image = scene.grab().toImage();
    ASSERT_FALSE(image.isNull());
    const QString dir = QStringLiteral(VANTREL_TEST_ARTIFACTS);
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/canvas.png");
    ASSERT_TRUE(image.save(path));
    std::cout << "canvas picture: " << path.toStdString() << "\n";
}

}  // namespace

namespace {

// A canvas of hundreds of piled cards, inside a window at an offset: its
// cards are composed in bands of the window's rows, and must land where the
// canvas painted alone onto an image of its own puts them.
TEST(CanvasScreenshotTest, PiledCardsInAWindowLookAsPaintedAlone)
{
    CanvasWorld world;
    Graph graph("Pile");
    for (int i = 0; i < 300; ++i)
        graph.nodes.emplace_back(ActionDefinition{OutputType::TypeText{"Row " + std::to_string(i), 5},
                                                  "Card " + std::to_string(i), {}},
                                 Point{(i % 20) * 40.0, (i / 20) * 18.0}, i % 9 != 0);
    for (int i = 0; i + 1 < 300; i += 2)
        graph.connections.emplace_back(graph.nodes[i].id, graph.nodes[i + 1].id, "out", "in", true);
    world.engine.setGraph(graph);
    world.state.setZoom(1.0);
    world.state.setPan({120, 60});

    QWidget window;
    window.resize(1100, 780);
    CanvasScene scene(world.engine, world.state, nullptr, &window);
    const QRect placed(37, 23, 1000, 700);
    scene.setGeometry(placed);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, test::eventDeadlineMilliseconds));
    const QImage shown = window.grab().toImage().copy(placed).convertToFormat(QImage::Format_ARGB32_Premultiplied);

    QImage alone(placed.size(), QImage::Format_ARGB32_Premultiplied);
    alone.fill(Qt::transparent);
    {
        const CanvasLook look = CanvasLook::current();
        CanvasPainter painter;
        const CanvasPainter::Frame frame{world.engine.graph(), world.state, look, QSizeF(placed.size()),
                                         [](const GraphNode& node) {
                                             NodeCardVisual visual;
                                             visual.enabled = node.enabled;
                                             return visual;
                                         }};
        QPainter p(&alone);
        painter.paint(p, frame);
    }
    EXPECT_EQ(shown, alone);
}

}  // namespace
