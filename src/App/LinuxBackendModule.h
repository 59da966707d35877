#pragma once

#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// Loads the backend modules that sit beside the program (installed: in the
// program's module folder under the library folder), each once, when it is
// first needed. A module that is missing or cannot be loaded is said on the
// console, once, and kept among the failures that the main window says; the
// caller then runs without what it brings.
class LinuxBackendModule {
public:
    // The module's table of makers, or none. `what` names what the module
    // brings, for the console line ("MIDI").
    template <class Module>
    static const Module* load(std::string_view what)
    {
        using Entry = const Module* (*)();
        void* entry = entryPoint(Module::fileName, Module::entryPoint, what);
        return entry ? reinterpret_cast<Entry>(entry)() : nullptr;
    }

    // Where modules are looked for, in order.
    static QStringList folders();

    struct Failure {
        std::string fileName;
        // "<what it brings> is off: <why>", as the console said it.
        std::string sentence;
    };
    // The modules that could not be loaded, in the order they were tried.
    static const std::vector<Failure>& failures();
    static bool failed(std::string_view fileName);

private:
    static void* entryPoint(const char* fileName, const char* entryName, std::string_view what);
};

}  // namespace vantrel
