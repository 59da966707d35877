#pragma once

#include "Platform/ScreenLayout.h"

namespace vantrel {

// Screens and a pointer that a test sets: one 1920 x 1080 screen with a
// 25-point bar along its top until told otherwise.
class MemoryScreenLayout final : public ScreenLayout {
public:
    std::vector<DisplayScreen> screenList{{QRectF(0, 0, 1920, 1080), QRectF(0, 25, 1920, 1055), 1}};
    QPointF pointer{960, 540};
    bool compositor = true;

    std::vector<DisplayScreen> screens() override { return screenList; }
    QPointF pointerPosition() override { return pointer; }
    bool hasCompositor() override { return compositor; }
};

}  // namespace vantrel
