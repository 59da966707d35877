#include "UI/Settings/ThemedLabel.h"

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

void ThemedLabel::restyle()
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ink_ == Ink::main    ? VTTheme::textMain()
                                     : ink_ == Ink::muted ? VTTheme::textMuted()
                                                          : VTTheme::accent());
    setPalette(p);
}

}  // namespace vantrel
