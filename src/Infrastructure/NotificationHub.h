#pragma once

#include "Core/Uuid.h"

#include <QObject>
#include <QVariantMap>

#include <optional>

namespace vantrel {

// The application's window-opening notifications. Editing views post them;
// the main windows (and the Petal windows themselves) observe them.
//   "Vantrel.openPetalEditor"     object: the Petal's id, or none
//   "Vantrel.selectPetalInEditor" object: the Petal's id
//   "Vantrel.openPetalGraph"      user info: "entryID", "entryName";
//                                 object: none, or an entry's id (a QUuid)
class NotificationHub : public QObject {
    Q_OBJECT

public:
    static NotificationHub& shared();

    void postOpenPetalEditor(std::optional<Uuid> petal) { emit openPetalEditor(petal); }
    void postSelectPetalInEditor(const Uuid& petal) { emit selectPetalInEditor(petal); }
    void postOpenPetalGraph(const QVariantMap& userInfo, const QVariant& object = {})
    {
        emit openPetalGraph(userInfo, object);
    }

signals:
    void openPetalEditor(std::optional<vantrel::Uuid> petal);
    void selectPetalInEditor(vantrel::Uuid petal);
    void openPetalGraph(QVariantMap userInfo, QVariant object);
};

}  // namespace vantrel
