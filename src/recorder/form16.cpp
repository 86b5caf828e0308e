/*
 * Builds a 9000 by 1335 data file screen: a slider runs from 120 to 8880 across, and below it sits
 * a RETURN button whose right edge also ends at 8880.
 */
#include "recorder/form16.h"

#include "platform/layout.h"

namespace recorder {

namespace {

using platform::ctl;

constexpr platform::LayoutRow<form16> kLayout[] = {
    {ctl<&form16::Slider1>, nullptr, 120, 120, 8760, 495},
    {ctl<&form16::ReturnButton>, nullptr, 7440, 720, 1440, 495, "RETURN"},
};

}  // namespace

form16::form16(platform::Scheduler& /*scheduler*/) : platform::Screen("form16", "DATA FILE") {
  setSize(9000, 1335);
  platform::applyLayout(*this, kLayout);
}

}  // namespace recorder
