#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSettings>

namespace vantrel {

// The text of the user defaults file in the INI form that Qt's own settings
// files use, so files written before keep reading and a file written here
// reads the same with Qt's INI reader: sections, escaped keys, quoted and
// escaped values, lists, and "@ByteArray(...)" / "@Variant(...)" for values
// that are not text. Reading and writing it ourselves lets the file be
// written through a device whose every write is checked.
namespace IniSettingsText {

// The settings in the text. Lines that are not settings are skipped, as
// Qt's reader skips them.
QSettings::SettingsMap read(QByteArrayView text);

QByteArray write(const QSettings::SettingsMap& settings);

}  // namespace IniSettingsText

}  // namespace vantrel
