#pragma once

#include <QString>

#include <optional>

namespace vantrel {

// Opens a download address from an update manifest with the desktop's
// default handler, but only when it is a well-formed https URL: the manifest
// comes from the network and must not choose what kind of thing we open
// (file:, custom scheme handlers, plain http). Returns why nothing opened (a
// sentence for the window), none when it opened.
std::optional<QString> openDownloadLink(const QString& address);

// The title of the notice that says a download page did not open.
inline const QString downloadLinkFailedMessage = QStringLiteral("Couldn't open the download page");

}  // namespace vantrel
