#include "shell/form3.h"

#include "platform/layout.h"

namespace shell {

namespace {

using platform::ctl;
using F = Form3;

// The lines, oldest at the top, inside the frame.
constexpr int kLineTop = 300, kLinePitch = 270;
constexpr int kButtonTop = 6120, kButtonWidth = 1695, kButtonHeight = 495;

// The freeze state shows in the freeze button's colour: button face, or
// light red while frozen.
// clang-format off
constexpr platform::LayoutRow<Form3> kLayout[] = {
    {ctl<&F::Frame1>, nullptr, 120, 120, 14160, 5880, "EFIS DATA"},
    {ctl<&F::FreezeButton>, nullptr, 120, kButtonTop, kButtonWidth, kButtonHeight, "FREEZE"},
    {ctl<&F::ClearButton>, nullptr, 1935, kButtonTop, kButtonWidth, kButtonHeight, "CLEAR"},
    {ctl<&F::ReturnButton>, nullptr, 12585, kButtonTop, kButtonWidth, kButtonHeight, "RETURN"},
};
// clang-format on

}  // namespace

Form3::Form3(platform::Scheduler& /*scheduler*/) : platform::Screen("Form3", "COMM PORT RAW DATA") {
  // Wide enough for the 133-character pieces a long engine line is cut into.
  setSize(14400, 6735);
  platform::applyLayout(*this, kLayout);
  for (platform::Label& line : Label1)
    platform::placeControl(line, &Frame1, 120, kLineTop + line.index() * kLinePitch, 13920, 255, "Label1", {},
                           nullptr, nullptr);
  ClearButton.setGraphical(false);
  ReturnButton.setGraphical(false);
}

}  // namespace shell
