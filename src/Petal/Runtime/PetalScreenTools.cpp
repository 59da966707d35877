#include "Petal/Runtime/PetalScreenTools.h"

#include "Platform/ConsoleLog.h"

namespace vantrel {

namespace {

class AbsentScreenTools final : public PetalScreenTools {
public:
    void toggleCursorHighlight(const PetalCursorHighlightConfig&) override { unavailable("cursor highlight"); }
    void toggleZoomToCursor(const PetalZoomToCursorConfig&) override { unavailable("magnifying lens"); }
    void toggleAnnotation(const PetalAnnotateConfig&) override { unavailable("screen annotation"); }
    void showCursorHighlight(const PetalCursorHighlightConfig&) override { unavailable("cursor highlight"); }
    void showAnnotation(const PetalAnnotateConfig&) override { unavailable("screen annotation"); }

private:
    static void unavailable(const char* tool)
    {
        ConsoleLog::write(std::string("🚫 Petal screen tool not available: ") + tool);
    }
};

PetalScreenTools*& registered()
{
    static PetalScreenTools* tools = nullptr;
    return tools;
}

}  // namespace

PetalScreenTools& PetalScreenTools::shared()
{
    static AbsentScreenTools absent;
    PetalScreenTools* tools = registered();
    return tools ? *tools : absent;
}

void PetalScreenTools::registerShared(PetalScreenTools* tools) { registered() = tools; }

}  // namespace vantrel
