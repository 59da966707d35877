#include "UI/Inspector/LearnMouseMoveButton.h"

namespace vantrel {

LearnMouseMoveButton::LearnMouseMoveButton(QWidget* parent) : MouseLearnButton(nullptr, helpText(), parent) {}

LearnMouseMoveButton::LearnMouseMoveButton(GlobalInputSource& source, QWidget* parent)
    : MouseLearnButton(&source, helpText(), parent)
{
}

QString LearnMouseMoveButton::helpText()
{
    return tr("Click Listen, then click anywhere to capture the target position");
}

void LearnMouseMoveButton::clickLearned(const Click& click) { emit positionLearned(click.position.x, click.position.y); }

}  // namespace vantrel
