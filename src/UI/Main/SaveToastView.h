#pragma once

#include "Engine/SaveConfirmationEvent.h"

#include <QWidget>

#include <string>

class QLabel;

namespace vantrel {

// The card shown for a moment after a save: a green check mark, the notice's
// message and "Saved to " with its detail, on the card look (corner radius
// 12). When nothing could be saved it shows a warning sign and what to do
// instead. It holds no timers; the main window shows and hides it.
//
// The card is a window of its own above every other window of the
// application (popovers included) that takes neither focus nor clicks, so
// that a notice of a save made in the preset popover shows over it.
class SaveToastView : public QWidget {
    Q_OBJECT

public:
    explicit SaveToastView(QWidget* parent = nullptr);

    void setEvent(const SaveConfirmationEvent& event);
    // A notice that something was not saved.
    void setWarning(const QString& message, const QString& detail);
    // The widest the card may be (the room the window gives it); its texts
    // are cut or wrap sooner in less room.
    void setMaximumCardWidth(int width);
    QString messageText() const;
    QString detailText() const;
    const std::string& symbol() const { return symbol_; }

    // The message is cut to one line of this width, the detail wraps onto
    // two lines at most.
    static constexpr int maximumTextWidth = 520;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void present(std::string symbol, const QString& message, const QString& detail);
    void fitTexts();
    void restyle();

    std::string symbol_;
    QString fullMessage_;
    QString fullDetail_;
    int maximumCardWidth_ = QWIDGETSIZE_MAX;
    QWidget* mark_;
    QLabel* message_;
    QLabel* detail_;
};

}  // namespace vantrel
