#pragma once
// What the two settings screens' layouts share: the tab band at the top, the
// content area below it where every tab's frames stand, the row of screen
// buttons along the bottom, the heights of their rows and their looks.
// Twips, as everywhere in a layout.

#include <string_view>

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
inline constexpr platform::Look kRightAligned{.alignment = platform::Alignment::Right};
inline constexpr platform::Look kCentred{.alignment = platform::Alignment::Center};
inline constexpr platform::Look kBordered{.border = true};
inline constexpr platform::Look kNumberReadout{.alignment = platform::Alignment::Right, .border = true};

// Puts a control into its frame (null: the screen) at a place in twips.
inline void put(platform::Control& c, platform::Control* in, int left, int top, int width, int height) {
  c.setContainer(in);
  c.setGeometry(left, top, width, height);
}

inline void captionTip(platform::Control& c, std::string_view text, std::string_view tip = {}) {
  c.setCaption(text);
  c.setToolTip(tip);
}

}  // namespace settings::layout
