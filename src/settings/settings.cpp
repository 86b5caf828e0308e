/*
 * Owns the five handler groups of the settings and instrument limits screens, each made with the
 * app, and passes every screen creation to all five so that each attaches its handlers when its
 * own screen appears.
 */
#include "settings/settings.h"

#include "settings/form2_buttons.h"
#include "settings/instrument_limits.h"
#include "settings/port_accept.h"
#include "settings/show_data_buttons.h"
#include "settings/source_controls.h"

namespace settings {

Settings::Settings(App& app)
    : sourceControls_(std::make_unique<SourceControls>(app)),
      form2Buttons_(std::make_unique<Form2Buttons>(app)),
      portAccept_(std::make_unique<PortAccept>(app)),
      showDataButtons_(std::make_unique<ShowDataButtons>(app)),
      limits_(std::make_unique<InstrumentLimits>(app)) {}

// Defined here, where the five handler classes are complete types, because the unique_ptr members
// need that to destroy them.
Settings::~Settings() = default;

// Each group returns at once for any screen but its own, so this can be called for every screen
// created.
void Settings::wire(ScreenId id) {
  limits_->wire(id);
  sourceControls_->wire(id);
  form2Buttons_->wire(id);
  portAccept_->wire(id);
  showDataButtons_->wire(id);
}

}  // namespace settings
