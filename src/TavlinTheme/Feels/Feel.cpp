#include "TavlinTheme/Feels/Feel.h"

namespace tavlin {

ContainerDecoration Feel::applyToContainer(const Look&) const { return {}; }

ButtonDecoration Feel::applyToButton(const Look&, bool) const { return {}; }

InteractiveDecoration Feel::applyToInteractive(const Look&, bool) const { return {}; }

}  // namespace tavlin
