#include "Petal/Editor/PetalLibraryNames.h"

#include <QString>

namespace vantrel::PetalLibraryNames {

namespace {

QString lowered(std::string_view name)
{
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toLower();
}

}  // namespace

bool sameName(std::string_view a, std::string_view b) { return lowered(a) == lowered(b); }

const PetalDefinition* otherPetalNamed(std::string_view name, const std::vector<PetalDefinition>& petals,
                                       std::optional<Uuid> exceptID)
{
    const QString wanted = lowered(name);
    for (const PetalDefinition& petal : petals)
        if (petal.id != exceptID && lowered(petal.name) == wanted) return &petal;
    return nullptr;
}

std::string freeName(const std::string& base, const std::vector<PetalDefinition>& petals)
{
    std::string candidate = base;
    for (int suffix = 2; otherPetalNamed(candidate, petals); ++suffix)
        candidate = base + " " + std::to_string(suffix);
    return candidate;
}

std::string uniqueDisplayName(const PetalDefinition& petal, const std::vector<PetalDefinition>& petals)
{
    // Exact comparison of canonically equivalent texts: compare their NFC forms.
    const auto canonical = [](const std::string& name) {
        return QString::fromStdString(name).normalized(QString::NormalizationForm_C);
    };
    const QString name = canonical(petal.name);
    int count = 0;
    int position = 0;
    for (const PetalDefinition& other : petals) {
        if (canonical(other.name) != name) continue;
        ++count;
        if (position == 0 && other.id == petal.id) position = count;
    }
    if (count < 2) return petal.name;
    return petal.name + " (" + std::to_string(position == 0 ? 1 : position) + ")";
}

std::string nameTakenMessage(std::string_view name)
{
    return "Another Petal is already named “" + std::string(name) + "”. Choose another name.";
}

}  // namespace vantrel::PetalLibraryNames
