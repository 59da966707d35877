#pragma once

#include <memory>

namespace vantrel {

class Clipboard;
class GlobalInputSource;
class HapticPerformer;
class InputEventPoster;
class MidiInputSystem;
class MidiOutputSystem;
class ProcessLauncher;
class ScreenCapture;
class ScreenLayout;
class UrlOpener;
class Workspace;

// The backends the services above reach the desktop through. The application
// installs the Linux backends at start-up; until then, and in tests, each is
// an in-memory backend that records what it is asked to do.
class Platform {
public:
    static InputEventPoster& inputPoster();
    static GlobalInputSource& globalInput();
    static MidiOutputSystem& midiOutput();
    static MidiInputSystem& midiInput();
    static Workspace& workspace();
    static UrlOpener& urlOpener();
    static ProcessLauncher& processLauncher();
    static ScreenLayout& screens();
    static ScreenCapture& screenCapture();
    static Clipboard& clipboard();
    static HapticPerformer& haptics();

    static void setInputPoster(std::unique_ptr<InputEventPoster> backend);
    static void setGlobalInput(std::unique_ptr<GlobalInputSource> backend);
    static void setMidiOutput(std::unique_ptr<MidiOutputSystem> backend);
    static void setMidiInput(std::unique_ptr<MidiInputSystem> backend);
    static void setWorkspace(std::unique_ptr<Workspace> backend);
    static void setUrlOpener(std::unique_ptr<UrlOpener> backend);
    static void setProcessLauncher(std::unique_ptr<ProcessLauncher> backend);
    static void setScreens(std::unique_ptr<ScreenLayout> backend);
    static void setScreenCapture(std::unique_ptr<ScreenCapture> backend);
    static void setClipboard(std::unique_ptr<Clipboard> backend);
    static void setHaptics(std::unique_ptr<HapticPerformer> backend);
};

}  // namespace vantrel
