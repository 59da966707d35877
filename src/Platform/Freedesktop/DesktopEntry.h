#pragma once

#include <QString>

#include <optional>

namespace vantrel {

// The keys of a desktop entry's "[Desktop Entry]" group that launching and
// recognising an application need. Localised keys are not read.
struct DesktopEntry {
    QString filePath;
    QString type;
    QString name;
    QString exec;  // string escapes already undone; Exec quoting still in place
    QString tryExec;
    QString path;  // working folder
    QString icon;
    QString startupWmClass;
    bool hidden = false;
    bool terminal = false;

    // None when the file cannot be read or has no "[Desktop Entry]" group.
    static std::optional<DesktopEntry> read(const QString& filePath);
    // Undoes the escapes of a string value: \s \n \t \r and \\.
    static QString unescape(const QString& value);
};

}  // namespace vantrel
