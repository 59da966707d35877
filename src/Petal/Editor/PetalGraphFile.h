#pragma once

#include "Core/Uuid.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string>

namespace vantrel {

class GraphEngine;
class PetalGraphStore;

// The graph file of one Petal entry as its graph window sees it: loads it
// into the window's editing-only engine and writes the engine's graph back,
// always as a bare graph through the Petal graph store (the only form the
// Petal runtime reads). The file is never remembered as the main window's
// last preset.
//
// A file that failed to load is not replaced blindly: the window asks first
// (`replacesUnreadableFile()`), and the save keeps the old file beside the
// new one under `unreadableCopyName()`. Main thread only.
class PetalGraphFile : public QObject {
    Q_OBJECT

public:
    PetalGraphFile(GraphEngine& engine, PetalGraphStore& graphs, const Uuid& entryID, std::string entryName,
                   QObject* parent = nullptr);

    const Uuid& entryID() const { return entryID_; }
    const std::string& entryName() const { return entryName_; }
    // A new name for the same entry: used by the next template graph.
    void setEntryName(std::string name) { entryName_ = std::move(name); }

    // The toolbar's text: none before the first load, then "Editing "
    // and the file's name, "Saved", or what went wrong.
    const std::optional<QString>& statusMessage() const { return status_; }

    // Loads the entry's graph (made from the template when there is none or
    // it has no nodes). A failure leaves the engine's graph as it was.
    void reload();

    // True while the last load failed and the file is still there: saving
    // would replace a graph this window never showed.
    bool replacesUnreadableFile() const;
    // The name (in the same folder) the file is kept under by that save.
    const QString& unreadableCopyName() const { return unreadableCopyName_; }

    // Writes the engine's graph to the entry's file; after a failed load
    // the old file is copied aside first, and nothing is written when that
    // copy cannot be made.
    void save();

signals:
    void statusChanged();

private:
    void setStatus(QString status);
    void loadFailed(const QString& reason);
    bool keepUnreadableFile();

    GraphEngine& engine_;
    PetalGraphStore& graphs_;
    Uuid entryID_;
    std::string entryName_;
    std::optional<QString> status_;
    bool lastLoadFailed_ = false;
    QString unreadableCopyName_;
};

}  // namespace vantrel
