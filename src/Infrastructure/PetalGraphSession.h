#pragma once

#include "Core/Uuid.h"

#include <QString>
#include <QVariantMap>

#include <optional>
#include <string>

namespace vantrel {

// The Petal entry whose flow graph the "Petal Graph" window is to show,
// handed over by the Petal editor just before it posts
// "Vantrel.openPetalGraph". It is never cleared: reopening the window later
// shows the last entry handed over. Main thread only.
namespace PetalGraphSession {

std::optional<Uuid>& pendingEntryID();      // none until an entry is handed over
std::string& pendingEntryName();            // "Petal Entry" until then

}  // namespace PetalGraphSession

// The user information of "Vantrel.openPetalGraph": the entry's id (a
// QUuid) under "entryID" and its name (a QString) under "entryName".
namespace PetalGraphOpenRequest {

inline const QString userInfoEntryIDKey = QStringLiteral("entryID");
inline const QString userInfoEntryNameKey = QStringLiteral("entryName");

QVariantMap userInfo(const Uuid& entryID, const std::string& entryName);

}  // namespace PetalGraphOpenRequest

}  // namespace vantrel
