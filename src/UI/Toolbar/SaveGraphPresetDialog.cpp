#include "UI/Toolbar/SaveGraphPresetDialog.h"

#include "UI/Settings/ProminentButton.h"
#include "UI/ThemeObserver.h"
#include "UI/Toolbar/PresetName.h"
#include "UI/VTTheme.h"

#include <QLineEdit>

namespace vantrel {

SaveGraphPresetDialog::SaveGraphPresetDialog(const QString& title, const QString& actionTitle, const QString& name,
                                             QWidget* parent)
    : SheetCard(title, actionTitle, parent), field_(new QLineEdit(name))
{
    field_->setPlaceholderText(QStringLiteral("Preset name"));
    field_->setFont(VTTheme::systemFont(13));
    field_->setMinimumHeight(30);
    const auto restyle = [this] {
        field_->setStyleSheet(
            QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 6px;"
                           " padding: 2px 8px; selection-background-color: %4; selection-color: %5; }"
                           "QLineEdit:focus { border-color: %4; }")
                .arg(VTTheme::panelSoft().name(QColor::HexArgb), VTTheme::textMain().name(QColor::HexArgb),
                     VTTheme::borderSubtle().name(QColor::HexArgb), VTTheme::accent().name(QColor::HexArgb),
                     VTTheme::inkOn(VTTheme::accent()).name(QColor::HexArgb)));
    };
    restyle();
    observeTheme(this, restyle);
    addContent(field_);

    const auto enable = [this] { action()->setEnabled(!PresetName::trimmed(field_->text()).isEmpty()); };
    enable();
    connect(field_, &QLineEdit::textChanged, this, [this, enable](const QString& text) {
        enable();
        emit nameEdited(text);
    });
    connect(field_, &QLineEdit::returnPressed, this, &SaveGraphPresetDialog::submit);
    connect(action(), &QAbstractButton::clicked, this, &SaveGraphPresetDialog::submit);
    setFocusProxy(field_);
}

QString SaveGraphPresetDialog::name() const { return field_->text(); }

void SaveGraphPresetDialog::submit()
{
    const QString trimmed = PresetName::trimmed(field_->text());
    if (!trimmed.isEmpty()) emit saveRequested(trimmed);
}

}  // namespace vantrel
