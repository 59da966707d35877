#pragma once

#include "Platform/HapticPerformer.h"

namespace vantrel {

// The named feedback the editing views play, through the platform's haptic
// performer at the default time: the alignment pattern after most edits and
// choices, the generic pattern when a node is switched on or off.
namespace HapticFeedback {

void perform(HapticPattern pattern);
void alignment();
// The generic pattern (a level change has a pattern of its own, which no
// view plays).
void levelChange();
// The same as alignment().
void selection();

}  // namespace HapticFeedback

}  // namespace vantrel
