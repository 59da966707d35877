#pragma once

#include <QStringList>

#include <string_view>

namespace vantrel {

// Loads the backend modules that sit beside the program (installed: in the
// program's module folder under the library folder), each once, when it is
// first needed. A module that is missing or cannot be loaded is said on the
// console, once; the caller then runs without what it brings.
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

private:
    static void* entryPoint(const char* fileName, const char* entryName, std::string_view what);
};

}  // namespace vantrel
