#pragma once
// What the layouts of the text data screens (engine data and GPS sentence
// screens) share: row heights, the looks of headings, value readouts and file
// names, the engine frames' columns with their cylinder grid, and the rows of
// the sentence frames and their columns across a screen. Geometry is in twips,
// relative to the container.

#include <span>
#include <string_view>
#include <type_traits>

#include "platform/layout.h"

namespace screens::layout {

inline constexpr int kLabelHeight = 255;
inline constexpr int kValueHeight = 285;
// A command button, here and in the instrument screens' row of buttons.
inline constexpr int kButtonHeight = 495;

// A static caption (heading, row caption, unit) drawn on its frame's own
// background: centred, or from one side.
inline constexpr platform::Look kHeading{.alignment = platform::Alignment::Center, .transparent = true};
inline constexpr platform::Look kLeftHeading{.alignment = platform::Alignment::Left, .transparent = true};
inline constexpr platform::Look kRightHeading{.alignment = platform::Alignment::Right, .transparent = true};
// A value readout: bordered, centred on white, empty until its source writes it.
inline constexpr platform::Look kValue{
    .backColor = platform::color::WindowBackground, .alignment = platform::Alignment::Center, .border = true};
// The name of a loaded file: bordered, on white, from the left.
inline constexpr platform::Look kFileName{.backColor = platform::color::WindowBackground, .border = true};

// Engine frames: nine value columns; the cylinder columns stand under columns 1 to 6.
constexpr int engineColumn(int i) {
  return 120 + i * 1220;
}
inline constexpr int kEngineColumnWidth = 1140;

// The cylinder grid of an engine frame: the cylinder numbers 1 to 6 over a
// row of CHT values and a row of EGT values, each row captioned at the left.
struct CylinderGrid {
  platform::Control* frame;
  platform::Control* chtCaption;
  platform::Control* egtCaption;
  platform::Control* numbers[6];
  platform::Control* cht[6];
  platform::Control* egt[6];
};
// Lays the grid out in its frame, the numbers' row at top.
void layoutCylinderGrid(CylinderGrid grid, int top);

// Sentence frames of the GPS sentence screens: one row per field, its caption
// at the left (level with the value's text) and its value at the right, the
// sentence light at the end of the first row.
inline constexpr int kSentenceFrameWidth = 3840;
// The three columns of frames across a sentence screen, from the left.
inline constexpr int kColA = 120, kColB = 4080, kColC = 8040;
inline constexpr int kFirstRowTop = 300;
inline constexpr int kRowPitch = 300;
constexpr int rowTop(int row) {
  return kFirstRowTop + row * kRowPitch;
}
constexpr int captionTop(int row) {
  return rowTop(row) + 15;
}
constexpr int sentenceFrameHeight(int rows) {
  return rowTop(rows) + 60;
}
inline constexpr int kCaptionLeft = 120, kCaptionWidth = 1620;
inline constexpr int kValueLeft = 1800, kValueWidth = 1440;
// Idle (dark green) until the sentence arrives often enough.
inline constexpr int kLightLeft = 3420, kLightTop = rowTop(0) + 45;

// One field of a sentence frame: its caption and its value (with the value's
// tool tip).
template <class S>
struct SentenceField {
  platform::ControlOf<S> caption;
  std::string_view text;
  platform::ControlOf<S> value;
  std::string_view toolTip;
};

// Lays the fields of a sentence frame out in their rows, the first at the top.
template <class S>
void layoutFields(S& s, platform::Control& frame,
                  std::type_identity_t<std::span<const SentenceField<S>>> fields) {
  int row = 0;
  for (const SentenceField<S>& f : fields) {
    platform::placeControl(*f.caption(s), &frame, kCaptionLeft, captionTop(row), kCaptionWidth, kLabelHeight,
                           f.text, {}, &kLeftHeading, nullptr);
    platform::placeControl(*f.value(s), &frame, kValueLeft, rowTop(row), kValueWidth, kValueHeight, {},
                           f.toolTip, &kValue, nullptr);
    ++row;
  }
}

}  // namespace screens::layout
