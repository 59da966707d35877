#pragma once

#include "UI/ThemedGroupBox.h"

namespace vantrel {

class UpdateChecker;

// The "Updates" box of the settings sheet: one button that starts an update
// check. The outcome is shown by the views that watch the checker.
class SettingsUpdatesSection : public ThemedGroupBox {
    Q_OBJECT

public:
    explicit SettingsUpdatesSection(UpdateChecker& updateChecker, QWidget* parent = nullptr);
};

}  // namespace vantrel
