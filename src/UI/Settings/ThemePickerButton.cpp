#include "UI/Settings/ThemePickerButton.h"

#include "Core/LookNames.h"
#include "UI/Theme/ThemeManager.h"

#include <QMenu>

namespace vantrel {

namespace {

QString shownName(const ThemeConfig& theme)
{
    const std::string_view name = LookNames::shown(theme.name);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

ThemePickerButton::ThemePickerButton(ThemeManager& themeManager, QWidget* parent)
    : MenuPickerButton(parent), themeManager_(themeManager)
{
    setObjectName(QStringLiteral("Preset Theme"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(pickerMenu(), &QMenu::aboutToShow, this, &ThemePickerButton::rebuildMenu);
    connect(&themeManager_, &ThemeManager::currentThemeChanged, this, qOverload<>(&QWidget::update));
}

QString ThemePickerButton::faceText() const { return shownName(themeManager_.currentTheme()); }

void ThemePickerButton::addHeader(const QString& title)
{
    QAction* header = pickerMenu()->addAction(title);
    header->setEnabled(false);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
}

void ThemePickerButton::rebuildMenu()
{
    pickerMenu()->clear();
    const std::string current = themeManager_.currentTheme().name;
    auto addRow = [this, &current](const ThemeConfig& theme) {
        QAction* row = pickerMenu()->addAction(shownName(theme));
        row->setCheckable(true);
        // By name only: a stored theme named like a built-in one is checked too.
        row->setChecked(theme.name == current);
        connect(row, &QAction::triggered, this, [this, theme] { themeManager_.applyTheme(theme); });
    };

    addHeader(QStringLiteral("Built-in"));
    for (const ThemeConfig& theme : ThemeConfig::themes()) addRow(theme);
    const auto& stored = themeManager_.storedThemes();
    if (stored.isEmpty()) return;
    pickerMenu()->addSeparator();
    addHeader(QStringLiteral("My Themes"));
    for (const auto& entry : stored) addRow(entry.theme);
}

}  // namespace vantrel
