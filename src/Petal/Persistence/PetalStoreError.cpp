#include "Petal/Persistence/PetalStoreError.h"

namespace vantrel {

PetalStoreError::PetalStoreError(Kind kind, const std::string& description)
    : std::runtime_error(description), kind_(kind)
{
}

PetalStoreError PetalStoreError::missingPetal(const Uuid& id)
{
    return PetalStoreError(Kind::missingPetal, "Petal not found: " + id.toString());
}

PetalStoreError PetalStoreError::invalidPetal(std::string text)
{
    return PetalStoreError(Kind::invalidPetal, text);
}

PetalStoreError PetalStoreError::io(std::string text)
{
    return PetalStoreError(Kind::io, text);
}

}  // namespace vantrel
