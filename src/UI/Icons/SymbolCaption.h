#pragma once

#include <QString>

namespace vantrel {

// What a symbol is called where Vantrel shows its name: plain words for what
// it draws ("web browser" for "safari", "phone" for "iphone"), never another
// vendor's product or key names. The one table of these words: the symbol
// picker's cells, a leaf's symbol field and the symbol buttons' accessible
// names all read it. Documents keep storing the symbol names themselves.
namespace SymbolCaption {

// The caption of a symbol name; a name without one reads as its parts
// ("chevron.down" as "chevron down").
QString of(const QString& symbolName);

}  // namespace SymbolCaption

}  // namespace vantrel
