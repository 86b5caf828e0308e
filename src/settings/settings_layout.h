#pragma once
// What the two settings screens' layouts share: the tab band at the top, the
// content area below it where every tab's frames stand, the row of screen
// buttons along the bottom, the heights of their rows and their looks.
// Twips, as everywhere in a layout.

#include "platform/layout.h"

namespace settings::layout {

// The tab band, and the top left corner of the content area below it.
inline constexpr int kTabLeft = 120, kTabTop = 120, kTabHeight = 375;
inline constexpr int kAreaLeft = 120, kAreaTop = 600;

// A caption, option or check box; a text or list field; a button within a tab.
inline constexpr int kLabelHeight = 255;
inline constexpr int kFieldHeight = 315;
inline constexpr int kButtonHeight = 375;

// The screen buttons along the bottom, from the left edge.
inline constexpr int kRowButtonLeft = 120;
inline constexpr int kRowButtonWidth = 2055, kRowButtonHeight = 495;

// A caption standing right-aligned in front of its field; a centred column
// head; a bordered label the program writes; a bordered readout of a number.
using platform::kRightAligned;
inline constexpr platform::Look kCentred{.alignment = platform::Alignment::Center};
inline constexpr platform::Look kBordered{.border = true};
inline constexpr platform::Look kNumberReadout{.alignment = platform::Alignment::Right, .border = true};

}  // namespace settings::layout
