#pragma once
// Screen layouts as data. A layout is a constant table with one row per
// control, as a form file holds it: the control, the frame (or other
// container) it stands in, its place and size in twips, its caption, tool
// tip, font and look. One function applies a table to a screen. Scales,
// bands, pointer styles and other gauge set-ups are not layout: screens set
// them with calls after their table.
//
// A row picks its control out of the object the table is applied to (a
// screen, or a group of controls that several places lay out alike) through
// a member pointer:
//
//   constexpr platform::LayoutRow<Form3> kLayout[] = {
//       {ctl<&Form3::Frame1>, nullptr, 120, 120, 14160, 5880, "EFIS DATA"},
//       {ctl<&Form3::Label1, 0>, ctl<&Form3::Frame1>, 120, 300, 13920, 255, "Label1"},
//   };
//   platform::applyLayout(*this, kLayout);

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "platform/controls.h"

namespace platform {

// Design properties that many controls of a screen share (a heading, a value
// readout, a lamp): only the properties given are set. A property the
// control's kind does not have is a mistake in the table and fails.
struct Look {
  std::optional<OleColor> foreColor;
  std::optional<OleColor> backColor;
  // Labels, text boxes and gauge labels.
  std::optional<Alignment> alignment;
  // Labels and frames.
  std::optional<bool> border;
  // Labels (BackStyle 0).
  std::optional<bool> transparent;
  // Shapes.
  std::optional<ShapeType> shape;
  std::optional<int> fillStyle;
  std::optional<bool> opaque;
  std::optional<OleColor> fillColor;
  // Shapes and lines.
  std::optional<OleColor> borderColor;
};

void applyLook(Control& c, const Look& look);

// Text standing from the right edge of its control: a caption in front of
// its field, a readout in a row of gauges.
inline constexpr Look kRightAligned{.alignment = Alignment::Right};

// Round lamps, kLampSize twips across. A back lamp is lit through its back
// colour (link lights, the record light: whoever lights it paints its back),
// dark green until lit; the others through their fill colour.
inline constexpr int kLampSize = 195;
inline constexpr Look kBackLamp{
    .backColor = color::Green, .shape = ShapeType::Circle, .fillStyle = 1, .opaque = true};
inline constexpr Look kDarkGreenLamp{.shape = ShapeType::Circle, .fillStyle = 0, .fillColor = color::Green};
inline constexpr Look kBrightGreenLamp{
    .shape = ShapeType::Circle, .fillStyle = 0, .fillColor = color::BrightGreen};
inline constexpr Look kRedLamp{.shape = ShapeType::Circle, .fillStyle = 0, .fillColor = color::Red};

// Where and how one control stands: its container (null: the screen), place
// and size in twips, caption (for a text box or combo box: its text), tool
// tip, look (null: none) and font (null keeps the default).
void placeControl(Control& c, Control* in, int left, int top, int width, int height, std::string_view caption,
                  std::string_view toolTip, const Look* look, const Font* font);

// Picks one control out of an object of type S.
template <class S>
using ControlOf = Control* (*)(S&);

namespace layout_detail {
template <class T>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
  using Class = C;
};
template <class T>
Control* address(T& c) {
  if constexpr (std::is_pointer_v<T>)
    return c;
  else
    return &c;
}
}  // namespace layout_detail

// ctl<&S::Name>: the member control Name (or the control a member pointer
// points to); ctl<&S::Name, i>: element i of the member control array Name
// (or of a member array of control pointers).
template <auto Member, int Index = -1>
Control* ctl(typename layout_detail::MemberOf<decltype(Member)>::Class& s) {
  if constexpr (Index < 0)
    return layout_detail::address(s.*Member);
  else
    return layout_detail::address((s.*Member)[Index]);
}

// One row of a layout table over S.
template <class S>
struct LayoutRow {
  ControlOf<S> control = nullptr;
  ControlOf<S> in = nullptr;  // null: the screen itself
  int left = 0, top = 0, width = 0, height = 0;
  std::string_view caption;
  std::string_view toolTip;
  const Look* look = nullptr;
  const Font* font = nullptr;
};

// Applies every row of a table to the controls of s, in the table's order.
// A table that several places share is written relative to its own corner:
// (left, top) moves every row by that much within its container.
template <class S>
void applyLayout(S& s, std::type_identity_t<std::span<const LayoutRow<S>>> rows, int left = 0, int top = 0) {
  for (const LayoutRow<S>& r : rows)
    placeControl(*r.control(s), r.in ? r.in(s) : nullptr, r.left + left, r.top + top, r.width, r.height,
                 r.caption, r.toolTip, r.look, r.font);
}

}  // namespace platform
