// A link whose device goes away while one of its chunks is being handled:
// every chunk that was complete before the device went is handed on first,
// then the link closes and says so, once. A line the handler opened again
// meanwhile stays open.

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

TEST_F(DeviceGoneTest, ChunksReadBeforeTheDeviceWentDuringAHandlersYieldComeBeforeTheClose) {
  struct Case {
    const char* what;
    // Runs inside the handler of the first chunk, after the device's last
    // bytes were taken in and it went.
    std::function<void()> meanwhile;
    // The log once the handler has returned, and at the end: a record sent
    // afterwards reaches only a line that is open.
    std::vector<std::string> logAfterTheHandler;
    std::vector<std::string> log;
  };
  const std::vector<std::string> closedAfterTheLastChunk{"A\r", "B\r", "C\r", "closed"};
  const std::vector<Case> cases = {
      {"nothing else happens", [] {}, closedAfterTheLastChunk, closedAfterTheLastChunk},
      {"events are held from then on for a while",
       [this] { scheduler.hold().begin(); },
       {"A\r"},
       closedAfterTheLastChunk},
      // The bytes of the line the program closed itself go with it.
      {"the handler closes the line and opens it again",
       [this] {
         link.setPortOpen(false);
         link.setPortOpen(true);
       },
       {"A\r"},
       {"A\r", "E\r"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    if (!link.PortOpen()) link.setPortOpen(true);
    onChunk = [&](const std::string& chunk) {
      if (chunk != "A\r") return;
      // The handler yields: the device's last bytes arrive, an unfinished
      // "D" among them, and then the device goes.
      link.feed("B\rC\rD");
      link.unplug();
      c.meanwhile();
    };
    link.feed("A\r");
    EXPECT_EQ(log, c.logAfterTheHandler);
    if (scheduler.hold().active()) scheduler.hold().end();
    onChunk = nullptr;
    link.feed("E\r");
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(link.bufferedBytes(), 0u);
  }
}

}  // namespace
