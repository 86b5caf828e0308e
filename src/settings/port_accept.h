#pragma once
// The port settings of the three links: their lists and their ACCEPT
// buttons.

#include <cstddef>

#include "app/screen_id.h"

class App;

namespace settings {

class PortAccept {
 public:
  explicit PortAccept(App& app) : app_(app) {}
  void wire(ScreenId id);

  // "ACCEPT" of each link: saves, shows the new settings on the main window
  // and reopens the link with them.
  void EFIS_PortOK_Click();
  void EMS_PortOK_Click();
  void GPS_PortOK_Click();

 private:
  struct PortDevice;
  PortDevice portDevice(std::size_t link);
  void accept(std::size_t link);
  // Every list of a link marks that link's ACCEPT when chosen from.
  void wirePortLists();

  App& app_;
};

}  // namespace settings
