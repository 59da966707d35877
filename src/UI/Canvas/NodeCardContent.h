#pragma once

#include "Core/NodeKind.h"

#include <QString>

namespace vantrel {

// What a node card shows for each kind of node besides its summary: the
// icon (one emoji), the kind badge and which ports it has. Label nodes are
// drawn as text blocks and have neither icon, badge nor ports.
namespace NodeCardContent {

QString icon(const NodeKind& kind);
QString pill(const NodeKind& kind);  // "TRIGGER", "CYCLE", "SEQUENCE", "ACTION", "DELAY"
bool hasInputPort(NodeKind::Type type);   // action and delay nodes
bool hasOutputPort(NodeKind::Type type);  // every kind but label

}  // namespace NodeCardContent

}  // namespace vantrel
