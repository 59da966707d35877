#pragma once

#include <QString>

namespace vantrel {

// Turns a name the user typed somewhere else (a graph's or a theme's name)
// into the file name a save panel proposes. The result is a plain base name
// followed by the extension: no folder separators, no control characters, no
// leading dots (so never a hidden file, "." or ".."), at most
// maximumBaseLength characters before the extension. An empty result falls
// back to `fallback`.
namespace ProposedFileName {

inline constexpr int maximumBaseLength = 100;

QString make(const QString& name, const QString& fallback, const QString& extension);

}  // namespace ProposedFileName

}  // namespace vantrel
