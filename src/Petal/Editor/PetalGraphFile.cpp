#include "Petal/Editor/PetalGraphFile.h"

#include "Core/Storage/UniqueFileName.h"
#include "Engine/GraphEngine.h"
#include "Petal/Persistence/PetalGraphStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>

namespace vantrel {

PetalGraphFile::PetalGraphFile(GraphEngine& engine, PetalGraphStore& graphs, const Uuid& entryID,
                               std::string entryName, QObject* parent)
    : QObject(parent), engine_(engine), graphs_(graphs), entryID_(entryID), entryName_(std::move(entryName))
{
}

void PetalGraphFile::setStatus(QString status)
{
    status_ = std::move(status);
    emit statusChanged();
}

void PetalGraphFile::reload()
{
    const std::string graphName = entryName_ + " Graph";
    try {
        // Stored back at once: an older file is rewritten in today's form.
        graphs_.save(graphs_.loadOrCreate(entryID_, graphName), entryID_);
        const QString path = graphs_.filePath(entryID_);
        // Never remembered: the main window must not start on this file.
        engine_.loadFlow(path, false);
        if (engine_.graph().nodes.empty()) {
            Graph starter = PetalGraphStore::templateGraph(graphName);
            engine_.setGraph(starter);
            graphs_.save(starter, entryID_);
        }
        lastLoadFailed_ = false;
        unreadableCopyName_.clear();
        setStatus(QStringLiteral("Editing ") + QFileInfo(path).fileName());
    } catch (const std::exception& error) {
        loadFailed(QString::fromStdString(error.what()));
    }
}

void PetalGraphFile::loadFailed(const QString& reason)
{
    lastLoadFailed_ = true;
    const QString stem = QString::fromStdString(entryID_.toString()) + QStringLiteral(".unreadable-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    unreadableCopyName_ = QFileInfo(UniqueFileName::inFolder(graphs_.directoryPath(), stem, QStringLiteral(".json")))
                              .fileName();
    setStatus(reason);
}

bool PetalGraphFile::replacesUnreadableFile() const
{
    return lastLoadFailed_ && QFileInfo::exists(graphs_.filePath(entryID_));
}

bool PetalGraphFile::keepUnreadableFile()
{
    const QString folder = graphs_.directoryPath();
    QString copy = QDir(folder).filePath(unreadableCopyName_);
    if (QFileInfo::exists(copy)) {
        copy = UniqueFileName::inFolder(folder, QFileInfo(copy).completeBaseName(), QStringLiteral(".json"));
        unreadableCopyName_ = QFileInfo(copy).fileName();
    }
    QFile original(graphs_.filePath(entryID_));
    if (original.copy(copy)) return true;
    setStatus(QStringLiteral("Could not keep a copy of the unreadable graph: ") + original.errorString());
    return false;
}

void PetalGraphFile::save()
{
    if (replacesUnreadableFile() && !keepUnreadableFile()) return;
    try {
        graphs_.save(engine_.graph(), entryID_);
    } catch (const std::exception& error) {
        setStatus(QString::fromStdString(error.what()));
        return;
    }
    lastLoadFailed_ = false;
    unreadableCopyName_.clear();
    setStatus(QStringLiteral("Saved"));
}

}  // namespace vantrel
