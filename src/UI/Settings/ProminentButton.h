#pragma once

#include <QAbstractButton>

namespace vantrel {

// The prominent button that ends a sheet ("Done", "Get Started"): white
// text on the theme's accent colour.
class ProminentButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit ProminentButton(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vantrel
