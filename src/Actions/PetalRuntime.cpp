#include "Actions/PetalRuntime.h"

#include <QString>
#include <QtGlobal>

namespace vantrel {

namespace {

class AbsentPetalRuntime final : public PetalRuntime {
public:
    std::optional<std::string> present(const PetalPresentationRequest& request) override
    {
        const QString reason = QStringLiteral("no Petal runtime is available to show Petal %1")
                                   .arg(QString::fromStdString(request.petalID.toString()));
        qWarning("Petal present failed: %s", qPrintable(reason));
        return reason.toStdString();
    }
    void handleTriggerEnded() override {}
};

PetalRuntime*& registered()
{
    static PetalRuntime* runtime = nullptr;
    return runtime;
}

}  // namespace

PetalRuntime& PetalRuntime::shared()
{
    static AbsentPetalRuntime absent;
    PetalRuntime* runtime = registered();
    return runtime ? *runtime : absent;
}

void PetalRuntime::registerShared(PetalRuntime* runtime)
{
    registered() = runtime;
}

}  // namespace vantrel
