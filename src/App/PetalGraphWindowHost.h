#pragma once

#include "Core/Uuid.h"
#include "Petal/Editor/PetalGraphEditorServices.h"

#include <QVariantMap>
#include <QWidget>

#include <optional>
#include <string>

namespace vantrel {

class ContentUnavailableView;
class NotificationHub;
class PetalGraphEditorView;

// The root of the "petal-graph" window: it takes over the Petal entry that
// the Petal editor handed to PetalGraphSession and shows that entry's graph
// editor, or a note on how to open one while no entry was ever handed over.
// It adopts the pending entry whenever it comes on screen and whenever
// "Vantrel.openPetalGraph" is posted, which may name another entry in its
// user info ("entryID" as a UUID, "entryName" as text) or, failing that,
// as its object (a UUID). Another entry gets a fresh editor; the same entry
// keeps its editor and unsaved edits, taking only a changed name.
class PetalGraphWindowHost : public QWidget {
    Q_OBJECT

public:
    static inline const QString defaultEntryName = QStringLiteral("Petal Entry");

    PetalGraphWindowHost(PetalGraphEditorServices services, NotificationHub& hub, QWidget* parent = nullptr);

    const std::optional<Uuid>& entryID() const { return entryID_; }
    const std::string& entryName() const { return entryName_; }

    // Shows the pending entry, when there is one; else nothing changes.
    void adoptPending();
    // What the host does with each "Vantrel.openPetalGraph".
    void receiveOpenPetalGraph(const QVariantMap& userInfo, const QVariant& object);

    // The editor while there is an entry, else the placeholder.
    PetalGraphEditorView* editor() const { return editor_; }
    ContentUnavailableView* placeholder() const { return placeholder_; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showEntry();

    PetalGraphEditorServices services_;
    std::optional<Uuid> entryID_;
    std::string entryName_ = defaultEntryName.toStdString();
    PetalGraphEditorView* editor_ = nullptr;
    ContentUnavailableView* placeholder_ = nullptr;
};

}  // namespace vantrel
