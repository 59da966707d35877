#pragma once

#include <QString>

namespace vantrel {

// Opens a download address from an update manifest with the desktop's
// default handler, but only when it is a well-formed https URL: the manifest
// comes from the network and must not choose what kind of thing we open
// (file:, custom scheme handlers, plain http). Returns whether it opened.
bool openDownloadLink(const QString& address);

}  // namespace vantrel
