#pragma once

#include <QString>

namespace vantrel {

// Names for timestamped backup copies. Two backups of one file within the
// same second must not fail or overwrite each other, so a taken name gets a
// counter instead.
namespace UniqueFileName {

// The path in `folder` of `stem` + `extension` ("X-2024-05-01T07-30-15Z" +
// ".json") when no file or folder has that name yet, else the first free one
// of stem-1, stem-2, ... with the extension.
QString inFolder(const QString& folder, const QString& stem, const QString& extension);

}  // namespace UniqueFileName

}  // namespace vantrel
