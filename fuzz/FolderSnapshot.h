#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// What the patch targets check about the files a patch may touch: every
// file below a folder with its bytes, compared before and after.
namespace vantrel::fuzz {

// A folder holds no bytes.
using FolderSnapshot = std::map<QString, std::optional<QByteArray>>;

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Everything below `folder` by relative path: files with their bytes,
// folders too, so a folder made by a patch shows.
inline FolderSnapshot snapshot(const QString& folder)
{
    FolderSnapshot files;
    const QDir root(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[root.relativeFilePath(path)] = it.fileInfo().isDir() ? std::nullopt : std::optional(fileBytes(path));
    }
    return files;
}

// Empties `folder` and writes `files` into it.
inline void restore(const QString& folder, const FolderSnapshot& files)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    for (const auto& [name, bytes] : files) {
        const QString path = QDir(folder).filePath(name);
        if (!bytes) {
            QDir().mkpath(path);
            continue;
        }
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            std::abort();
        }
    }
}

// The names of what differs between two snapshots, for a failure's text.
inline std::string differences(const FolderSnapshot& before, const FolderSnapshot& after)
{
    std::string text;
    for (const auto& [name, bytes] : before) {
        const auto now = after.find(name);
        if (now == after.end()) text += "removed " + name.toStdString() + "\n";
        else if (now->second != bytes) text += "changed " + name.toStdString() + "\n";
    }
    for (const auto& [name, bytes] : after)
        if (!before.contains(name)) text += "added " + name.toStdString() + "\n";
    return text;
}

}  // namespace vantrel::fuzz
