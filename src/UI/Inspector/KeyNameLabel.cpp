#include "UI/Inspector/KeyNameLabel.h"

#include "Platform/KeyNames.h"

namespace vantrel {

KeyNameLabel::KeyNameLabel(const QString& leadIn, QWidget* parent)
    : ThemedLabel(QString(), 11, QFont::Normal, Ink::muted, parent), leadIn_(leadIn)
{
    connect(&KeyNames::shared(), &KeyNames::changed, this, &KeyNameLabel::rename);
    rename();
}

void KeyNameLabel::setKeyCode(std::uint16_t keyCode)
{
    keyCode_ = keyCode;
    rename();
}

void KeyNameLabel::rename()
{
    const QString text = leadIn_ + KeyNames::name(keyCode_);
    if (text != this->text()) setText(text);
}

}  // namespace vantrel
