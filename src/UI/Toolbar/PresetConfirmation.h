#pragma once

#include "UI/Toolbar/SheetCard.h"

#include <functional>

namespace vantrel {

class SheetOverlay;

// The card of a confirmation before something is destroyed (a preset
// overwritten or moved to the trash, the canvas cleared): a title, what will
// happen, "Cancel" and the destructive button, with "Cancel" taking the
// keyboard so that a stray Return destroys nothing.
class PresetConfirmation : public SheetCard {
    Q_OBJECT

public:
    PresetConfirmation(const QString& title, const QString& message, const QString& actionTitle,
                       QWidget* parent = nullptr);

    // Asks as a sheet over `host`: "Cancel" or Escape closes the sheet, the
    // destructive button closes it and then runs `onConfirm`. The sheet
    // deletes itself once closed.
    static SheetOverlay* ask(QWidget* host, const QString& title, const QString& message, const QString& actionTitle,
                             std::function<void()> onConfirm);

    const QString& message() const { return message_; }

signals:
    void confirmed();

private:
    QString message_;
};

}  // namespace vantrel
