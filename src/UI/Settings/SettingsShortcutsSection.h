#pragma once

#include "UI/ThemedGroupBox.h"

#include <QList>
#include <QPair>
#include <QString>

namespace vantrel {

// The "Keyboard Shortcuts" box of the settings sheet: a read-only table of
// the graph canvas's keys and mouse gestures. The canvas implements them.
class SettingsShortcutsSection : public ThemedGroupBox {
    Q_OBJECT

public:
    struct Shortcut {
        QString key;  // unique; the row's identity
        QString description;
    };

    static const QList<Shortcut>& globalShortcuts();

    explicit SettingsShortcutsSection(QWidget* parent = nullptr);
};

}  // namespace vantrel
