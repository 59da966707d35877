#pragma once

#include <QWidget>

#include <string>

namespace vantrel {

// An empty side panel (node library, inspector) until its own view exists:
// the panel colour, the panel's name and a control that collapses it.
class PanePlaceholder : public QWidget {
    Q_OBJECT

public:
    PanePlaceholder(const QString& title, std::string collapseIcon, QWidget* parent = nullptr);

    QString title() const { return title_; }

signals:
    void collapseRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
};

}  // namespace vantrel
