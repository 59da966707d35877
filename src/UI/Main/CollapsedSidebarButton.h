#pragma once

#include <QAbstractButton>

#include <string>

namespace vantrel {

// What a collapsed side panel leaves: a column 62 wide with the panel's
// symbol in a rounded tile and its name in capitals, a 1-point border on the
// edge that faces the canvas. A click expands the panel again.
class CollapsedSidebarButton : public QAbstractButton {
    Q_OBJECT

public:
    CollapsedSidebarButton(std::string icon, const QString& label, Qt::Edge borderEdge, QWidget* parent = nullptr);

    static constexpr int columnWidth = 62;

    QSize sizeHint() const override { return {columnWidth, 120}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string icon_;
    Qt::Edge borderEdge_;
};

}  // namespace vantrel
