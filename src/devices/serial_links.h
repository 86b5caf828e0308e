#pragma once
// The three receive-only serial links (GPS, EFIS, engine monitor): opening
// from the settings, the port lists, the data events, raw capture files and
// the Grand Rapids delimiter watchdog.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/screen_id.h"
#include "devices/capture.h"
#include "platform/serial.h"
#include "platform/timer.h"

class App;

namespace platform {
class CheckBox;
}

namespace devices {

class SerialLinks {
 public:
  explicit SerialLinks(App& app);
  ~SerialLinks();
  void wire(ScreenId id);

  // The link objects, created by the load sequence.
  std::unique_ptr<platform::SerialLink> MSPort1;  // GPS
  std::unique_ptr<platform::SerialLink> MSPort2;  // EFIS
  std::unique_ptr<platform::SerialLink> MSPort3;  // engine monitor
  // The links in the order GPS, EFIS, engine monitor; null before they are
  // created.
  std::array<platform::SerialLink*, 3> ports() const { return {MSPort1.get(), MSPort2.get(), MSPort3.get()}; }
  // Creates the links that do not exist yet and attaches their data events.
  void createPorts();

  void StartGPSPort();
  void StartEFISPort();
  void StartEMSPort();
  // The start sequence's opening of the GPS, EFIS and engine links, in that
  // order, as their openers do; but a configured port that is refused stays
  // the configured port (configuredPort) and is tried again until it opens.
  void openConfiguredLinks();

  // A link closed by its device going away, or whose configured port was
  // refused at start-up, is opened again with the same settings every
  // kRetryInterval ms, without a message, until it opens or its opener runs
  // again (ACCEPT). A failed try is reported at most once a minute per link.
  static constexpr int kRetryInterval = 2000;
  bool retrying(std::size_t link) const;
  // Ends every retry for good, also of a link whose device goes away later
  // (shut-down).
  void endRetries();

  // The port text the configuration keeps for a link (kGPS, kEFIS, kEMS): its
  // port list's text, or the configured port that was refused at start-up as
  // long as the user has chosen no port for that link since.
  std::string configuredPort(std::size_t link);
  // The user chose a port for the link, from the list or by typing, or
  // accepted what its list shows: from now on the list's text is the port.
  void portEdited(std::size_t link);

  void LoadEFIS_PortSettings();
  void LoadGPS_PortSettings();
  void LoadEMS_PortSettings();
  void ListAvailComPorts();

  void MSPort1_OnRead(const std::string& data);
  void MSPort2_OnRead(const std::string& data);
  void MSPort3_OnRead(const std::string& data);

  // The Grand Rapids delimiter watchdog tick.
  void ChectGRHeader_Timer();

  // Writes every capture batch still pending.
  void flushCaptures();
  // The same on the program's way out: what cannot reach its file goes to
  // the rescue folder, and `told` gets the lines that tell of it
  // (CaptureWriter::flushAtEnd).
  void flushCapturesAtEnd(std::vector<std::string>& told);

 private:
  struct Device;
  // The settings of one opening, in the order they are written.
  struct Opening {
    int parity = 0;
    int stopBits = 0;
    int flow = 0;
    int dataBits = 8;
    double speed = 0;
    double port = 0;
  };
  enum class Origin { User, Configuration };
  Device device(std::size_t link);
  platform::SerialLink& port(std::size_t link);
  // The port number of the link's port text, as its opener reads it.
  double portNumber(std::size_t link);
  void startPort(std::size_t link, double n, Origin origin);
  // Writes the opening's settings to the link, closing it first.
  static void applySettings(platform::SerialLink& p, const Opening& o);
  // Writes the opening's settings to the link and opens it.
  static void open(platform::SerialLink& p, const Opening& o);
  void portRefused(std::size_t link, const std::string& description, Origin origin, bool retry);
  void closedByDevice(std::size_t link);
  void retryTick(std::size_t link);
  void startRetry(std::size_t link);
  void stopRetry(std::size_t link);
  // The program's own change of a port list's text, which is no choice of
  // the user's.
  void setPortText(std::size_t link, std::string_view text);
  void loadPortSettings(std::size_t link);

  template <typename Decode>
  void takeLine(std::string& line, std::string text, const platform::CheckBox& capture,
                void (SerialLinks::*captureLine)(), Decode&& decode);
  void refreshRawView(bool showsThisDevice);

  void CaptureEFISData();
  void CaptureEMSData();
  void CaptureGPSData();
  // The capture writer of a link (kGPS, kEFIS, kEMS).
  CaptureWriter& captureOf(std::size_t link);

  App& app_;
  CaptureWriter captureEFIS_;
  CaptureWriter captureEMS_;
  CaptureWriter captureGPS_;
  // One refused-port message at a time per link.
  platform::OneBoxAtATime portBox_[3];
  // Per link: the settings it was last opened with (or refused at the open
  // itself), what its retry reopens.
  std::array<std::optional<Opening>, 3> openings_;
  // Per link: the configured port refused at start-up that the
  // configuration keeps while the user has chosen no other.
  std::array<std::optional<std::string>, 3> keptPort_;
  std::array<std::unique_ptr<platform::Timer>, 3> retry_;
  bool retriesEnded_ = false;
  bool settingPortText_ = false;
  // The watchdog's alternation between the two Grand Rapids headers.
  bool headerAlternate_ = false;
};

}  // namespace devices
