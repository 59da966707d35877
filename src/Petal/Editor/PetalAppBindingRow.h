#pragma once

#include "Core/Uuid.h"
#include "Petal/Models/PetalAppBinding.h"
#include "Petal/Models/PetalDefinition.h"

#include <QWidget>

#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;

namespace vantrel {

class RunningAppPicker;
class SymbolButton;
class Workspace;

// One workspace binding: its application (title, the "Open app" picker and
// the two fields) and the Petal it shows ("Shows Petal"), with a button
// that deletes it. Shows what its owner gives and reports edits.
class PetalAppBindingRow : public QWidget {
    Q_OBJECT

public:
    // A Petal the "Shows Petal" menu offers: its id and its list display name.
    using PetalChoice = std::pair<Uuid, std::string>;

    PetalAppBindingRow(const Uuid& bindingID, Workspace& workspace, QWidget* parent = nullptr);

    const Uuid& bindingID() const { return id_; }
    void showBinding(const PetalAppBinding& binding, const std::vector<PetalChoice>& petals);

    QLabel* title() const { return title_; }
    RunningAppPicker* appPicker() const { return picker_; }
    QComboBox* petalPicker() const { return petal_; }
    SymbolButton* deleteButton() const { return delete_; }

signals:
    void bundleIdentifierEdited(const std::string& bundleIdentifier);
    void appNameEdited(const std::string& appName);
    void petalChosen(const Uuid& petal);
    void deleteRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Uuid id_;
    QLabel* title_;
    SymbolButton* delete_;
    RunningAppPicker* picker_;
    QComboBox* petal_;
    std::vector<PetalChoice> shownPetals_;
};

}  // namespace vantrel
