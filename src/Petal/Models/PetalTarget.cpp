#include "Petal/Models/PetalTarget.h"

#include "Core/EnumText.h"
#include "Core/HashCombine.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

namespace vantrel {

namespace {

using Kind = PetalTarget::Kind;

constexpr EnumText<Kind, 9> kindNames{{{
    {Kind::output, "output"},
    {Kind::flow, "flow"},
    {Kind::petal, "petal"},
    {Kind::clipboard, "clipboard"},
    {Kind::folder, "folder"},
    {Kind::application, "application"},
    {Kind::cursorHighlight, "cursorHighlight"},
    {Kind::zoomToCursor, "zoomToCursor"},
    {Kind::annotate, "annotate"},
}}};

struct PayloadWriter {
    json::Writer& writer;

    void operator()(const OutputType& output) { writer.member("output", output); }
    void operator()(const PetalTarget::Flow& flow)
    {
        writer.member("id", flow.id.toString());
        writer.optionalMember("url", flow.url);
        writer.member("name", flow.name);
    }
    void operator()(const PetalTarget::Petal& petal) { writer.member("petalID", petal.petalID.toString()); }
    void operator()(const PetalTarget::Clipboard& clipboard)
    {
        writer.member("text", clipboard.text);
        writer.member("paste", clipboard.paste);
    }
    void operator()(const PetalTarget::Folder& folder) { writer.member("path", folder.path); }
    void operator()(const PetalTarget::Application& application)
    {
        writer.member("bundleIdentifier", application.bundleIdentifier);
        writer.member("appName", application.appName);
    }
    void operator()(const PetalCursorHighlightConfig& config) { writer.member("cursorHighlight", config); }
    void operator()(const PetalZoomToCursorConfig& config) { writer.member("zoomToCursor", config); }
    void operator()(const PetalAnnotateConfig& config) { writer.member("annotate", config); }
};

PetalTarget readCase(const json::Reader& reader, Kind kind)
{
    switch (kind) {
    case Kind::output: return reader.get<OutputType>("output");
    case Kind::flow:
        return PetalTarget::Flow{reader.get<Uuid>("id"), reader.getOptional<std::string>("url"),
                                 reader.getOptional<std::string>("name").value_or("Flow")};
    case Kind::petal: return PetalTarget::Petal{reader.get<Uuid>("petalID")};
    case Kind::clipboard:
        return PetalTarget::Clipboard{reader.get<std::string>("text"), reader.getOptional<bool>("paste").value_or(false)};
    case Kind::folder: return PetalTarget::Folder{reader.get<std::string>("path")};
    case Kind::application:
        return PetalTarget::Application{reader.get<std::string>("bundleIdentifier"),
                                        reader.getOptional<std::string>("appName").value_or(std::string())};
    case Kind::cursorHighlight:
        return reader.getOptional<PetalCursorHighlightConfig>("cursorHighlight")
            .value_or(PetalCursorHighlightConfig::defaults());
    case Kind::zoomToCursor:
        return reader.getOptional<PetalZoomToCursorConfig>("zoomToCursor").value_or(PetalZoomToCursorConfig::defaults());
    case Kind::annotate:
        return reader.getOptional<PetalAnnotateConfig>("annotate").value_or(PetalAnnotateConfig::defaults());
    }
    reader.fail("unknown target type");
}

}  // namespace

std::string_view PetalTarget::caseName(Kind kind) { return kindNames.text(kind); }

std::optional<Kind> PetalTarget::parseKind(std::string_view text) { return kindNames.parse(text); }

const std::array<Kind, 9>& PetalTarget::allKinds()
{
    static constexpr auto cases = kindNames.allCases();
    return cases;
}

void PetalTarget::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("type", caseName());
    std::visit(PayloadWriter{writer}, payload_);
    writer.endObject();
}

PetalTarget PetalTarget::fromJson(const json::Reader& reader)
{
    return readCase(reader, kindNames.read(reader["type"]));
}

}  // namespace vantrel

namespace {

struct PayloadHasher {
    std::size_t& seed;

    template <class Whole>
    void operator()(const Whole& payload)
    {
        vantrel::hashAppend(seed, payload);
    }
    void operator()(const vantrel::PetalTarget::Flow& flow)
    {
        vantrel::hashAppend(seed, flow.id);
        vantrel::hashAppend(seed, flow.url);
        vantrel::hashAppend(seed, flow.name);
    }
    void operator()(const vantrel::PetalTarget::Petal& petal) { vantrel::hashAppend(seed, petal.petalID); }
    void operator()(const vantrel::PetalTarget::Clipboard& clipboard)
    {
        vantrel::hashAppend(seed, clipboard.text);
        vantrel::hashAppend(seed, clipboard.paste);
    }
    void operator()(const vantrel::PetalTarget::Folder& folder) { vantrel::hashAppend(seed, folder.path); }
    void operator()(const vantrel::PetalTarget::Application& application)
    {
        vantrel::hashAppend(seed, application.bundleIdentifier);
        vantrel::hashAppend(seed, application.appName);
    }
};

}  // namespace

std::size_t std::hash<vantrel::PetalTarget>::operator()(const vantrel::PetalTarget& value) const noexcept
{
    std::size_t seed = 0;
    vantrel::hashAppend(seed, value.payload().index());
    std::visit(PayloadHasher{seed}, value.payload());
    return seed;
}
