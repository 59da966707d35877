#pragma once

#include <QWidget>

#include <string>

namespace vantrel {

// The placeholder of a pane with nothing to show: a large symbol over a
// title, centred, in the muted text colour.
class ContentUnavailableView : public QWidget {
    Q_OBJECT

public:
    ContentUnavailableView(const QString& title, std::string symbol, QWidget* parent = nullptr);

    QString title() const { return title_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    std::string symbol_;
};

}  // namespace vantrel
