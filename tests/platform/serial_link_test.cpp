// A link whose device goes away while one of its chunks is being handled
// (the handler waits in a message box): the line is let go at once, so it can
// be opened again meanwhile, and every chunk that was complete before the
// device went is still handed on after the handler, in order, before any
// chunk of the line opened again.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/event_hold.h"
#include "platform/virtual_scheduler.h"
#include "support/test_platform.h"

namespace {

// A link on a fake line that logs its chunks and its close by the device in
// the order they come.
class DeviceGoneTest : public ::testing::Test {
 protected:
  DeviceGoneTest() {
    link.setEventHold(&scheduler.hold());
    link.OnRead = [this](const std::string& chunk) {
      log.push_back(chunk);
      if (onChunk) onChunk(chunk);
    };
    link.OnClosedByDevice = [this] { log.emplace_back("closed"); };
    link.setPortOpen(true);
  }

  platform::VirtualScheduler scheduler;
  testsupport::FakeSerialLink link;
  std::vector<std::string> log;
  std::function<void(const std::string&)> onChunk;
};

TEST_F(DeviceGoneTest, TheLineIsLetGoAtOnceAndItsChunksStillComeFirst) {
  struct Case {
    const char* what;
    // Runs inside the handler of the first chunk, after the device's last
    // bytes were taken in (an unfinished "D" among them) and it went.
    std::function<void()> meanwhile;
    // The log once the handler has returned, and once the events held (if
    // any) have come and a record has been sent on a line open again.
    std::vector<std::string> logAfterTheHandler;
    std::vector<std::string> log;
  };
  const std::vector<Case> cases = {
      {"nothing else happens",
       [] {},
       {"A\r", "closed", "B\r", "C\r"},
       {"A\r", "closed", "B\r", "C\r", "F\r"}},
      {"the link is opened again and its new device sends",
       [this] {
         link.setPortOpen(true);
         link.feed("E\r");
       },
       {"A\r", "closed", "B\r", "C\r", "E\r"},
       {"A\r", "closed", "B\r", "C\r", "E\r", "F\r"}},
      {"the new device goes too",
       [this] {
         link.setPortOpen(true);
         link.feed("E\rG");
         link.unplug();
       },
       {"A\r", "closed", "closed", "B\r", "C\r", "E\r"},
       {"A\r", "closed", "closed", "B\r", "C\r", "E\r", "F\r"}},
      {"events are held from then on for a while",
       [this] { scheduler.hold().begin(); },
       {"A\r", "closed"},
       {"A\r", "closed", "B\r", "C\r", "F\r"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    if (!link.PortOpen()) link.setPortOpen(true);
    std::vector<std::string> inTheHandler;
    onChunk = [&](const std::string& chunk) {
      if (chunk != "A\r") return;
      link.feed("B\rC\rD");
      link.unplug();
      // Let go at once, and said so, while the handler still waits.
      EXPECT_FALSE(link.PortOpen());
      EXPECT_EQ(log, (std::vector<std::string>{"A\r", "closed"}));
      c.meanwhile();
    };
    link.feed("A\r");
    onChunk = nullptr;
    EXPECT_EQ(log, c.logAfterTheHandler);
    if (scheduler.hold().active()) scheduler.hold().end();
    if (!link.PortOpen()) link.setPortOpen(true);
    link.feed("F\r");
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(link.bufferedBytes(), 0u);
  }
}

// The device's last chunks and its going come in one read: the link is let
// go and says so first, so nothing a handler of those chunks does (waiting
// in a message box) can hold back its retry; the chunks come right after.
TEST_F(DeviceGoneTest, ChunksReadWithTheDevicesGoingComeRightAfterItIsTold) {
  link.take("A\rB\rC");
  link.unplug();
  EXPECT_EQ(log, (std::vector<std::string>{"closed", "A\r", "B\r"}));
  EXPECT_FALSE(link.PortOpen());
  EXPECT_EQ(link.bufferedBytes(), 0u);
}

// Outside any handler, while events are held (the export runs): the line is
// let go at once, and its chunks, then its close, come when the hold ends.
TEST_F(DeviceGoneTest, WhileEventsAreHeldTheChunksThenTheCloseComeAtTheEndOfTheHold) {
  scheduler.hold().begin();
  link.feed("A\rB\rC");
  link.unplug();
  EXPECT_FALSE(link.PortOpen());
  EXPECT_TRUE(log.empty());
  scheduler.hold().end();
  EXPECT_EQ(log, (std::vector<std::string>{"A\r", "B\r", "closed"}));
  EXPECT_EQ(link.bufferedBytes(), 0u);
}

}  // namespace
