/*
 * Maps a button set to the answer a box closed without a button gives. Also keeps one writer from
 * opening a second box, and clears its flag on both return and throw.
 */
#include "platform/services.h"

namespace platform {

int msg::closedAnswer(int buttons) {
  // Icon and default-button flags are masked off. For example, YesNo|Question (36) gives 4, so the
  // answer is ResultNo.
  switch (buttons & 0x7) {
    case OkCancel:
    case YesNoCancel:
    case RetryCancel:
      return ResultCancel;
    case YesNo:
      return ResultNo;
    case AbortRetryIgnore:
      return ResultAbort;
    default:
      return ResultOk;
  }
}

int OneBoxAtATime::show(MessageBoxes& boxes, std::string_view text, int buttons, std::string_view title) {
  if (open_) return 0;
  open_ = true;
  int result = 0;
  try {
    result = boxes.show(text, buttons, title);
  } catch (...) {
    open_ = false;
    throw;
  }
  open_ = false;
  return result;
}

void UiHost::pauseForInput(Control&, Screen&) {}

}  // namespace platform
