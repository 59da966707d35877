#include "UI/ThemedLabel.h"

#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

namespace vantrel {

ThemedLabel::ThemedLabel(const QString& text, double size, QFont::Weight weight, Ink ink, QWidget* parent)
    : QLabel(text, parent), ink_(ink)
{
    setTextFormat(Qt::PlainText);
    setFont(VTTheme::systemFont(size, weight));
    restyle();
    observeTheme(this, [this] { restyle(); });
}

void ThemedLabel::setInkOpacity(double opacity)
{
    inkOpacity_ = opacity;
    restyle();
}

void ThemedLabel::restyle()
{
    QPalette p = palette();
    const QColor ink = ink_ == Ink::main    ? VTTheme::textMain()
                       : ink_ == Ink::muted ? VTTheme::textMuted()
                                            : VTTheme::accent();
    p.setColor(QPalette::WindowText, VTTheme::withOpacity(ink, inkOpacity_));
    setPalette(p);
}

}  // namespace vantrel
