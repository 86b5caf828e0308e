#pragma once
// The settings screens: the settings screen's tabs and source choices, its
// buttons, the ports' ACCEPT buttons and the buttons that show a link's
// data, and the instrument limits screen. Each part keeps its own state; they
// reach one another through this front.

#include <memory>

#include "app/screen_id.h"

class App;

namespace settings {

class SourceControls;
class Form2Buttons;
class PortAccept;
class ShowDataButtons;
class InstrumentLimits;

class Settings {
 public:
  explicit Settings(App& app);
  ~Settings();
  // Attaches each part's handlers to a screen just created.
  void wire(ScreenId id);

  SourceControls& sourceControls() { return *sourceControls_; }
  Form2Buttons& form2Buttons() { return *form2Buttons_; }
  PortAccept& portAccept() { return *portAccept_; }
  ShowDataButtons& showDataButtons() { return *showDataButtons_; }
  InstrumentLimits& limits() { return *limits_; }

 private:
  std::unique_ptr<SourceControls> sourceControls_;
  std::unique_ptr<Form2Buttons> form2Buttons_;
  std::unique_ptr<PortAccept> portAccept_;
  std::unique_ptr<ShowDataButtons> showDataButtons_;
  std::unique_ptr<InstrumentLimits> limits_;
};

}  // namespace settings
