#pragma once

#include "UI/Main/PermissionActions.h"
#include "UI/Toolbar/SheetCard.h"

#include <functional>

class QLabel;

namespace vantrel {

class SheetOverlay;

// The guide shown in a sheet over a main window while sending input is
// still unavailable after the user checked again: what Vantrel needs (an
// X11 session whose X server offers XTEST), "Open Help", "Check Again" and
// "Close". Checking again from the guide keeps it open with a line that
// says so until input can be sent; then a sheet says that it works.
class PermissionGuideSheet : public SheetCard {
    Q_OBJECT

public:
    static const QString guideTitle;
    static const QString guideMessage;
    static const QString stillUnavailable;
    static const QString worksTitle;
    static const QString worksMessage;

    explicit PermissionGuideSheet(QWidget* parent = nullptr);

    QAbstractButton* checkAgainButton() const { return checkAgain_; }
    // The line under the message after a check that found nothing new.
    QLabel* statusLabel() const { return status_; }

    // Shows the guide over `host`. `probeAgain` publishes the permission
    // state anew (the banners follow it). A help page that does not open
    // is said on the host window's notice board. The sheet deletes itself
    // once closed.
    static SheetOverlay* ask(QWidget* host, PermissionActions actions, std::function<void()> probeAgain);
    // The sheet that says input can be sent now, with "OK".
    static SheetOverlay* confirmWorks(QWidget* host);

signals:
    void openHelpRequested();
    void checkAgainRequested();

private:
    QAbstractButton* checkAgain_;
    QLabel* status_;
};

}  // namespace vantrel
