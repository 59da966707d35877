#pragma once

class QWidget;

namespace vantrel {

// A one-point horizontal line in the theme's subtle border colour that
// follows theme changes.
QWidget* themedDivider();

}  // namespace vantrel
