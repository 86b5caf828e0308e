#include "platform/qt/qt_serial.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <termios.h>
#include <unistd.h>

#include "platform/port_map.h"
#include "platform/run_event.h"

namespace platform::qt {

namespace {

QSerialPort::Parity parityOf(int code) {
  switch (code) {
    case 1:
      return QSerialPort::OddParity;
    case 2:
      return QSerialPort::EvenParity;
    case 3:
      return QSerialPort::MarkParity;
    case 4:
      return QSerialPort::SpaceParity;
    default:
      return QSerialPort::NoParity;
  }
}

QSerialPort::StopBits stopBitsOf(int code) {
  // One and a half stop bits exist only on Windows; the line opens with one.
  // The receiver samples each character's first stop bit only, so reading is
  // unaffected.
  return code == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop;
}

QSerialPort::FlowControl flowOf(int code) {
  switch (code) {
    case 1:
      return QSerialPort::HardwareControl;
    case 4:
      return QSerialPort::SoftwareControl;
    // DSR/DTR has no termios form: the line opens without flow control and
    // with DTR raised (see openPort), which is all a sending device asks of a
    // receiver that never holds it off.
    case 2:
    default:
      return QSerialPort::NoFlowControl;
  }
}

}  // namespace

// ---- SerialDrainClock

SerialDrainClock::SerialDrainClock(int interval) {
  timer_.setSingleShot(true);
  timer_.setInterval(interval);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, &timer_,
                   [this] { runEvent([this] { tick(); }, "serial drain"); });
}

// Every link is gone by now: links do not outlive their factory.
SerialDrainClock::~SerialDrainClock() {
  timer_.stop();
  QObject::disconnect(&timer_, nullptr, nullptr, nullptr);
}

void SerialDrainClock::join(QtSerialLink& link) {
  if (!link.onClock_) {
    link.onClock_ = true;
    links_.push_back(&link);
  }
  // A clock already running keeps its time: the link is read at its next
  // tick, within one interval.
  if (!timer_.isActive()) timer_.start();
}

void SerialDrainClock::leave(QtSerialLink& link) {
  link.onClock_ = false;
  std::erase(links_, &link);
  for (std::vector<QtSerialLink*>* ticking : ticking_)
    std::replace(ticking->begin(), ticking->end(), &link, static_cast<QtSerialLink*>(nullptr));
  if (links_.empty()) timer_.stop();
}

void SerialDrainClock::tick() {
  // A handler's yield may run the next tick before this one has delivered
  // everything: each tick delivers the links of its own list.
  std::vector<QtSerialLink*> links = links_;
  ticking_.push_back(&links);
  // However the tick ends, a link left on the clock has a tick coming.
  struct Done {
    SerialDrainClock& clock;
    ~Done() {
      clock.ticking_.pop_back();
      if (!clock.links_.empty() && !clock.timer_.isActive()) clock.timer_.start();
    }
  } done{*this};
  // Every line first, so that the clock knows whether any still sends. A
  // link whose device went away leaves the clock as it is.
  bool sending = false;
  for (QtSerialLink* link : links) {
    sending = link->readLine() || sending;
    if (link->gone_) {
      link->onClock_ = false;
      std::erase(links_, link);
    }
  }
  if (!sending) {
    for (QtSerialLink* link : links_) link->listen();
    links_.clear();
  } else if (!links_.empty() && !timer_.isActive()) {
    // Already now: a handler's yield reads the lines on.
    timer_.start();
  }
  // Then each device that went away is let go and told of (its link hands
  // on what it read as it is told), before any handler of another link can
  // wait in a message box and hold it back; then the chunks, link by link.
  for (QtSerialLink*& link : links) {
    if (QtSerialLink* l = link) l->closeIfGone();
  }
  for (QtSerialLink*& link : links) {
    if (QtSerialLink* l = link) l->deliver({});
  }
}

// ---- QtSerialLink

QtSerialLink::QtSerialLink(SerialDrainClock& clock) : clock_(clock) {
  // QSerialPort reads one byte and then leaves the line alone until that
  // byte is taken: the first byte of a burst brings the link onto the drain
  // clock, and the rest of the burst wakes nobody.
  port_.setReadBufferSize(1);
  QObject::connect(&port_, &QSerialPort::readyRead, &port_, [this] { clock_.join(*this); });
  QObject::connect(&port_, &QSerialPort::errorOccurred, &port_,
                   [this](QSerialPort::SerialPortError e) { errorOccurred(e); });
}

QtSerialLink::~QtSerialLink() {
  clock_.leave(*this);
  QObject::disconnect(&port_, nullptr, nullptr, nullptr);
  if (port_.isOpen()) port_.close();
}

