#include "Core/PetalPresentationMode.h"

#include "Core/EnumText.h"

namespace vantrel {

namespace {

using Mode = PetalPresentationMode;
using Anchor = PetalCursorAnchor;

constexpr EnumText<Mode, 6> modeNames{{{
    {Mode::followTrigger, "followTrigger"},
    {Mode::momentary, "momentary"},
    {Mode::latched, "latched"},
    {Mode::adaptive, "adaptive"},
    {Mode::toggle, "toggle"},
    {Mode::sticky, "sticky"},
}}};

constexpr EnumText<Mode, 6> modeLabels{{{
    {Mode::followTrigger, "Follow Trigger"},
    {Mode::momentary, "Momentary"},
    {Mode::latched, "Latched"},
    {Mode::adaptive, "Adaptive"},
    {Mode::toggle, "Toggle"},
    {Mode::sticky, "Sticky"},
}}};

constexpr EnumText<Anchor, 3> anchorNames{{{
    {Anchor::currentCursor, "currentCursor"},
    {Anchor::mainDisplayCenter, "mainDisplayCenter"},
    {Anchor::savedPosition, "savedPosition"},
}}};

constexpr EnumText<Anchor, 3> anchorLabels{{{
    {Anchor::currentCursor, "Current Cursor"},
    {Anchor::mainDisplayCenter, "Main Display Center"},
    {Anchor::savedPosition, "Saved Position"},
}}};

}  // namespace

namespace PetalPresentationModes {
std::string_view rawValue(Mode mode) { return modeNames.text(mode); }
std::string_view displayName(Mode mode) { return modeLabels.text(mode); }
std::optional<Mode> fromRawValue(std::string_view text) { return modeNames.parse(text); }
Mode read(const json::Reader& reader) { return modeNames.read(reader); }
const std::array<Mode, 6>& allCases()
{
    static constexpr auto cases = modeNames.allCases();
    return cases;
}
}  // namespace PetalPresentationModes

namespace PetalCursorAnchors {
std::string_view rawValue(Anchor anchor) { return anchorNames.text(anchor); }
std::string_view displayName(Anchor anchor) { return anchorLabels.text(anchor); }
std::optional<Anchor> fromRawValue(std::string_view text) { return anchorNames.parse(text); }
Anchor read(const json::Reader& reader) { return anchorNames.read(reader); }
const std::array<Anchor, 3>& allCases()
{
    static constexpr auto cases = anchorNames.allCases();
    return cases;
}
}  // namespace PetalCursorAnchors

}  // namespace vantrel
