#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace vantrel {

// The summary of one preset file that the preset browser lists: its name,
// the graph's name and the graph's figures. Disabled nodes and connections
// count like enabled ones; delay and label nodes count only as nodes.
struct GraphPresetInfo {
    QString id;         // the file's standardized path ("." and ".." resolved)
    QString name;       // the file name without its extension ("a.b.json" gives "a.b")
    QString graphName;  // the name of the graph inside
    QString path;       // the file as listed
    QDateTime modifiedDate;
    int nodeCount = 0;
    int connectionCount = 0;
    int triggerCount = 0;  // trigger, cycle-trigger and sequence-trigger nodes
    int actionCount = 0;

    // The summary of a file holding a preset document or a bare graph; none
    // when it has no modification date, cannot be read or holds neither.
    static std::optional<GraphPresetInfo> fromFile(const QString& path);

    // The standardized form of a path, which identifies a preset.
    static QString standardized(const QString& path);

    friend bool operator==(const GraphPresetInfo&, const GraphPresetInfo&) = default;
};

}  // namespace vantrel
