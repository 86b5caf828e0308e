// A playback file that is not a regular file: a FIFO, which no program
// writes, or a device. Choosing one is a failed load with a message naming
// it; nothing waits and nothing is loaded.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "recorder/recorder_fixture.h"
#include "support/faulty_files.h"

namespace recordertest {
namespace {

using PlaybackFileKinds = PlaybackTest;

TEST_F(PlaybackFileKinds, AFifoOrADeviceChosenIsALoadErrorNamingIt) {
  const std::string fifo = platform::joinPath(folder, "TBRC_EFIS_101908_14.DAT");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const std::string device = platform::joinPath(folder, "null.DAT");
  std::filesystem::create_symlink("/dev/null", device);
  for (const std::string& path : {fifo, device}) {
    for (const bool efis : {true, false}) {
      SCOPED_TRACE(path + (efis ? " for the EFIS" : " for the engine monitor"));
      platform.messages.shown.clear();
      platform.messages.expect(1);
      testsupport::withoutWaitingOn(path, [&] { efis ? chooseEFIS(path) : chooseEngine(path); });
      ASSERT_EQ(platform.messages.shown.size(), 1u);
      EXPECT_EQ(platform.messages.shown[0].text, "Path/File access error\r\n\r\nFilename > " + path);
      EXPECT_EQ((efis ? efisRecords() : engineRecords()).count(), 0);
    }
  }
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

}  // namespace
}  // namespace recordertest
