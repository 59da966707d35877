#include "UI/Inspector/EditorParts.h"

#include "UI/Inspector/InspectorStyle.h"
#include "UI/ThemedLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vantrel::EditorParts {

namespace {

constexpr int byteFieldWidth = 50;
constexpr int coordinateFieldWidth = 65;

}  // namespace

QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

ThemedLabel* fieldLabel(const QString& text) { return caption(text, 11, false); }

ThemedLabel* caption(const QString& text, double size, bool muted)
{
    return new ThemedLabel(text, size, QFont::DemiBold, muted ? ThemedLabel::Ink::muted : ThemedLabel::Ink::main);
}

ThemedLabel* note(const QString& text, double size)
{
    auto* label = new ThemedLabel(text, size, QFont::Normal, ThemedLabel::Ink::muted);
    label->setWordWrap(true);
    return label;
}

EditableNumberTextField* numberField(NumberTextField::NumberKind kind, int width, const QString& accessibleName,
                                     NumberTextField::Formatter formatter)
{
    auto* field = new EditableNumberTextField(QString(), kind, std::move(formatter));
    field->setAccessibleName(accessibleName);
    InspectorStyle::styleTextField(field);
    field->setFixedWidth(width);
    return field;
}

EditableNumberTextField* byteField(const QString& accessibleName)
{
    return numberField(NumberTextField::NumberKind::unsigned8, byteFieldWidth, accessibleName);
}

EditableNumberTextField* coordinateField(const QString& accessibleName)
{
    return numberField(NumberTextField::NumberKind::decimalNumber, coordinateFieldWidth, accessibleName,
                       [](double value) { return QString::asprintf("%.2f", value); });
}

QVBoxLayout* column(QWidget* owner, int spacing)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QHBoxLayout* row(int spacing)
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QHBoxLayout* fieldRow(std::initializer_list<std::pair<QString, QWidget*>> fields)
{
    QHBoxLayout* layout = row();
    for (const auto& [label, field] : fields) {
        layout->addWidget(fieldLabel(label));
        layout->addWidget(field);
    }
    layout->addStretch(1);
    return layout;
}

QHBoxLayout* trailingRow(QWidget* trailing)
{
    QHBoxLayout* layout = row();
    layout->addStretch(1);
    layout->addWidget(trailing);
    return layout;
}

QHBoxLayout* leadingRow(QWidget* leading)
{
    QHBoxLayout* layout = row();
    layout->addWidget(leading);
    layout->addStretch(1);
    return layout;
}

}  // namespace vantrel::EditorParts
