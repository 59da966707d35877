#pragma once

#include "UI/Toolbar/CaptionedControl.h"

#include <QAbstractButton>
#include <QPixmap>

namespace vantrel {

// The toolbar's title button: the application icon (18 × 18, corner radius 4)
// and "Vantrel" in the label font, on the swapped glass background with
// corner radius 8. Where the toolbar is short of room the icon shows alone
// and "Vantrel" becomes its tool tip.
class TitleButton : public QAbstractButton, public CaptionedControl {
    Q_OBJECT

public:
    explicit TitleButton(QWidget* parent = nullptr);

    void showCaption(bool shown) override;
    bool showsCaption() const override { return captionShown_; }
    QSize sizeShowingCaption(bool shown) const override;
    QSize minimumSizeShowingCaption(bool shown) const override { return sizeShowingCaption(shown); }

    QSize sizeHint() const override { return sizeShowingCaption(captionShown_); }
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The application's icon as the toolbar shows it; none when the
    // application has no icon (the "flowchart" symbol is drawn instead).
    static QPixmap appIcon();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool captionShown_ = true;
};

}  // namespace vantrel
