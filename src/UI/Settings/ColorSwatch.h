#pragma once

#include <QColor>
#include <QWidget>

namespace vantrel {

// A rounded square filled with one colour (with its opacity), outlined in
// the theme's hairline colour.
class ColorSwatch : public QWidget {
    Q_OBJECT

public:
    explicit ColorSwatch(QSize size, QWidget* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);

    QSize sizeHint() const override { return size_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize size_;
    QColor color_;
};

}  // namespace vantrel
