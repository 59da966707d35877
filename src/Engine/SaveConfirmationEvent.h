#pragma once

#include "Core/Uuid.h"

#include <QDateTime>
#include <QString>

namespace vantrel {

// The notice of one successful save. Every save is a new event, also when
// its texts equal the previous one's.
struct SaveConfirmationEvent {
    SaveConfirmationEvent(QString message, QString detail, QDateTime timestamp)
        : message(std::move(message)), detail(std::move(detail)), timestamp(std::move(timestamp)) {}

    Uuid id = Uuid::random();
    QString message;
    QString detail;
    QDateTime timestamp;

    friend bool operator==(const SaveConfirmationEvent&, const SaveConfirmationEvent&) = default;
};

}  // namespace vantrel
