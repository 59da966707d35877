#pragma once

#include "Engine/EngineFixture.h"
#include "Engine/UndoManager.h"
#include "Platform/Memory/MemoryHapticPerformer.h"
#include "Platform/Platform.h"
#include "Support/WaitFor.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Inspector/CycleTriggerEditor.h"
#include "UI/Inspector/InspectorEditing.h"
#include "UI/Inspector/InspectorView.h"
#include "UI/WheelGuard.h"
#include "UI/Inspector/NumberTextField.h"
#include "UI/Inspector/SequenceTriggerEditor.h"
#include "UI/Inspector/TriggerEditor.h"
#include "UI/Inspector/TriggerSlot.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace vantrel::test {

// A graph editor window's inspector on a live engine (virtual time, recorded
// actions), with the feedback it plays recorded. Nodes are added to the
// engine's graph and selected as the canvas would select them.
class TriggerEditorTest : public EngineTest {
protected:
    void SetUp() override
    {
        auto recorder = std::make_unique<MemoryHapticPerformer>();
        haptics = recorder.get();
        Platform::setHaptics(std::move(recorder));
        engine.setUndoManager(&undo);
        auto* row = new QHBoxLayout(&window);
        inspector = new InspectorView(engine, canvas, {}, nullptr, &defaults);
        inspector->setFixedWidth(320);
        row->addWidget(inspector);
        window.resize(340, 900);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, test::eventDeadlineMilliseconds));
    }
    void TearDown() override { Platform::setHaptics(nullptr); }

    NodeID add(NodeKind kind)
    {
        Graph graph = engine.graph();
        graph.nodes.emplace_back(std::move(kind), Point{200, 200.0 + 150 * graph.nodes.size()});
        const NodeID id = graph.nodes.back().id;
        engine.setGraph(std::move(graph));
        return id;
    }
    NodeID addAction(const char* name)
    {
        return add(ActionDefinition{OutputType::MouseClick{}, name, {}});
    }
    void connect(const NodeID& from, const NodeID& to, bool enabled = true)
    {
        Graph graph = engine.graph();
        graph.connections.emplace_back(from, to, "out", "in", enabled);
        engine.setGraph(std::move(graph));
    }
    const GraphNode& node(const NodeID& id) const { return *engine.index().node(id); }
    const TriggerDescriptor& plainTrigger(const NodeID& id) const
    {
        return node(id).kind.get<TriggerDefinition>()->trigger;
    }
    const CycleTriggerDefinition& cycleDefinition(const NodeID& id) const
    {
        return *node(id).kind.get<CycleTriggerDefinition>();
    }
    const SequenceTriggerDefinition& sequenceDefinition(const NodeID& id) const
    {
        return *node(id).kind.get<SequenceTriggerDefinition>();
    }
    // The descriptor in any slot, for tables over slots.
    const TriggerDescriptor* inSlot(const NodeID& id, TriggerSlot slot) const
    {
        return TriggerSlots::read(node(id), slot);
    }

    void select(std::optional<NodeID> id)
    {
        canvas.setSelectedNodeIDs(id ? std::unordered_set<NodeID>{*id} : std::unordered_set<NodeID>{});
        canvas.setSelectedNodeID(id);
        settle();
    }
    // Lets the inspector build what it deferred (a new Properties editor)
    // and lay it out, so clicks land on its controls.
    static void settle()
    {
        for (int pass = 0; pass < 3; ++pass) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    PropertiesEditor* properties() const { return inspector->propertiesEditor(); }
    template <class E>
    E* editorAs() const
    {
        return dynamic_cast<E*>(properties());
    }
    // The editor of the input of the selected trigger, cycle or sequence node.
    template <class E>
    E* input() const
    {
        PropertiesEditor* shown = properties();
        if (auto* plain = dynamic_cast<TriggerEditor*>(shown)) return dynamic_cast<E*>(plain->inputEditor());
        if (auto* cycle = dynamic_cast<CycleTriggerEditor*>(shown)) return dynamic_cast<E*>(cycle->inputEditor());
        if (auto* sequence = dynamic_cast<SequenceTriggerEditor*>(shown))
            return dynamic_cast<E*>(sequence->inputEditor());
        return nullptr;
    }
    template <class E>
    E* cancelInput() const
    {
        auto* sequence = editorAs<SequenceTriggerEditor>();
        return sequence ? dynamic_cast<E*>(sequence->cancelEditor()) : nullptr;
    }

    // Replaces a field's text at once, as a paste does.
    static void paste(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        if (text.isEmpty())
            field->del();
        else
            field->insert(text);
    }
    // Ends the edit as leaving the field does.
    static void finishEditing(QLineEdit* field) { QTest::keyClick(field, Qt::Key_Return); }

    std::size_t feedbackCount() const { return haptics->played.size(); }

    WheelGuard wheelGuard;  // as the application has it
    QTemporaryDir folder;
    QSettings defaults{folder.filePath("defaults.conf"), QSettings::IniFormat};
    MemoryHapticPerformer* haptics = nullptr;
    UndoManager undo;
    CanvasState canvas;
    QWidget window;
    InspectorView* inspector = nullptr;
};

}  // namespace vantrel::test
