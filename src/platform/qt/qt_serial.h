#pragma once
// Serial links of the program over QSerialPort: opened read-only on the event
// thread, port numbers resolved through the port map (platform/port_map.h).

#include <QSerialPort>
#include <QTimer>

#include <vector>

#include "platform/serial.h"

namespace platform::qt {

class QtSerialLink;

// Busy lines are read in few, large pieces, all in the same wake-up of the
// event thread. A link whose line sends a first byte joins the clock; every
// `interval` ms the clock takes everything waiting on each of its links'
// lines and then delivers it, link by link. The links stay on the clock while
// any of them still sends, and nobody watches their lines in between; a tick
// that finds every line quiet gives them back to watching for their next
// first byte. A received byte thus waits at most one interval for its chunk's
// delivery, also on a line that then falls quiet.
class SerialDrainClock {
 public:
  explicit SerialDrainClock(int interval);
  ~SerialDrainClock();
  SerialDrainClock(const SerialDrainClock&) = delete;
  SerialDrainClock& operator=(const SerialDrainClock&) = delete;

  // The link is read at the next tick (and on until the lines fall quiet).
  void join(QtSerialLink& link);
  // The link is closed or going away: it is read no more.
  void leave(QtSerialLink& link);
  bool running() const { return timer_.isActive(); }

 private:
  void tick();

  QTimer timer_;
  std::vector<QtSerialLink*> links_;
  // The links of each tick still delivering (a handler's yield may run the
  // next tick inside one); a link that leaves meanwhile is blanked out.
  std::vector<std::vector<QtSerialLink*>*> ticking_;
};

class QtSerialLink : public SerialLink {
 public:
  explicit QtSerialLink(SerialDrainClock& clock);
  ~QtSerialLink() override;

  std::vector<int> AvailablePorts() const override;

 protected:
  bool isOpen() const override { return port_.isOpen(); }
  void openPort() override;
  void closePort() override;

 private:
  friend class SerialDrainClock;
  // Takes everything waiting on the line into the link's buffer; true when
  // there was anything.
  bool readLine();
  // Back to watching the line for its next first byte.
  void listen();
  // The last read found the device gone: the line is let go and its going
  // told, and the chunks read before are handed on.
  void closeIfGone();
  void errorOccurred(QSerialPort::SerialPortError error);

  SerialDrainClock& clock_;
  QSerialPort port_;
  bool onClock_ = false;
  // QSerialPort holds a byte that was taken into the buffer already: while
  // it does, it reads nothing more and the clock reads the line instead.
  bool parked_ = false;
  // The last read found the device gone.
  bool gone_ = false;
  std::vector<char> incoming_;
};

class QtSerialFactory : public SerialFactory {
 public:
  // At most one display frame.
  static constexpr int kDrainInterval = 16;
  explicit QtSerialFactory(int drainInterval = kDrainInterval) : clock_(drainInterval) {}
  // Its links must not outlive it.
  std::unique_ptr<SerialLink> createLink() override;
  const SerialDrainClock& drainClock() const { return clock_; }

 private:
  SerialDrainClock clock_;
};

}  // namespace platform::qt
