#include "UI/Settings/SettingsShortcutsSection.h"

#include "Core/ModifierNames.h"
#include "UI/Settings/LineLimitedLabel.h"
#include "UI/ThemedLabel.h"
#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace vantrel {

namespace {

QString combination(std::uint64_t modifiers, const char* key)
{
    return QString::fromStdString(ModifierNames::combination(modifiers, key));
}

// A key as a small cap on the soft panel colour.
class KeyCap : public ThemedLabel {
public:
    explicit KeyCap(const QString& key) : ThemedLabel(key, 11, QFont::DemiBold)
    {
        QFont mono = font();
        mono.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")});
        mono.setStyleHint(QFont::Monospace);
        setFont(mono);
        setContentsMargins(8, 4, 8, 4);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath cap;
        cap.addRoundedRect(QRectF(rect()), 6, 6);
        painter.fillPath(cap, VTTheme::panelSoft());
        painter.end();
        ThemedLabel::paintEvent(event);
    }
};

}  // namespace

const QList<SettingsShortcutsSection::Shortcut>& SettingsShortcutsSection::globalShortcuts()
{
    static const QList<Shortcut> shortcuts{
        {QStringLiteral("T"), QStringLiteral("Quick-add Trigger node under the mouse")},
        {QStringLiteral("A"), QStringLiteral("Quick-add Action node under the mouse")},
        {QStringLiteral("C"), QStringLiteral("Quick-add Cycle Trigger node under the mouse")},
        {QStringLiteral("S"), QStringLiteral("Quick-add Sequence node under the mouse")},
        {QStringLiteral("D"), QStringLiteral("Quick-add Delay node under the mouse")},
        {QStringLiteral("Shift+Click"), QStringLiteral("Add or remove a node from the selection")},
        {QStringLiteral("Spacebar drag"), QStringLiteral("Hold to pan the canvas with the hand cursor")},
        {combination(ModifierFlags::command, "R"), QStringLiteral("Reset the canvas view/zoom")},
        {combination(ModifierFlags::command, "S"), QStringLiteral("Save or overwrite the current preset")},
        {combination(ModifierFlags::command, "A"), QStringLiteral("Select every node in the graph")},
        {QStringLiteral("Double-click canvas"), QStringLiteral("Frame every node on screen")},
        {combination(ModifierFlags::option, "G"), QStringLiteral("Toggle the background grid")},
        {QStringLiteral("Delete"), QStringLiteral("Remove selected node or cable")},
        {QStringLiteral("Esc"), QStringLiteral("Deselect nodes and cables")},
        {QStringLiteral("0"), QStringLiteral("Toggle enable/disable on the selection")},
    };
    return shortcuts;
}

SettingsShortcutsSection::SettingsShortcutsSection(QWidget* parent)
    : ThemedGroupBox(QStringLiteral("Keyboard Shortcuts"), parent)
{
    setObjectName(QStringLiteral("Keyboard Shortcuts"));
    setTitleFont(VTTheme::systemFont(14, QFont::DemiBold));

    auto* rows = new QVBoxLayout;
    rows->setSpacing(10);
    for (const Shortcut& shortcut : globalShortcuts()) {
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        auto* key = new KeyCap(shortcut.key);
        // At most two lines, drawn down to 0.85 of the size before it is cut.
        auto* description = new LineLimitedLabel(shortcut.description, 11, 2, 0.85);
        description->setObjectName(QStringLiteral("description"));
        row->addWidget(key, 0, Qt::AlignVCenter);
        row->addWidget(description, 1, Qt::AlignVCenter);
        rows->addLayout(row);
    }
    contentLayout()->addLayout(rows);
}

}  // namespace vantrel
