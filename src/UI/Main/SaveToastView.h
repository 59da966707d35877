#pragma once

#include "Engine/SaveConfirmationEvent.h"

#include <QWidget>

class QLabel;

namespace vantrel {

// The card shown for a moment after a save: a green check mark, the notice's
// message and "Saved to " with its detail, on the card look (corner radius
// 12) with a soft shadow. It holds no timers; the main window shows and
// hides it.
class SaveToastView : public QWidget {
    Q_OBJECT

public:
    explicit SaveToastView(QWidget* parent = nullptr);

    void setEvent(const SaveConfirmationEvent& event);
    QString messageText() const;
    QString detailText() const;

    // Room around the card for its shadow.
    static constexpr int shadowMarginX = 12;
    static constexpr int shadowMarginTop = 6;
    static constexpr int shadowMarginBottom = 18;
    // Texts wider than this wrap.
    static constexpr int maximumTextWidth = 520;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();

    QLabel* message_;
    QLabel* detail_;
};

}  // namespace vantrel
