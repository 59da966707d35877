#pragma once

#include <QObject>
#include <QString>

class QFileSystemWatcher;

namespace vantrel {

// Tells when input device nodes come or go in a folder, so that a touchpad
// plugged in later (or back after a resume) is picked up. Announces each
// change at once and once more a second later, when the device manager has
// given the new node its group. No polling: the folder is watched.
class InputNodeWatcher final : public QObject {
    Q_OBJECT

public:
    static constexpr int settleMilliseconds = 1000;

    explicit InputNodeWatcher(const QString& folder, QObject* parent = nullptr);

signals:
    void nodesChanged();

private:
    QFileSystemWatcher* watcher_;
};

}  // namespace vantrel
