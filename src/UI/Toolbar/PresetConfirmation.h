#pragma once

#include "UI/Toolbar/SheetCard.h"

namespace vantrel {

// The card of a confirmation before a preset is overwritten or moved to the
// trash: a title, what will happen, "Cancel" and the destructive button,
// with "Cancel" taking the keyboard so that a stray Return destroys nothing.
class PresetConfirmation : public SheetCard {
    Q_OBJECT

public:
    PresetConfirmation(const QString& title, const QString& message, const QString& actionTitle,
                       QWidget* parent = nullptr);

    const QString& message() const { return message_; }

signals:
    void confirmed();

private:
    QString message_;
};

}  // namespace vantrel
