#include "UI/Settings/ThemePickerButton.h"

#include "UI/Icons/SymbolIcon.h"
#include "UI/Theme/ThemeManager.h"
#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QMenu>
#include <QPainter>
#include <QPainterPath>

namespace vantrel {

ThemePickerButton::ThemePickerButton(ThemeManager& themeManager, QWidget* parent)
    : QPushButton(parent), themeManager_(themeManager), menu_(new QMenu(this))
{
    setObjectName(QStringLiteral("Preset Theme"));
    setAutoDefault(false);
    setFont(VTTheme::systemFont(12));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMenu(menu_);
    connect(menu_, &QMenu::aboutToShow, this, &ThemePickerButton::rebuildMenu);
    connect(&themeManager_, &ThemeManager::currentThemeChanged, this, qOverload<>(&QWidget::update));
    observeTheme(this);
}

QString ThemePickerButton::faceText() const { return QString::fromStdString(themeManager_.currentTheme().name); }

QSize ThemePickerButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(faceText()) + 40, metrics.height() + 12};
}

QRectF ThemePickerButton::chevronRect() const
{
    const QRectF inner = QRectF(rect()).adjusted(8, 6, -8, -6);
    return {inner.right() - 12, inner.top(), 12, inner.height()};
}

void ThemePickerButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath face;
    face.addRoundedRect(QRectF(rect()), 6, 6);
    painter.fillPath(face, isDown() ? VTTheme::withOpacity(VTTheme::panelSoft(), 0.8) : VTTheme::panelSoft());
    const QRectF inner = QRectF(rect()).adjusted(8, 6, -8, -6);
    painter.setPen(VTTheme::textMain());
    painter.setFont(font());
    painter.drawText(inner.adjusted(0, 0, -16, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     QFontMetrics(font()).elidedText(faceText(), Qt::ElideRight, static_cast<int>(inner.width()) - 16));
    SymbolIcon::paint(painter, chevronRect(), "chevron.down", VTTheme::textMuted(), chevronSize);
}

void ThemePickerButton::addHeader(const QString& title)
{
    QAction* header = menu_->addAction(title);
    header->setEnabled(false);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
}

void ThemePickerButton::rebuildMenu()
{
    menu_->clear();
    const std::string current = themeManager_.currentTheme().name;
    auto addRow = [this, &current](const ThemeConfig& theme) {
        QAction* row = menu_->addAction(QString::fromStdString(theme.name));
        row->setCheckable(true);
        // By name only: a stored theme named like a built-in one is checked too.
        row->setChecked(theme.name == current);
        connect(row, &QAction::triggered, this, [this, theme] { themeManager_.applyTheme(theme); });
    };

    addHeader(QStringLiteral("Built-in"));
    for (const ThemeConfig& theme : ThemeConfig::themes()) addRow(theme);
    const auto& stored = themeManager_.storedThemes();
    if (stored.isEmpty()) return;
    menu_->addSeparator();
    addHeader(QStringLiteral("My Themes"));
    for (const auto& entry : stored) addRow(entry.theme);
}

}  // namespace vantrel
