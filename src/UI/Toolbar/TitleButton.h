#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace vantrel {

// The toolbar's title button: the application icon (18 × 18, corner radius 4)
// and "Vantrel" in the label font, on the swapped glass background with
// corner radius 8.
class TitleButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit TitleButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;

    // The application's icon as the toolbar shows it; none when the
    // application has no icon (the "flowchart" symbol is drawn instead).
    static QPixmap appIcon();

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vantrel
