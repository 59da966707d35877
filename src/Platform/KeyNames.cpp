#include "Platform/KeyNames.h"

#include "Core/KeyCombo.h"
#include "Core/ModifierNames.h"

#include <memory>
#include <mutex>

namespace vantrel {

namespace {

std::mutex tableLock;
// Replaced whole, never changed in place, so a reader keeps a consistent
// table for as long as it holds it.
std::shared_ptr<const KeyNames::Table> layoutTable = std::make_shared<const KeyNames::Table>();

std::shared_ptr<const KeyNames::Table> currentTable()
{
    const std::lock_guard hold(tableLock);
    return layoutTable;
}

}  // namespace

KeyNames& KeyNames::shared()
{
    static KeyNames names;
    return names;
}

QString KeyNames::name(std::uint16_t keyCode)
{
    const auto table = currentTable();
    if (const auto found = table->find(keyCode); found != table->end()) return found->second;
    return QString::fromStdString(KeyCombo::keyLabel(keyCode));
}

QString KeyNames::combination(std::uint64_t modifiers, std::uint16_t keyCode)
{
    return QString::fromStdString(ModifierNames::combination(modifiers, name(keyCode).toStdString()));
}

void KeyNames::setLayoutNames(Table names)
{
    {
        const std::lock_guard hold(tableLock);
        if (*layoutTable == names) return;
        layoutTable = std::make_shared<const Table>(std::move(names));
    }
    emit changed();
}

}  // namespace vantrel
