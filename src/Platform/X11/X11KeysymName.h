#pragma once

#include <QString>

#include <optional>

namespace vantrel {

// How a key is named after the keysym a keyboard layout gives it: the
// character it types, as printed on key caps ("J", "Ö", "-"), the spacing
// form of a dead key ("^"), or the Linux name of a key that types none
// ("F5", "Up", "Page Down", "AltGr"). None for no keysym and for the
// keypad's keysyms, whose level without Num Lock names a movement ("KP_End")
// rather than the key.
namespace X11KeysymName {

std::optional<QString> of(unsigned long keysym);

}  // namespace X11KeysymName

}  // namespace vantrel
