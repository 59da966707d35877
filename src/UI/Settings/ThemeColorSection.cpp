#include "UI/Settings/ThemeColorSection.h"

#include "UI/Inspector/EditableNumberTextField.h"
#include "UI/Settings/ColorPickerButton.h"
#include "UI/Settings/ColorSwatch.h"
#include "UI/Settings/ThemeColorComponents.h"
#include "UI/ThemedLabel.h"
#include "UI/Theme/ThemeManager.h"
#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace vantrel {

namespace {

using Kind = EditableNumberTextField::NumberKind;

EditableNumberTextField* componentField(const QString& caption)
{
    auto* field = new EditableNumberTextField(QString(), Kind::wholeNumber, &ThemeColorComponents::componentText);
    field->setObjectName(caption);
    return field;
}

QColor shownColor(const ThemeConfig::ColorSet::ColorRGB& c)
{
    auto unit = [](double v) { return static_cast<float>(std::clamp(v, 0.0, 1.0)); };
    return QColor::fromRgbF(unit(c.red), unit(c.green), unit(c.blue), unit(c.opacity));
}

}  // namespace

ThemeColorSection::ThemeColorSection(const QString& title, ThemeManager& themeManager, ColorMember color,
                                     QWidget* parent)
    : ThemedGroupBox(title, parent),
      themeManager_(themeManager),
      color_(color),
      picker_(new ColorPickerButton),
      red_(componentField(QStringLiteral("R:"))),
      green_(componentField(QStringLiteral("G:"))),
      blue_(componentField(QStringLiteral("B:"))),
      opacity_(new EditableNumberTextField(QString(), Kind::decimalNumber, &ThemeColorComponents::opacityText)),
      swatch_(new ColorSwatch(QSize(50, 50)))
{
    setObjectName(title);
    opacity_->setObjectName(QStringLiteral("A:"));

    auto* pickerRow = new QHBoxLayout;
    pickerRow->addStretch();
    pickerRow->addWidget(picker_);

    auto* numbersRow = new QHBoxLayout;
    numbersRow->setSpacing(8);
    numbersRow->addWidget(componentColumn(QStringLiteral("R:"), false, red_), 0, Qt::AlignVCenter);
    numbersRow->addWidget(componentColumn(QStringLiteral("G:"), true, green_), 0, Qt::AlignVCenter);
    numbersRow->addWidget(componentColumn(QStringLiteral("B:"), true, blue_), 0, Qt::AlignVCenter);
    numbersRow->addWidget(componentColumn(QStringLiteral("A:"), true, opacity_), 0, Qt::AlignVCenter);
    numbersRow->addWidget(swatch_, 0, Qt::AlignVCenter);
    numbersRow->addStretch();

    contentLayout()->setSpacing(8);
    contentLayout()->addLayout(pickerRow);
    contentLayout()->addLayout(numbersRow);

    connect(red_, &EditableNumberTextField::valueEdited, this,
            [this](double n) { edit([n](ColorRGB& c) { c.red = ThemeColorComponents::componentFromEntered(n); }); });
    connect(green_, &EditableNumberTextField::valueEdited, this,
            [this](double n) { edit([n](ColorRGB& c) { c.green = ThemeColorComponents::componentFromEntered(n); }); });
    connect(blue_, &EditableNumberTextField::valueEdited, this,
            [this](double n) { edit([n](ColorRGB& c) { c.blue = ThemeColorComponents::componentFromEntered(n); }); });
    connect(opacity_, &EditableNumberTextField::valueEdited, this,
            [this](double n) { edit([n](ColorRGB& c) { c.opacity = ThemeColorComponents::opacityFromEntered(n); }); });
    connect(picker_, &ColorPickerButton::colorPicked, this, &ThemeColorSection::applyPickedColor);

    themeManager_.observeCurrentTheme(this, [this](const ThemeConfig& theme) { showTheme(theme); });
}

void ThemeColorSection::styleNumberField(EditableNumberTextField* field, int width)
{
    field->setFixedWidth(width);
    auto restyle = [field] {
        QPalette p = field->palette();
        p.setColor(QPalette::Base, VTTheme::bg());
        p.setColor(QPalette::Text, VTTheme::textMain());
        field->setPalette(p);
    };
    restyle();
    observeTheme(field, restyle);
}

QWidget* ThemeColorSection::componentColumn(const QString& caption, bool muted, EditableNumberTextField* field)
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(new ThemedLabel(caption, 9, QFont::Normal,
                                      muted ? ThemedLabel::Ink::muted : ThemedLabel::Ink::main));
    styleNumberField(field, 45);
    layout->addWidget(field);
    return column;
}

void ThemeColorSection::applyPickedColor(const QColor& picked)
{
    const ColorRGB rgb = ThemeColorComponents::fromPicked(picked);
    edit([&rgb](ColorRGB& c) { c = rgb; });
}

void ThemeColorSection::edit(const std::function<void(ColorRGB&)>& change)
{
    ThemeConfig theme = themeManager_.currentTheme();
    change(theme.colors.*color_);
    themeManager_.setCurrentTheme(theme);
}

void ThemeColorSection::showTheme(const ThemeConfig& theme)
{
    const ColorRGB& c = theme.colors.*color_;
    red_->setValue(c.red);
    green_->setValue(c.green);
    blue_->setValue(c.blue);
    opacity_->setValue(c.opacity);
    picker_->setColor(shownColor(c));
    swatch_->setColor(shownColor(c));
}

}  // namespace vantrel
