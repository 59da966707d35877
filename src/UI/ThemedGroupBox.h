#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace vantrel {

// A titled box of the settings and theme-editor sheets: the title in
// `textMain` above the content (8 apart), inset 12, on a diagonal
// [panelSoft, panel] under an accent sheen, corner radius 8, outlined in
// `borderSubtle` at 0.3. A box with an empty title shows only its content.
class ThemedGroupBox : public QWidget {
    Q_OBJECT

public:
    explicit ThemedGroupBox(const QString& title, QWidget* parent = nullptr);

    // Where the box's content goes.
    QVBoxLayout* contentLayout() const { return content_; }
    QString title() const;
    // The title's font; by default the label font (11, semibold).
    void setTitleFont(const QFont& font);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();

    QLabel* title_;
    QVBoxLayout* content_;
};

}  // namespace vantrel
