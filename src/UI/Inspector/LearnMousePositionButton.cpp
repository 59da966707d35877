#include "UI/Inspector/LearnMousePositionButton.h"

namespace vantrel {

LearnMousePositionButton::LearnMousePositionButton(QWidget* parent) : MouseLearnButton(nullptr, helpText(), parent) {}

LearnMousePositionButton::LearnMousePositionButton(GlobalInputSource& source, QWidget* parent)
    : MouseLearnButton(&source, helpText(), parent)
{
}

QString LearnMousePositionButton::helpText()
{
    return tr("Click Listen, then click the target to capture position (with modifiers if needed)");
}

void LearnMousePositionButton::clickLearned(const Click& click)
{
    emit positionLearned(click.position.x, click.position.y, click.button, click.modifiers);
}

}  // namespace vantrel
