#include "Actions/PetalRuntime.h"

#include <QtGlobal>

namespace vantrel {

namespace {

class AbsentPetalRuntime final : public PetalRuntime {
public:
    PetalPresentationResult present(const PetalPresentationRequest& request) override
    {
        const std::string why = "no Petal runtime is available to show Petal " + request.petalID.toString();
        qWarning("Petal present failed: %s", why.c_str());
        return PetalPresentationResult::failed(why);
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
