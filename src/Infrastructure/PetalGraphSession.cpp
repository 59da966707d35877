#include "Infrastructure/PetalGraphSession.h"

#include <QUuid>

namespace vantrel {

std::optional<Uuid>& PetalGraphSession::pendingEntryID()
{
    static std::optional<Uuid> entry;
    return entry;
}

std::string& PetalGraphSession::pendingEntryName()
{
    static std::string name = "Petal Entry";
    return name;
}

QVariantMap PetalGraphOpenRequest::userInfo(const Uuid& entryID, const std::string& entryName)
{
    return {{userInfoEntryIDKey, QVariant::fromValue(QUuid::fromString(QString::fromStdString(entryID.toString())))},
            {userInfoEntryNameKey, QString::fromStdString(entryName)}};
}

}  // namespace vantrel
