#pragma once

#include <QWidget>

#include <string>

namespace vantrel {

// One figure of a preset's graph summary: its symbol in the accent colour,
// the value large and the title small beside it, on a soft rounded tile.
class MetricTile : public QWidget {
    Q_OBJECT

public:
    MetricTile(const QString& title, std::string icon, QWidget* parent = nullptr);

    void setValue(const QString& value);
    const QString& title() const { return title_; }
    const QString& value() const { return value_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    std::string icon_;
    QString value_;
};

}  // namespace vantrel
