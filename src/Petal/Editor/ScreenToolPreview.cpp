#include "Petal/Editor/ScreenToolPreview.h"

namespace vantrel {

namespace {

class AbsentScreenTools final : public ScreenToolPreview {
public:
    std::optional<std::string> showCursorHighlight(const PetalCursorHighlightConfig&) override
    {
        return "no screen tool overlays are available";
    }
    std::optional<std::string> showAnnotation(const PetalAnnotateConfig&) override
    {
        return "no screen tool overlays are available";
    }
};

ScreenToolPreview*& registered()
{
    static ScreenToolPreview* overlays = nullptr;
    return overlays;
}

}  // namespace

ScreenToolPreview& ScreenToolPreview::shared()
{
    static AbsentScreenTools absent;
    ScreenToolPreview* overlays = registered();
    return overlays ? *overlays : absent;
}

void ScreenToolPreview::registerShared(ScreenToolPreview* overlays) { registered() = overlays; }

}  // namespace vantrel
