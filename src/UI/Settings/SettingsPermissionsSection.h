#pragma once

#include "UI/Main/PermissionActions.h"
#include "UI/ThemedGroupBox.h"

class QHBoxLayout;
class QLabel;

namespace vantrel {

class GraphEngine;
class PermissionStatusBadge;

// The "Permissions" box of the settings sheet: one badge per permission,
// what each permission means on Linux, the four permission buttons and a
// warning for each missing permission.
// It follows the engine's published permission set; "Request…" does not
// probe again, "Check Again" does.
class SettingsPermissionsSection : public ThemedGroupBox {
    Q_OBJECT

public:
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

    GraphEngine& engine_;
    PermissionActions actions_;
    PermissionStatusBadge* accessibilityBadge_;
    PermissionStatusBadge* inputMonitoringBadge_;
    QLabel* meaningText_;
    QLabel* accessibilityText_;
    QLabel* inputMonitoringText_;
};

}  // namespace vantrel
