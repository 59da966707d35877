#include "Petal/Persistence/PetalGraphStoreError.h"

namespace vantrel {

PetalGraphStoreError::PetalGraphStoreError(Kind kind, const std::string& description)
    : std::runtime_error(description), kind_(kind)
{
}

PetalGraphStoreError PetalGraphStoreError::notFound(const Uuid& entryID)
{
    return PetalGraphStoreError(Kind::notFound, "No Petal graph for entry " + entryID.toString() + ".");
}

PetalGraphStoreError PetalGraphStoreError::encodeFailed()
{
    return PetalGraphStoreError(Kind::encodeFailed, "Failed to encode Petal graph.");
}

PetalGraphStoreError PetalGraphStoreError::decodeFailed()
{
    return PetalGraphStoreError(Kind::decodeFailed, "Failed to decode Petal graph.");
}

PetalGraphStoreError PetalGraphStoreError::io(std::string text)
{
    return PetalGraphStoreError(Kind::io, text);
}

}  // namespace vantrel
