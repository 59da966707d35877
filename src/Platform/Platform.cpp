#include "Platform/Platform.h"

#include "Platform/Memory/MemoryClipboard.h"
#include "Platform/Memory/MemoryGlobalInputSource.h"
#include "Platform/Memory/MemoryHapticPerformer.h"
#include "Platform/Memory/MemoryInputPoster.h"
#include "Platform/Memory/MemoryMidiInputSystem.h"
#include "Platform/Memory/MemoryMidiOutputSystem.h"
#include "Platform/Memory/MemoryProcessLauncher.h"
#include "Platform/Memory/MemoryScreenCapture.h"
#include "Platform/Memory/MemoryScreenLayout.h"
#include "Platform/Memory/MemoryUrlOpener.h"
#include "Platform/Memory/MemoryWorkspace.h"

#include <utility>

namespace vantrel {

namespace {

template <class Interface, class Default>
std::unique_ptr<Interface>& slot()
{
    static std::unique_ptr<Interface> backend = std::make_unique<Default>();
    return backend;
}

template <class Interface, class Default>
void install(std::unique_ptr<Interface> backend)
{
    slot<Interface, Default>() = backend ? std::move(backend) : std::make_unique<Default>();
}

}  // namespace

InputEventPoster& Platform::inputPoster() { return *slot<InputEventPoster, MemoryInputPoster>(); }
GlobalInputSource& Platform::globalInput() { return *slot<GlobalInputSource, MemoryGlobalInputSource>(); }
MidiOutputSystem& Platform::midiOutput() { return *slot<MidiOutputSystem, MemoryMidiOutputSystem>(); }
MidiInputSystem& Platform::midiInput() { return *slot<MidiInputSystem, MemoryMidiInputSystem>(); }
Workspace& Platform::workspace() { return *slot<Workspace, MemoryWorkspace>(); }
UrlOpener& Platform::urlOpener() { return *slot<UrlOpener, MemoryUrlOpener>(); }
ProcessLauncher& Platform::processLauncher() { return *slot<ProcessLauncher, MemoryProcessLauncher>(); }
ScreenLayout& Platform::screens() { return *slot<ScreenLayout, MemoryScreenLayout>(); }
ScreenCapture& Platform::screenCapture() { return *slot<ScreenCapture, MemoryScreenCapture>(); }
Clipboard& Platform::clipboard() { return *slot<Clipboard, MemoryClipboard>(); }
HapticPerformer& Platform::haptics() { return *slot<HapticPerformer, MemoryHapticPerformer>(); }

void Platform::setInputPoster(std::unique_ptr<InputEventPoster> backend)
{
    install<InputEventPoster, MemoryInputPoster>(std::move(backend));
}
void Platform::setGlobalInput(std::unique_ptr<GlobalInputSource> backend)
{
    install<GlobalInputSource, MemoryGlobalInputSource>(std::move(backend));
}
void Platform::setMidiOutput(std::unique_ptr<MidiOutputSystem> backend)
{
    install<MidiOutputSystem, MemoryMidiOutputSystem>(std::move(backend));
}
void Platform::setMidiInput(std::unique_ptr<MidiInputSystem> backend)
{
    install<MidiInputSystem, MemoryMidiInputSystem>(std::move(backend));
}
void Platform::setWorkspace(std::unique_ptr<Workspace> backend)
{
    install<Workspace, MemoryWorkspace>(std::move(backend));
}
void Platform::setUrlOpener(std::unique_ptr<UrlOpener> backend)
{
    install<UrlOpener, MemoryUrlOpener>(std::move(backend));
}
void Platform::setProcessLauncher(std::unique_ptr<ProcessLauncher> backend)
{
    install<ProcessLauncher, MemoryProcessLauncher>(std::move(backend));
}
void Platform::setScreens(std::unique_ptr<ScreenLayout> backend)
{
    install<ScreenLayout, MemoryScreenLayout>(std::move(backend));
}
void Platform::setScreenCapture(std::unique_ptr<ScreenCapture> backend)
{
    install<ScreenCapture, MemoryScreenCapture>(std::move(backend));
}
void Platform::setClipboard(std::unique_ptr<Clipboard> backend)
{
    install<Clipboard, MemoryClipboard>(std::move(backend));
}
void Platform::setHaptics(std::unique_ptr<HapticPerformer> backend)
{
    install<HapticPerformer, MemoryHapticPerformer>(std::move(backend));
}

}  // namespace vantrel
