#pragma once

#include <QWidget>

#include <string>

namespace vantrel {

// What a pane shows when it has nothing to show: a large symbol, a title and
// a line of description, with an optional action under them, centred in the
// pane, in the theme's muted and main text colours.
class ContentUnavailableView : public QWidget {
    Q_OBJECT

public:
    ContentUnavailableView(std::string symbol, const QString& title, const QString& description,
                           QWidget* parent = nullptr);

    // Places a control (usually a button) under the description; the view takes it.
    void setAction(QWidget* action);

    const QString& title() const { return title_; }
    const QString& description() const { return description_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Block {
        QRectF symbol, title, description;
        QPoint action;
    };
    Block layoutBlock() const;

    std::string symbol_;
    QString title_;
    QString description_;
    QWidget* action_ = nullptr;
};

}  // namespace vantrel
