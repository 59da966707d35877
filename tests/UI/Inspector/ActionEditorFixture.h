#pragma once

#include "Actions/MidiSender.h"
#include "Engine/EngineFixture.h"
#include "Petal/Persistence/PetalStore.h"
#include "Platform/Memory/MemoryGlobalInputSource.h"
#include "Platform/Memory/MemoryHapticPerformer.h"
#include "Platform/Memory/MemoryInputPoster.h"
#include "Platform/Memory/MemoryMidiOutputSystem.h"
#include "Platform/Memory/MemoryUrlOpener.h"
#include "Platform/Memory/MemoryWorkspace.h"
#include "Platform/Platform.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Inspector/ActionEditor.h"
#include "UI/Inspector/InspectorEditing.h"
#include "UI/Inspector/InspectorView.h"
#include "UI/WheelGuard.h"
#include "UI/Inspector/MenuPicker.h"
#include "UI/Settings/FakeFilePanels.h"
#include "Support/WaitFor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace vantrel::test {

// The inspector of a graph editor on a real engine, with the desktop in
// memory: the MIDI system the shared sender was made on, the running
// applications, the folder opener, the global input and the pointer, the
// haptics, and file panels the test answers. Petals live in a folder of
// the test's own.
class ActionEditorTest : public EngineTest {
protected:
    void SetUp() override
    {
        haptics = install<MemoryHapticPerformer>(&Platform::setHaptics);
        workspace = install<MemoryWorkspace>(&Platform::setWorkspace);
        urls = install<MemoryUrlOpener>(&Platform::setUrlOpener);
        poster = install<MemoryInputPoster>(&Platform::setInputPoster);
        input = install<MemoryGlobalInputSource>(&Platform::setGlobalInput);
        // The shared sender stays on the system it was made on: this one.
        midi = &dynamic_cast<MemoryMidiOutputSystem&>(Platform::midiOutput());
        midi->externalDestinations.clear();
        midi->sent.clear();
        MidiSender::shared().refreshDestinations();
        PetalStore::shared().setDirectoryOverride(folder.filePath(QStringLiteral("Petals")));

        inspector = new InspectorView(engine, canvas, {}, nullptr, &defaults);
        inspector->editing().setFilePanels(&panels);
        inspector->setFixedWidth(300);
        auto* row = new QHBoxLayout(&window);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(inspector);
        window.resize(300, 900);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, test::eventDeadlineMilliseconds));
    }
    void TearDown() override
    {
        delete inspector;  // its editors hold on to the backends
        inspector = nullptr;
        PetalStore::shared().setDirectoryOverride(std::nullopt);
        Platform::setHaptics(nullptr);
        Platform::setWorkspace(nullptr);
        Platform::setUrlOpener(nullptr);
        Platform::setInputPoster(nullptr);
        Platform::setGlobalInput(nullptr);
    }

    template <class Backend, class Interface>
    static Backend* install(void (*set)(std::unique_ptr<Interface>))
    {
        auto owned = std::make_unique<Backend>();
        Backend* backend = owned.get();
        set(std::move(owned));
        return backend;
    }

    NodeID add(NodeKind kind)
    {
        Graph graph = engine.graph();
        graph.nodes.emplace_back(std::move(kind), Point{200, 200});
        const NodeID id = graph.nodes.back().id;
        engine.setGraph(std::move(graph));
        return id;
    }
    NodeID addAction(OutputType output, std::vector<std::uint32_t> destinations = {})
    {
        return add(ActionDefinition{std::move(output), "My Action", std::move(destinations)});
    }
    // Selects the node and lets the inspector build its editor.
    void select(const NodeID& id)
    {
        canvas.setSelectedNodeIDs({id});
        canvas.setSelectedNodeID(id);
        settle();
    }
    NodeID selectAction(OutputType output, std::vector<std::uint32_t> destinations = {})
    {
        const NodeID id = addAction(std::move(output), std::move(destinations));
        select(id);
        return id;
    }
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    const GraphNode& node(const NodeID& id) const { return *engine.index().node(id); }
    const ActionDefinition& action(const NodeID& id) const { return *node(id).kind.get<ActionDefinition>(); }
    const OutputType& output(const NodeID& id) const { return action(id).output; }
    template <class P>
    const P& payload(const NodeID& id) const
    {
        return *output(id).get<P>();
    }

    ActionEditor& actionEditor() { return *dynamic_cast<ActionEditor*>(inspector->propertiesEditor()); }
    // The editor of the selected node's output, as the type it must be.
    template <class E>
    E& outputEditor()
    {
        auto* editor = dynamic_cast<E*>(actionEditor().outputEditor());
        EXPECT_NE(editor, nullptr);
        return *editor;
    }
    template <class E>
    E& propertiesEditor()
    {
        auto* editor = dynamic_cast<E*>(inspector->propertiesEditor());
        EXPECT_NE(editor, nullptr);
        return *editor;
    }

    // The user picks the row titled `title` from a menu.
    static void pick(MenuPicker* picker, const QString& title)
    {
        const int index = picker->findText(title);
        ASSERT_GE(index, 0) << title.toStdString();
        picker->setCurrentIndex(index);
        emit picker->activated(index);
        settle();
    }
    static QStringList rows(const MenuPicker* picker)
    {
        QStringList titles;
        for (int i = 0; i < picker->count(); ++i) titles << picker->itemText(i);
        return titles;
    }
    // Types over a field's text, key by key, staying in the field.
    static void typeInto(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, text);
        settle();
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
        settle();
    }
    // Return: the edit ends and the field shows the stored value.
    static void commit(QLineEdit* field)
    {
        QTest::keyClick(field, Qt::Key_Return);
        settle();
    }
    static void click(QAbstractButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }

    std::vector<MemoryHapticPerformer::Played> played() const { return haptics->played; }
    static constexpr MemoryHapticPerformer::Played alignment{HapticPattern::alignment,
                                                             HapticPerformanceTime::defaultTime};

    WheelGuard wheelGuard;  // as the application has it
    QTemporaryDir folder;
    QSettings defaults{folder.filePath(QStringLiteral("defaults.conf")), QSettings::IniFormat};
    CanvasState canvas;
    FakeFilePanels panels;
    QWidget window;
    InspectorView* inspector = nullptr;
    MemoryHapticPerformer* haptics = nullptr;
    MemoryWorkspace* workspace = nullptr;
    MemoryUrlOpener* urls = nullptr;
    MemoryInputPoster* poster = nullptr;
    MemoryGlobalInputSource* input = nullptr;
    MemoryMidiOutputSystem* midi = nullptr;
};

}  // namespace vantrel::test
