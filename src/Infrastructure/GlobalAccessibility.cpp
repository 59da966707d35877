#include "Infrastructure/GlobalAccessibility.h"

#include "Infrastructure/PermissionHelpPage.h"
#include "Platform/ConsoleLog.h"
#include "Platform/InputEventPoster.h"
#include "Platform/Platform.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

namespace vantrel {

namespace {

void showGuideLater(int milliseconds)
{
    QTimer::singleShot(milliseconds, [] { GlobalAccessibility::showManualPermissionGuide(); });
}

}  // namespace

bool GlobalAccessibility::isTrusted() { return Platform::inputPoster().isTrusted(); }

void GlobalAccessibility::requestIfNeeded()
{
    if (isTrusted()) {
        ConsoleLog::write("✅ Sending input through XTEST is available");
        return;
    }
    ConsoleLog::write("🔐 Sending input through XTEST is not available - explaining what it needs...");
    // The desktop has no trust prompt of its own: look once more, then guide.
    if (isTrusted()) return;
    showGuideLater(1000);
}

QString GlobalAccessibility::guideMessage() { return QStringLiteral("Accessibility Permission Required"); }

QString GlobalAccessibility::guideInformativeText()
{
    const QStringList steps{
        QStringLiteral("To enable this:"),
        QStringLiteral("1. Log in to an X11 session (not Wayland)"),
        QStringLiteral("2. Make sure the X server offers the XTEST extension"),
        QStringLiteral("3. Open Help explains both steps and what a Wayland session needs instead"),
    };
    return QStringLiteral("Vantrel needs to send keystrokes and mouse clicks to other applications; on Linux it "
                          "posts them through the X server's XTEST extension.")
           + QStringLiteral("\n\n") + steps.join(QLatin1Char('\n')) + QStringLiteral("\n\n")
           + QStringLiteral("After changing this, restart Vantrel.");
}

void GlobalAccessibility::showManualPermissionGuide()
{
    if (isTrusted()) return;
    QMessageBox alert(QMessageBox::Information, guideMessage(), guideMessage());
    alert.setInformativeText(guideInformativeText());
    QPushButton* open = alert.addButton(QStringLiteral("Open Help"), QMessageBox::AcceptRole);
    QPushButton* again = alert.addButton(QStringLiteral("Check Again"), QMessageBox::ActionRole);
    alert.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    alert.setDefaultButton(open);
    alert.exec();
    if (alert.clickedButton() == open) {
        openAccessibilityPreferences();
    } else if (alert.clickedButton() == again) {
        if (isTrusted())
            showPermissionSuccessAlert();
        else
            showGuideLater(500);
    }
}

void GlobalAccessibility::openAccessibilityPreferences()
{
    PermissionHelpPage::open(QString::fromLatin1(PermissionHelpPage::accessibilitySection));
}

void GlobalAccessibility::showPermissionSuccessAlert()
{
    QMessageBox alert(QMessageBox::Information, QStringLiteral("Accessibility Permission Granted!"),
                      QStringLiteral("Accessibility Permission Granted!"));
    alert.setInformativeText(
        QStringLiteral("Vantrel can now send keystrokes and mouse clicks to other applications."));
    alert.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    alert.exec();
}

void GlobalAccessibility::checkAndWarnIfNeeded()
{
    if (isTrusted()) return;
    ConsoleLog::write("⚠️ Sending input through XTEST is not available - key/mouse actions will fail");
    ConsoleLog::write("💡 Help explains what sending input needs");
}

}  // namespace vantrel
