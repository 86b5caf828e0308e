#pragma once
// Where a control lies, for the tests of the screens' layouts: its box in its
// container, whether two boxes share any area, and whether it is shown.

#include "platform/controls.h"

namespace testsupport {

// A box in twips; right and bottom lie just outside it.
struct Box {
  int left, top, right, bottom;
};

// The control's place and size in its container.
inline Box boxOf(const platform::Control& c) {
  return {c.left(), c.top(), c.left() + c.width(), c.top() + c.height()};
}

inline bool overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Shown on screen: the control and every container up to the screen are visible.
inline bool shown(const platform::Control& c) {
  for (const platform::Control* p = &c; p; p = p->container())
    if (!p->visible()) return false;
  return true;
}

}  // namespace testsupport
