#pragma once

#include <QWidget>

namespace vantrel {

// The canvas column until the graph canvas exists: the theme's background.
class CanvasPlaceholder : public QWidget {
    Q_OBJECT

public:
    explicit CanvasPlaceholder(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vantrel
