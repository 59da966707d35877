#pragma once

#include <QString>
#include <QStringList>

namespace vantrel {

// Finds the touchpads among the input device nodes: multitouch surfaces
// that move a pointer (not touch screens). Only nodes this user may read
// are listed; on most systems that means membership of the "input" group.
class TouchpadLocator {
public:
    static constexpr const char* defaultFolder = "/dev/input";

    static QStringList touchpadNodes(const QString& folder = QString::fromLatin1(defaultFolder));
    // Whether the device behind an open node is a touchpad.
    static bool isTouchpad(int fd);
};

}  // namespace vantrel
