#include "UI/ThemedMenuPalette.h"

#include "UI/VTTheme.h"

namespace vantrel {

QPalette themedMenuPalette(QPalette p)
{
    p.setColor(QPalette::Window, VTTheme::panel());
    p.setColor(QPalette::Button, VTTheme::panel());
    p.setColor(QPalette::WindowText, VTTheme::textMain());
    p.setColor(QPalette::ButtonText, VTTheme::textMain());
    p.setColor(QPalette::Text, VTTheme::textMain());
    p.setColor(QPalette::Base, VTTheme::panelSoft());
    p.setColor(QPalette::Highlight, VTTheme::accent());
    p.setColor(QPalette::HighlightedText, VTTheme::inkOn(VTTheme::accent()));
    p.setColor(QPalette::Disabled, QPalette::Text, VTTheme::textMuted());
    p.setColor(QPalette::Disabled, QPalette::WindowText, VTTheme::textMuted());
    p.setColor(QPalette::Disabled, QPalette::ButtonText, VTTheme::textMuted());
    return p;
}

}  // namespace vantrel
