#pragma once

#include <QString>

namespace vantrel {

// What is said about a flow file that could not be read: the file, its
// size and the reason; and for the working graph, what becomes of the file.
namespace UnreadableFlowFile {

// What happens to a working graph file that could not be read.
enum class Fate {
    setAside,     // kept beside itself before the first save replaces it
    notAFile,     // a pipe, folder, device or loop of links: left alone, nothing saved over it
    notCopyable,  // a file Vantrel may neither read nor link: left alone, nothing saved over it
};

// Looks at what is at `path`.
Fate fateOf(const QString& path);
// The same from what is known of it.
Fate fateOf(bool regularFile, bool readable, bool ownedByUs);

// The file's name with its size, "graph.json (2.1 KB)"; the name alone
// when it is not a regular file or when the reason already names its size
// (a file too large to read).
QString nameWithSize(const QString& path);

// The console lines.
QString graphLine(const QString& path, const QString& reason);
QString presetLine(const QString& path, const QString& reason);

// The banner texts.
QString graphMessage(const QString& path, const QString& reason, Fate fate, const QString& copyName);
// `outcome` ends the sentence: what is shown instead.
QString presetMessage(const QString& path, const QString& reason, const QString& outcome);

inline const QString graphTitle = QStringLiteral("Graph Not Read");
inline const QString presetTitle = QStringLiteral("Preset Not Read");

}  // namespace UnreadableFlowFile

}  // namespace vantrel
