/*
 * Picks the view for a control model by its kind. A kind's class is cast to only where the choice
 * needs its data. The gauge kinds get an empty pointer here, so a caller must handle a missing
 * view.
 */
#include "platform/qt/control_views.h"

#include <memory>

#include "platform/controls.h"
#include "platform/list_controls.h"
#include "platform/qt/control_parts.h"
#include "platform/qt/list_box_view.h"

namespace platform::qt {

std::unique_ptr<ControlView> createControlView(Control& model, QWidget* parent, ViewHost& host) {
  switch (model.kind()) {
    case ControlKind::Label:
      return makeLabelView(model, parent, host);
    // A multi-line text box gets a plain-text editor and any other a single-line edit; the choice
    // is fixed when the view is made.
    case ControlKind::TextBox: {
      auto& m = static_cast<TextBox&>(model);
      if (m.multiLine()) return makePlainTextView(model, parent, host);
      return makeLineEditView(model, parent, host);
    }
    case ControlKind::ComboBox:
      return makeComboBoxView(model, parent, host);
    case ControlKind::ListBox:
      return createListBoxView(static_cast<ListBox&>(model), parent, host);
    case ControlKind::OptionButton:
      return makeOptionButtonView(model, parent, host);
    case ControlKind::CheckBox:
      return makeCheckBoxView(model, parent, host);
    case ControlKind::CommandButton:
      return makeCommandButtonView(model, parent, host);
    case ControlKind::Frame:
      return makeFrameView(model, parent, host);
    case ControlKind::Shape:
      return makeShapeView(model, parent, host);
    case ControlKind::Line:
      return makeLineView(model, parent, host);
    case ControlKind::Image:
      return makeImageView(model, parent, host);
    case ControlKind::Slider:
      return makeSliderView(model, parent, host);
    case ControlKind::ProgressBar:
      return makeProgressBarView(model, parent, host);
    case ControlKind::TabStrip:
      return makeTabStripView(model, parent, host);
    case ControlKind::ListView:
      return makeListViewView(model, parent, host);
    // With no default branch, every kind is named in the switch; these fall out of it to the null
    // return below.
    case ControlKind::LinearGauge:
    case ControlKind::AngularGauge:
    case ControlKind::AnalogDisplay:
    case ControlKind::GaugeLabel:
    case ControlKind::SlidingCompass:
    case ControlKind::AviationDial:
      break;
  }
  return nullptr;
}

}  // namespace platform::qt
