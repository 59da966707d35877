#pragma once

#include "Core/OutputType.h"
#include "Core/Uuid.h"
#include "Petal/Models/PetalAnnotateConfig.h"
#include "Petal/Models/PetalCursorHighlightConfig.h"
#include "Petal/Models/PetalZoomToCursorConfig.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace vantrel {
namespace json { class Reader; class Writer; }

// What choosing a Petal entry does: run one action, run the entry's own flow
// graph, open another Petal, put text on the clipboard, open a folder or an
// application, or switch one of the three screen tools.
class PetalTarget {
public:
    // Runs a flow graph of the entry's own, stored under `id`. `url` keeps
    // the graph file's path as text; it is not needed to find the file.
    struct Flow {
        Uuid id;
        std::optional<std::string> url;
        std::string name = "Flow";
        friend bool operator==(const Flow&, const Flow&) = default;
    };
    struct Petal {
        Uuid petalID;
        friend bool operator==(const Petal&, const Petal&) = default;
    };
    struct Clipboard {
        std::string text;
        bool paste = false;  // also paste it into the frontmost application
        friend bool operator==(const Clipboard&, const Clipboard&) = default;
    };
    struct Folder {
        std::string path;
        friend bool operator==(const Folder&, const Folder&) = default;
    };
    struct Application {
        std::string bundleIdentifier;  // the application's id (its desktop file id on Linux)
        std::string appName;           // for showing only
        friend bool operator==(const Application&, const Application&) = default;
    };

    // The cases in file order; `caseName` gives each one's "type" text.
    enum class Kind { output, flow, petal, clipboard, folder, application, cursorHighlight, zoomToCursor, annotate };

    using Payload = std::variant<OutputType, Flow, Petal, Clipboard, Folder, Application, PetalCursorHighlightConfig,
                                 PetalZoomToCursorConfig, PetalAnnotateConfig>;

    template <class P>
        requires std::is_constructible_v<Payload, P>
    PetalTarget(P payload) : payload_(std::move(payload)) {}

    Kind kind() const { return static_cast<Kind>(payload_.index()); }
    std::string_view caseName() const { return caseName(kind()); }
    static std::string_view caseName(Kind kind);
    static std::optional<Kind> parseKind(std::string_view text);
    static const std::array<Kind, 9>& allKinds();

    const Payload& payload() const { return payload_; }
    Payload& payload() { return payload_; }
    template <class P>
    const P* get() const { return std::get_if<P>(&payload_); }
    template <class P>
    P* get() { return std::get_if<P>(&payload_); }

    // JSON: {"type": case name, ...payload keys}; an action and the screen
    // tool settings are nested whole under a key named like the case.
    void write(json::Writer& writer) const;
    static PetalTarget fromJson(const json::Reader& reader);

    friend bool operator==(const PetalTarget&, const PetalTarget&) = default;

private:
    Payload payload_;
};

}  // namespace vantrel

template <>
struct std::hash<vantrel::PetalTarget> {
    std::size_t operator()(const vantrel::PetalTarget& value) const noexcept;
};
