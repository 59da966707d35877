#pragma once

#include <QAbstractButton>

#include <cstdint>

namespace vantrel {

// One toggle of a modifier flag row: the key's name ("Ctrl") on a rounded
// box 28 high and at least 28 wide (as wide as the name needs), tinted with
// the accent colour when the flag is set. It shows what it is told and never
// sets itself.
class ModifierFlagButton final : public QAbstractButton {
    Q_OBJECT

public:
    ModifierFlagButton(const QString& symbol, std::uint64_t flag, QWidget* parent = nullptr);

    std::uint64_t flag() const { return flag_; }
    bool isSet() const { return set_; }
    void setSet(bool set);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::uint64_t flag_;
    bool set_ = false;
};

}  // namespace vantrel
