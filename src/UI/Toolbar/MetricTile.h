#pragma once

#include <QWidget>

#include <cstddef>
#include <string>

namespace vantrel {

// One figure of a preset's graph summary: its symbol in the accent colour,
// the count large and its noun small beside it ("1" over "Action", "2" over
// "Actions"), on a soft rounded tile. Its object name is the plural.
class MetricTile : public QWidget {
    Q_OBJECT

public:
    MetricTile(std::string one, std::string many, std::string icon, QWidget* parent = nullptr);

    void setCount(std::size_t count);
    // The noun shown under the count.
    const QString& title() const { return title_; }
    const QString& value() const { return value_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string one_;
    std::string many_;
    QString title_;
    std::string icon_;
    QString value_;
};

}  // namespace vantrel
