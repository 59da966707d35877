#include "Platform/Evdev/InputNodeWatcher.h"

#include <QFileSystemWatcher>
#include <QTimer>

namespace vantrel {

InputNodeWatcher::InputNodeWatcher(const QString& folder, QObject* parent)
    : QObject(parent), watcher_(new QFileSystemWatcher(this))
{
    watcher_->addPath(folder);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        emit nodesChanged();
        QTimer::singleShot(settleMilliseconds, this, &InputNodeWatcher::nodesChanged);
    });
}

}  // namespace vantrel
