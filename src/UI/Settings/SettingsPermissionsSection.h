#pragma once

#include "UI/Main/PermissionActions.h"
#include "UI/ThemedGroupBox.h"

class QHBoxLayout;
class QLabel;

namespace vantrel {

class GraphEngine;
class PermissionStatusBadge;

// The "Input" box of the settings sheet: a badge for sending input
// (XTEST) and one for watching input (XInput 2), what each means, "Open
// Help" and "Check Again", a warning for each that is unavailable, and what
// input modules could not be loaded (both badges are red without the module
// that sends and watches input). It follows the engine's published set;
// "Check Again" probes again.
class SettingsPermissionsSection : public ThemedGroupBox {
    Q_OBJECT

public:
    static const QString sendingInputBadge;
    static const QString watchingInputBadge;
    static const QString meaning;
    static const QString accessibilityWarning;
    static const QString inputMonitoringWarning;

    SettingsPermissionsSection(GraphEngine& engine, PermissionActions actions, QWidget* parent = nullptr);

    PermissionStatusBadge* accessibilityBadge() const { return accessibilityBadge_; }
    PermissionStatusBadge* inputMonitoringBadge() const { return inputMonitoringBadge_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void addButton(QHBoxLayout* row, const QString& title, std::function<void()> action);
    void showIssues();
    void fitTexts();

    GraphEngine& engine_;
    PermissionActions actions_;
    PermissionStatusBadge* accessibilityBadge_;
    PermissionStatusBadge* inputMonitoringBadge_;
    QLabel* meaningText_;
    QLabel* accessibilityText_;
    QLabel* inputMonitoringText_;
    QLabel* moduleText_;
};

}  // namespace vantrel
