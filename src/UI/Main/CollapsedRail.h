#pragma once

#include <QAbstractButton>

#include <string>

namespace vantrel {

// The narrow rail a collapsed side panel of the Petal graph window leaves:
// 28 wide, the panel's symbol over its name turned a quarter left, both in
// the theme's muted text colour on the panel colour. The whole rail is the
// button that brings the panel back.
class CollapsedRail : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int railWidth = 28;
    static constexpr double symbolSize = 13;
    static constexpr double spacing = 8;

    CollapsedRail(std::string icon, const QString& label, QWidget* parent = nullptr);

    const std::string& icon() const { return icon_; }

    QSize sizeHint() const override { return {railWidth, 120}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string icon_;
};

}  // namespace vantrel
