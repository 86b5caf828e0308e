/*
 * Applies design data to controls, dispatching on each control's kind and casting it to its
 * concrete type before calling that type's setter. A property that the kind lacks throws a
 * std::logic_error that names the control, its kind and the property, so a wrong table row fails
 * as soon as the layout is applied. placeControl sets the container and geometry first, then the
 * text, tool tip and font, and applies the look last.
 */
#include "platform/layout.h"

#include <stdexcept>
#include <string>

#include "platform/gauges.h"
#include "platform/list_controls.h"

namespace platform {

namespace {

// The message reads "layout: <name> (<kind>) has no <property>". Because the function never
// returns, each switch default can end without a return.
[[noreturn]] void notOfKind(const Control& c, const char* property) {
  throw std::logic_error(std::string("layout: ") + c.objectName() + " (" + controlKindName(c.kind()) +
                         ") has no " + property);
}

// Only labels, text boxes and gauge labels accept an alignment.
void setAlignment(Control& c, Alignment a) {
  switch (c.kind()) {
    case ControlKind::Label:
      static_cast<Label&>(c).setAlignment(a);
      return;
    case ControlKind::TextBox:
      static_cast<TextBox&>(c).setAlignment(a);
      return;
    case ControlKind::GaugeLabel:
      static_cast<GaugeLabel&>(c).setAlignment(a);
      return;
    default:
      notOfKind(c, "alignment");
  }
}

void setBorder(Control& c, bool border) {
  switch (c.kind()) {
    case ControlKind::Label:
      static_cast<Label&>(c).setBorder(border);
      return;
    case ControlKind::Frame:
      static_cast<Frame&>(c).setBorder(border);
      return;
    default:
      notOfKind(c, "border");
  }
}

void setBorderColor(Control& c, OleColor colour) {
  switch (c.kind()) {
    case ControlKind::Shape:
      static_cast<Shape&>(c).setBorderColor(colour);
      return;
    case ControlKind::Line:
      static_cast<Line&>(c).setBorderColor(colour);
      return;
    default:
      notOfKind(c, "border colour");
  }
}

// Returns the control as a Label, or throws; the caller passes the property name for the message.
Label& label(Control& c, const char* property) {
  if (c.kind() != ControlKind::Label) notOfKind(c, property);
  return static_cast<Label&>(c);
}

Shape& shape(Control& c, const char* property) {
  if (c.kind() != ControlKind::Shape) notOfKind(c, property);
  return static_cast<Shape&>(c);
}

}  // namespace

// Properties are set in this order, and only those present. A mismatch throws partway through,
// leaving the earlier properties already set.
void applyLook(Control& c, const Look& look) {
  if (look.foreColor) c.setForeColor(*look.foreColor);
  if (look.backColor) c.setBackColor(*look.backColor);
  if (look.alignment) setAlignment(c, *look.alignment);
  if (look.border) setBorder(c, *look.border);
  if (look.transparent) label(c, "transparency").setTransparent(*look.transparent);
  if (look.shape) shape(c, "shape").setShape(*look.shape);
  if (look.fillStyle) shape(c, "fill style").setFillStyle(*look.fillStyle);
  if (look.opaque) shape(c, "back style").setOpaque(*look.opaque);
  if (look.fillColor) shape(c, "fill colour").setFillColor(*look.fillColor);
  if (look.borderColor) setBorderColor(c, *look.borderColor);
}

void placeControl(Control& c, Control* in, int left, int top, int width, int height, std::string_view caption,
                  std::string_view toolTip, const Look* look, const Font* font) {
  c.setContainer(in);
  c.setGeometry(left, top, width, height);
  // A text box or combo box takes the caption as its text, which can fire its change event; other
  // kinds take it as their caption.
  switch (c.kind()) {
    case ControlKind::TextBox:
      static_cast<TextBox&>(c).setText(caption);
      break;
    case ControlKind::ComboBox:
      static_cast<ComboBox&>(c).setText(caption);
      break;
    default:
      c.setCaption(caption);
      break;
  }
  c.setToolTip(toolTip);
  if (font) c.setFont(*font);
  if (look) applyLook(c, *look);
}

}  // namespace platform
