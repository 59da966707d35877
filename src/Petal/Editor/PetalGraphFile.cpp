#include "Petal/Editor/PetalGraphFile.h"

#include "Core/Storage/UnreadableFileCopy.h"
#include "Engine/GraphEngine.h"
#include "Petal/Persistence/PetalGraphStore.h"

#include <QDateTime>
#include <QDir>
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
    unreadableCopyName_ =
        QFileInfo(UnreadableFileCopy::pathFor(graphs_.filePath(entryID_), QDateTime::currentDateTime())).fileName();
    setStatus(reason);
}

bool PetalGraphFile::replacesUnreadableFile() const
{
    return lastLoadFailed_ && QFileInfo::exists(graphs_.filePath(entryID_));
}

bool PetalGraphFile::keepUnreadableFile()
{
    QString copy = QDir(graphs_.directoryPath()).filePath(unreadableCopyName_);
    const std::optional<QString> failure = UnreadableFileCopy::keep(graphs_.filePath(entryID_), copy);
    unreadableCopyName_ = QFileInfo(copy).fileName();
    if (!failure) return true;
    setStatus(QStringLiteral("Could not keep a copy of the unreadable graph: ") + *failure);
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
