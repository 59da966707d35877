#pragma once

#include <QPalette>

namespace vantrel {

// `base` with the roles that menus and menu bars draw with set to the
// current theme: the panel colour behind the main text, the accent under the
// highlighted item with the ink that reads on it, muted text for disabled
// items.
QPalette themedMenuPalette(QPalette base);

}  // namespace vantrel
