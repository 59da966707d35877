#pragma once

#include "UI/ThemedGroupBox.h"

#include <string>

namespace vantrel {

// A box of the leaf page: a symbol and a title over a column of controls,
// 10 apart.
class PetalLeafGroupBox : public ThemedGroupBox {
    Q_OBJECT

public:
    PetalLeafGroupBox(std::string symbol, const QString& title, QWidget* parent = nullptr);
};

}  // namespace vantrel
