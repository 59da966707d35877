#pragma once

#include "UI/ThemedLabel.h"

#include <cstdint>

namespace vantrel {

// The name of a key as the current keyboard layout gives it ("J", "F5",
// "Up"), after an optional lead-in ("Key: "), in the muted ink. Named again
// when the layout changes.
class KeyNameLabel final : public ThemedLabel {
    Q_OBJECT

public:
    explicit KeyNameLabel(const QString& leadIn = {}, QWidget* parent = nullptr);

    void setKeyCode(std::uint16_t keyCode);

private:
    void rename();

    QString leadIn_;
    std::uint16_t keyCode_ = 0;
};

}  // namespace vantrel
