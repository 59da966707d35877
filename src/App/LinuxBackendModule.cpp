#include "App/LinuxBackendModule.h"

#include "Platform/ConsoleLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

#include <map>
#include <string>

#ifndef VANTREL_MODULE_DIR_FROM_PROGRAM
#define VANTREL_MODULE_DIR_FROM_PROGRAM "../lib/vantrel"
#endif

namespace vantrel {

namespace {

std::vector<LinuxBackendModule::Failure>& failureList()
{
    static std::vector<LinuxBackendModule::Failure> list;
    return list;
}

void fail(const char* fileName, std::string sentence)
{
    ConsoleLog::write("❌ " + sentence);
    failureList().push_back({fileName, std::move(sentence)});
}

}  // namespace

const std::vector<LinuxBackendModule::Failure>& LinuxBackendModule::failures() { return failureList(); }

bool LinuxBackendModule::failed(std::string_view fileName)
{
    for (const Failure& failure : failureList())
        if (failure.fileName == fileName) return true;
    return false;
}

QStringList LinuxBackendModule::folders()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.absolutePath(),
            QDir::cleanPath(program.absoluteFilePath(QStringLiteral(VANTREL_MODULE_DIR_FROM_PROGRAM)))};
}

void* LinuxBackendModule::entryPoint(const char* fileName, const char* entryName, std::string_view what)
{
    // Loaded once, found or not: a module that failed is not tried (and
    // reported) again.
    static std::map<std::string, void*> entries;
    const auto known = entries.find(fileName);
    if (known != entries.end()) return known->second;
    void*& entry = entries[fileName];

    const QStringList searched = folders();
    QString path;
    for (const QString& folder : searched) {
        const QString candidate = QDir(folder).filePath(QString::fromUtf8(fileName));
        if (QFileInfo(candidate).isFile()) {
            path = candidate;
            break;
        }
    }
    const std::string off = std::string(what) + " is off: ";
    if (path.isEmpty()) {
        fail(fileName, off + fileName + " is in none of " + searched.join(QStringLiteral(", ")).toStdString());
        return entry;
    }
    // Every symbol resolved now: a module that does not fit this program
    // fails here, said, instead of at its first call.
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        fail(fileName, off + (error ? error : path.toStdString() + " cannot be loaded"));
        return entry;
    }
    entry = dlsym(handle, entryName);
    if (!entry) fail(fileName, off + path.toStdString() + " has no entry point " + entryName);
    // The module stays loaded: what it made lives until the program ends.
    return entry;
}

}  // namespace vantrel
