#pragma once

#include "UI/Theme/ThemeConfig.h"

#include <QString>

#include <optional>

namespace vantrel {

// Reading and writing one theme file.
namespace ThemeFile {

// Theme files are small; anything larger is not read at all.
inline constexpr qint64 maximumSize = 1024 * 1024;

// The theme in the file, or none when it is not a regular file, cannot be
// read, is larger than maximumSize or is not a complete theme.
std::optional<ThemeConfig> read(const QString& path);
// The same; when there is no theme, `failure` says why.
std::optional<ThemeConfig> read(const QString& path, QString& failure);

// Writes the theme's compact JSON atomically: the file is replaced only once
// the whole text is written, so a failure leaves any earlier file whole.
// False when the theme cannot be encoded (a number that is not finite) or
// the file cannot be written, which the console says with the reason; a
// theme larger than maximumSize is not written.
bool write(const ThemeConfig& theme, const QString& path);
// The same; when it fails, `failure` says why.
bool write(const ThemeConfig& theme, const QString& path, QString& failure);

}  // namespace ThemeFile

}  // namespace vantrel
