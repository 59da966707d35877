#pragma once

#include <QWidget>

#include <string>

class QComboBox;
class QLineEdit;

namespace vantrel {

class Workspace;

// Fills in an application's id ("Bundle ID") and name, by hand or by
// choosing one of the applications running at that moment in the "Open app"
// menu. It holds no data of its own: it shows the two texts its owner gives
// and reports what the user changes. The menu is read afresh each time it
// opens; choosing a row reports its id, then the name of the running
// application with exactly that id.
class RunningAppPicker : public QWidget {
    Q_OBJECT

public:
    // The menu's first row while the id is empty.
    static constexpr const char* choosePrompt = "Choose a running application…";

    explicit RunningAppPicker(Workspace& workspace, QWidget* parent = nullptr);

    // The owner's texts (a field typed in already shows them).
    void setValues(const std::string& bundleIdentifier, const std::string& appName);

    QComboBox* menu() const { return menu_; }
    QLineEdit* bundleField() const { return bundleField_; }
    QLineEdit* nameField() const { return nameField_; }
    // Rebuilds the menu's rows from the running applications.
    void refreshMenu();

signals:
    void bundleIdentifierEdited(const QString& bundleIdentifier);
    void appNameEdited(const QString& appName);

private:
    void choose(int row);

    Workspace& workspace_;
    QComboBox* menu_;
    QLineEdit* bundleField_;
    QLineEdit* nameField_;
    QString bundleIdentifier_;
};

}  // namespace vantrel
