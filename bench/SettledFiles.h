#pragma once

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace vantrel::bench {

// Dates the files of `folder` a day back, as a user's store of Petals saved
// long before: the store decodes a file written a moment ago again at every
// look until it has settled (it may yet change unseen within the file
// system's clock tick), which no user's store does.
inline void settleFiles(const QString& folder)
{
    const QDateTime saved = QDateTime::currentDateTime().addDays(-1);
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files)) {
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadWrite)) file.setFileTime(saved, QFileDevice::FileModificationTime);
    }
}

}  // namespace vantrel::bench