std::vector<int> QtSerialLink::AvailablePorts() const {
  return PortMap::fromEnvironment().availablePorts();
}

// The error text of a refused open names the port and the device behind it
// ("COM41 (/dev/ttyUSB8): No such file or directory"), so the user can tell
// which adapter is missing.
void QtSerialLink::openPort() {
  const PortMap map = PortMap::fromEnvironment();
  const std::string device = map.devicePath(wholePortNumber(PortNumber()));
  if (device.empty())
    throw SerialError(map.describePort(PortNumber()) + ": no device is assigned to this port");
  port_.setPortName(QString::fromLocal8Bit(device.data(), static_cast<qsizetype>(device.size())));
  port_.setBaudRate(BaudRate());
  port_.setDataBits(DataBits() == 7 ? QSerialPort::Data7 : QSerialPort::Data8);
  port_.setParity(parityOf(Parity()));
  port_.setStopBits(stopBitsOf(StopBits()));
  port_.setFlowControl(flowOf(FlowControl()));
  // The links only receive.
  if (!port_.open(QIODevice::ReadOnly)) {
    const std::string text = port_.errorString().toStdString();
    port_.clearError();
    throw SerialError(map.describePort(PortNumber()) + ": " + text);
  }
  parked_ = false;
  gone_ = false;
  // The drain clock reads the line without waiting. With at least one byte
  // to wait for, an empty line would block rather than read as no bytes, so
  // that no bytes mean a hung-up line: a device gone while nobody watched.
  termios tio{};
  const int fd = static_cast<int>(port_.handle());
  bool waits = ::tcgetattr(fd, &tio) == 0;
  if (waits) {
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    waits = ::tcsetattr(fd, TCSANOW, &tio) == 0;
  }
  if (!waits) {
    const std::string text = std::strerror(errno);
    port_.close();
    throw SerialError(map.describePort(PortNumber()) + ": " + text);
  }
  // A line that cannot raise DTR (a pseudo-terminal) still receives.
  if (FlowControl() == 2) port_.setDataTerminalReady(true);
}

void QtSerialLink::closePort() {
  clock_.leave(*this);
  parked_ = false;
  gone_ = false;
  if (port_.isOpen()) port_.close();
}

bool QtSerialLink::readLine() {
  if (!port_.isOpen()) return false;
  constexpr std::size_t kReadSize = std::size_t{64} * 1024;
  incoming_.resize(kReadSize);
  std::size_t size = 0;
  // The byte QSerialPort took is older than anything still on the line: it
  // comes first. It is copied, not taken: while QSerialPort holds it, it
  // reads nothing more (its read buffer holds one byte at most).
  if (!parked_) {
    const qint64 held = port_.bytesAvailable();
    if (held > 0) {
      size = static_cast<std::size_t>(std::max<qint64>(port_.peek(incoming_.data(), held), 0));
      parked_ = size > 0;
    }
  }
  // Then everything waiting on the line, straight from its non-blocking
  // descriptor.
  const int fd = static_cast<int>(port_.handle());
  for (;;) {
    if (incoming_.size() - size < kReadSize / 2) incoming_.resize(incoming_.size() + kReadSize);
    const std::size_t room = incoming_.size() - size;
    const ssize_t n = ::read(fd, incoming_.data() + size, room);
    if (n > 0) {
      size += static_cast<std::size_t>(n);
      // A terminal hands over everything it holds, up to the size asked
      // for: a short read leaves nothing behind.
      if (static_cast<std::size_t>(n) < room) break;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // An empty line would block; no bytes, or any other failure, mean the
    // device went away (a hung-up terminal, an adapter pulled out).
    gone_ = !(n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
    break;
  }
  receive(std::string_view(incoming_.data(), size));
  return size > 0;
}

void QtSerialLink::listen() {
  onClock_ = false;
  // Taking the byte it holds makes QSerialPort watch the line again.
  char taken = 0;
  if (parked_ && port_.isOpen()) port_.read(&taken, 1);
  parked_ = false;
}

void QtSerialLink::closeIfGone() {
  // A handler that closed or opened the port again meanwhile has a line of
  // its own.
  if (!gone_) return;
  gone_ = false;
  closedByDevice();
}

void QtSerialLink::errorOccurred(QSerialPort::SerialPortError error) {
  // A read failure on an open line (the adapter pulled out, the device gone)
  // closes the link without a message and tells the program, which opens it
  // again once the device is back; meanwhile its data age runs stale.
  if ((error == QSerialPort::ReadError || error == QSerialPort::ResourceError) && port_.isOpen())
    closedByDevice();
}

std::unique_ptr<SerialLink> QtSerialFactory::createLink() {
  return std::make_unique<QtSerialLink>(clock_);
}

}  // namespace platform::qt
