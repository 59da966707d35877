#pragma once

#include <QSize>

namespace vantrel {

// A toolbar control that can leave its caption out and show its symbol
// alone (the caption then becomes its tool tip), so that a narrow window
// keeps every control whole instead of cutting captions. The toolbar's
// layout asks for both sizes before it chooses.
class CaptionedControl {
public:
    virtual void showCaption(bool shown) = 0;
    virtual bool showsCaption() const = 0;
    virtual QSize sizeShowingCaption(bool shown) const = 0;
    virtual QSize minimumSizeShowingCaption(bool shown) const = 0;

protected:
    ~CaptionedControl() = default;
};

}  // namespace vantrel
