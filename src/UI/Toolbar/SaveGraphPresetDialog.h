#pragma once

#include "UI/Toolbar/SheetCard.h"

class QLineEdit;

namespace vantrel {

// The card of the save and rename sheets: a title, the "Preset name" field
// and "Cancel" beside the action button, which stays disabled while the
// name is blank. Handing in a name never closes the sheet itself: the
// browser decides once it has tried.
class SaveGraphPresetDialog : public SheetCard {
    Q_OBJECT

public:
    SaveGraphPresetDialog(const QString& title, const QString& actionTitle, const QString& name,
                          QWidget* parent = nullptr);

    QString name() const;
    QLineEdit* nameField() const { return field_; }

    // Hands the trimmed name to `saveRequested` unless it is empty.
    void submit();

signals:
    void saveRequested(const QString& name);
    void nameEdited(const QString& name);

private:
    QLineEdit* field_;
};

}  // namespace vantrel
