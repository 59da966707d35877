#include "Petal/Editor/PetalEntryTargets.h"

#include "Core/StartingApplications.h"
#include "Petal/Persistence/PetalGraphStore.h"

namespace vantrel::PetalEntryTargets {

TargetKindUI targetKind(const PetalTarget& target)
{
    switch (target.kind()) {
    case PetalTarget::Kind::output:
        return target.get<OutputType>()->kind() == OutputType::Case::key ? TargetKindUI::key : TargetKindUI::output;
    case PetalTarget::Kind::flow: return TargetKindUI::flow;
    case PetalTarget::Kind::petal: return TargetKindUI::output;
    case PetalTarget::Kind::clipboard: return TargetKindUI::clipboard;
    case PetalTarget::Kind::folder: return TargetKindUI::folder;
    case PetalTarget::Kind::application: return TargetKindUI::application;
    case PetalTarget::Kind::cursorHighlight: return TargetKindUI::cursorHighlight;
    case PetalTarget::Kind::zoomToCursor: return TargetKindUI::zoomToCursor;
    case PetalTarget::Kind::annotate: return TargetKindUI::annotate;
    }
    return TargetKindUI::output;
}

OutputKindUI outputKind(const OutputType& output)
{
    switch (output.kind()) {
    case OutputType::Case::key: return OutputKindUI::key;
    case OutputType::Case::typeText: return OutputKindUI::typeText;
    case OutputType::Case::launchApp: return OutputKindUI::launchApp;
    default: return OutputKindUI::openFinderPath;
    }
}

OutputType defaultOutput(OutputKindUI kind)
{
    switch (kind) {
    case OutputKindUI::openFinderPath: return OutputType::OpenFinderPath{"~/Documents"};
    case OutputKindUI::launchApp: {
        const NamedApplication browser = StartingApplications::current().webBrowser;
        return OutputType::LaunchApp{browser.id, browser.name};
    }
    case OutputKindUI::key: return OutputType::Key{KeyCombo{}};
    case OutputKindUI::typeText: return OutputType::TypeText{"", 5};
    }
    return OutputType::OpenFinderPath{"~/Documents"};
}

std::string graphPath(const Uuid& entryID, const PetalGraphStore& graphs)
{
    return graphs.filePath(entryID).toStdString();
}

PetalTarget::Flow flowTarget(const PetalEntry& entry, const PetalGraphStore& graphs)
{
    return PetalTarget::Flow{entry.id, graphPath(entry.id, graphs), entry.name};
}

PetalTarget defaultTarget(TargetKindUI kind, const PetalEntry& entry, const PetalGraphStore& graphs)
{
    switch (kind) {
    case TargetKindUI::folder: return PetalTarget::Folder{"~/Downloads"};
    case TargetKindUI::application: {
        const NamedApplication browser = StartingApplications::current().webBrowser;
        return PetalTarget::Application{browser.id, browser.name};
    }
    case TargetKindUI::clipboard: return PetalTarget::Clipboard{"", false};
    case TargetKindUI::key: return defaultOutput(OutputKindUI::key);
    case TargetKindUI::cursorHighlight: return PetalCursorHighlightConfig{};
    case TargetKindUI::zoomToCursor: return PetalZoomToCursorConfig{};
    case TargetKindUI::annotate: return PetalAnnotateConfig{};
    case TargetKindUI::output: return defaultOutput(OutputKindUI::openFinderPath);
    case TargetKindUI::flow: return flowTarget(entry, graphs);
    }
    return PetalTarget::Folder{"~/Downloads"};
}

void applyTargetKind(PetalEntry& entry, TargetKindUI kind, const PetalGraphStore& graphs)
{
    entry.target = defaultTarget(kind, entry, graphs);
    const char* name = nullptr;
    const char* symbol = nullptr;
    switch (kind) {
    case TargetKindUI::cursorHighlight: name = "Cursor Highlight", symbol = "circle.dashed"; break;
    case TargetKindUI::zoomToCursor: name = "Zoom to Cursor", symbol = "magnifyingglass"; break;
    case TargetKindUI::annotate: name = "Annotate Screen", symbol = "pencil.and.outline"; break;
    default: return;
    }
    if (entry.name.empty()) entry.name = name;
    if (!entry.symbolName) entry.symbolName = symbol;
}

}  // namespace vantrel::PetalEntryTargets
