// Raw capture files: batches of 61 EFIS, 13 engine and 7 GPS lines appended
// to the hourly file of each device in the recorder folder, the missing
// folder, file errors (a FIFO under a file's name among them), the batch
// whose lines stop coming (written once the link is quiet, or when it
// closes) and the flush at shut-down.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "devices/devices.h"
#include "devices/serial_links.h"
#include "platform/paths.h"
#include "platform/rescue.h"
#include "settings/form2.h"
#include "shell/form1.h"
#include "support/faulty_files.h"
#include "support/test_platform.h"

namespace {

// One device's capture: its link, the lines of a full batch, the test lines'
// prefix and how a line ends in the file.
struct Device {
  const char* name;
  std::size_t link;
  int batch;
  std::string prefix;
  std::string end;
};

const Device kDevices[] = {
    {"EFIS", kEFIS, 61, "E", "\r\r\n"}, {"EMS", kEMS, 13, "M", "\r\n"}, {"GPS", kGPS, 7, "$G", "\r\n"}};

constexpr int kQuiet = devices::CaptureWriter::kQuietTime;

class CaptureTest : public testsupport::AppTest {
 protected:
  CaptureTest() {
    links().createPorts();
    // The recorder folder "C:\RAZERI VAREROZE" is <home>/RAZERI VAREROZE.
    folder = homeDir.path() + "/RAZERI VAREROZE";
    platform.clock.setNow({2008, 10, 19, 14, 25, 0, 0});
    form2().RecordFileRawEFIS.setValue(1);
    form2().RecordFileRawEMS.setValue(1);
    form2().RecordFileRawGPS.setValue(1);
  }
  devices::SerialLinks& links() { return app->devices().links(); }
  settings::Form2& form2() { return app->form2(); }
  std::string file(const std::string& name) const { return testsupport::readFile(folder + "/" + name); }
  bool exists(const std::string& name) const { return std::filesystem::exists(folder + "/" + name); }

  // EFIS records as received: each ends with a carriage return.
  void efis(int from, int to) {
    for (int i = from; i <= to; ++i) links().MSPort2_OnRead("E" + std::to_string(i) + "\r\n");
  }
  void ems(int from, int to) {
    for (int i = from; i <= to; ++i) links().MSPort3_OnRead("M" + std::to_string(i) + "\r\n");
  }
  void gps(int from, int to) {
    for (int i = from; i <= to; ++i) links().MSPort1_OnRead("$G" + std::to_string(i) + "\r\n");
  }
  static std::string lines(const std::string& prefix, int from, int to, const std::string& end) {
    std::string out;
    for (int i = from; i <= to; ++i) out.append(prefix).append(std::to_string(i)).append(end);
    return out;
  }

  // GPS lines of 1000 bytes, numbered, to reach the bound of held lines.
  static std::string longGps(int i) {
    std::string l = "$G" + std::to_string(i) + ",";
    l.resize(1000, 'x');
    return l;
  }
  // The GPS capture file holds the newest long lines up to `last`, whole and
  // in order; how many it holds.
  std::size_t newestLongGpsWritten(int last) {
    const std::string written = file("TBRC_GPS_101908_14.DAT");
    const std::size_t kept = written.size() / 1002;
    EXPECT_EQ(written.size(), kept * 1002);
    std::string expected;
    for (int i = last - static_cast<int>(kept) + 1; i <= last; ++i) expected += longGps(i) + "\r\n";
    EXPECT_EQ(written, expected);
    return kept;
  }
  // The box that tells of GPS lines dropped.
  std::string droppedGpsBox(std::size_t dropped) const {
    return std::to_string(dropped) + " lines of the GPS capture could not be written and were dropped" +
           "\r\n\r\nFilename > " + folder + "/TBRC_GPS_101908_14.DAT";
  }

  // The lines from..to of a device, received and as its file holds them.
  void send(const Device& d, int from, int to) {
    switch (d.link) {
      case kEFIS:
        return efis(from, to);
      case kEMS:
        return ems(from, to);
      default:
        return gps(from, to);
    }
  }
  static std::string lines(const Device& d, int from, int to) { return lines(d.prefix, from, to, d.end); }
  static std::string fileOf(const Device& d, const std::string& hour = "14") {
    return std::string("TBRC_") + d.name + "_101908_" + hour + ".DAT";
  }
  void advance(std::int64_t ms) { platform.scheduler.advance(ms); }

  std::string folder;
};

TEST_F(CaptureTest, Every61stEfisLineWritesTheBatchIntoTheHourlyFile) {
  std::filesystem::create_directories(folder);
  efis(1, 60);
  EXPECT_FALSE(exists("TBRC_EFIS_101908_14.DAT"));
  efis(61, 61);
  // An EFIS line keeps its record's CR, so every line ends CR CR LF.
  EXPECT_EQ(file("TBRC_EFIS_101908_14.DAT"), lines("E", 1, 61, "\r\r\n"));
  efis(62, 122);
  EXPECT_EQ(file("TBRC_EFIS_101908_14.DAT"), lines("E", 1, 122, "\r\r\n"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()),
            1);
}

TEST_F(CaptureTest, EngineAndGpsBatchesHold13And7Lines) {
  std::filesystem::create_directories(folder);
  ems(1, 12);
  gps(1, 6);
  EXPECT_FALSE(exists("TBRC_EMS_101908_14.DAT"));
  EXPECT_FALSE(exists("TBRC_GPS_101908_14.DAT"));
  ems(13, 13);
  gps(7, 7);
  EXPECT_EQ(file("TBRC_EMS_101908_14.DAT"), lines("M", 1, 13, "\r\n"));
  EXPECT_EQ(file("TBRC_GPS_101908_14.DAT"), lines("$G", 1, 7, "\r\n"));
}

TEST_F(CaptureTest, BatchGoesToTheFileOfTheHourItIsWritten) {
  std::filesystem::create_directories(folder);
  platform.clock.setNow({2008, 12, 31, 23, 59, 59, 0});
  gps(1, 6);
  platform.clock.setNow({2009, 1, 1, 0, 0, 5, 0});
  gps(7, 7);
  EXPECT_EQ(file("TBRC_GPS_010109_00.DAT"), lines("$G", 1, 7, "\r\n"));
  EXPECT_FALSE(exists("TBRC_GPS_123108_23.DAT"));
}

TEST_F(CaptureTest, OnlyLinesReceivedWhileCaptureIsOnAreWritten) {
  std::filesystem::create_directories(folder);
  form2().RecordFileRawGPS.setValue(0);
  gps(1, 3);
  form2().RecordFileRawGPS.setValue(1);
  gps(4, 6);
  // Lines pending when capture goes off are written with the next batch.
  form2().RecordFileRawGPS.setValue(0);
  gps(7, 9);
  form2().RecordFileRawGPS.setValue(2);  // greyed is not on
  gps(10, 10);
  form2().RecordFileRawGPS.setValue(1);
  gps(11, 14);
  EXPECT_EQ(file("TBRC_GPS_101908_14.DAT"), lines("$G", 4, 6, "\r\n") + lines("$G", 11, 14, "\r\n"));
}

TEST_F(CaptureTest, MissingRecorderFolderIsCreatedAndNothingIsLost) {
  ASSERT_FALSE(std::filesystem::exists(folder));
  gps(1, 7);
  EXPECT_EQ(file("TBRC_GPS_101908_14.DAT"), lines("$G", 1, 7, "\r\n"));
  EXPECT_EQ(platform.messages.beeps, 1);
  EXPECT_TRUE(platform.messages.shown.empty());
  gps(8, 14);
  EXPECT_EQ(file("TBRC_GPS_101908_14.DAT"), lines("$G", 1, 14, "\r\n"));
  EXPECT_EQ(platform.messages.beeps, 1);
}

TEST_F(CaptureTest, RecorderFolderIsTheMainWindowsFolderCaption) {
  const std::string other = homeDir.path() + "/flights/today";
  app->form1().RecorderFolderName.setCaption("C:\\flights\\today");
  ems(1, 13);
  EXPECT_EQ(testsupport::readFile(other + "/TBRC_EMS_101908_14.DAT"), lines("M", 1, 13, "\r\n"));
}

TEST_F(CaptureTest, FlushWritesTheHalfFullBatchesOnce) {
  std::filesystem::create_directories(folder);
  efis(1, 30);
  ems(1, 5);
  links().flushCaptures();
  EXPECT_EQ(file("TBRC_EFIS_101908_14.DAT"), lines("E", 1, 30, "\r\r\n"));
  EXPECT_EQ(file("TBRC_EMS_101908_14.DAT"), lines("M", 1, 5, "\r\n"));
  EXPECT_FALSE(exists("TBRC_GPS_101908_14.DAT"));
  links().flushCaptures();
  EXPECT_EQ(file("TBRC_EFIS_101908_14.DAT"), lines("E", 1, 30, "\r\r\n"));
  // The next batch starts afresh: 61 more lines to its write.
  efis(31, 90);
  EXPECT_EQ(file("TBRC_EFIS_101908_14.DAT"), lines("E", 1, 30, "\r\r\n"));
  efis(91, 91);
  EXPECT_EQ(file("TBRC_EFIS_101908_14.DAT"), lines("E", 1, 91, "\r\r\n"));
}

TEST_F(CaptureTest, FileErrorKeepsTheBatchForTheNextWriteWithABeepAndItsMessage) {
  struct Case {
    std::string what;
    std::function<void()> arrange;
    std::string message;
  };
  const std::string target = folder + "/TBRC_GPS_101908_14.DAT";
  const std::vector<Case> cases = {
      {"the file's name is taken by a folder", [&] { std::filesystem::create_directories(target); },
       "Path/File access error"},
      {"a folder name too long for the file system",
       [&] { app->form1().RecorderFolderName.setCaption(homeDir.path() + "/" + std::string(300, 'n')); },
       "Filename too long"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(folder);
    app->form1().RecorderFolderName.setCaption("C:\\RAZERI VAREROZE");
    c.arrange();
    platform.messages.shown.clear();
    platform.messages.beeps = 0;
    platform.messages.expect(1);
    gps(1, 7);
    ASSERT_EQ(platform.messages.shown.size(), 1u);
    EXPECT_EQ(platform.messages.shown[0].text,
              c.message + "\r\n\r\nFilename > " +
                  platform::joinPath(app->form1().RecorderFolderName.caption(), "TBRC_GPS_101908_14.DAT"));
    EXPECT_EQ(platform.messages.shown[0].buttons, platform::msg::OkOnly);
    EXPECT_EQ(platform.messages.shown[0].title, "");
    EXPECT_GE(platform.messages.beeps, 1);
    // The batch waits: the next write takes it first, then its own lines.
    std::filesystem::remove_all(folder);
    app->form1().RecorderFolderName.setCaption("C:\\RAZERI VAREROZE");
    std::filesystem::create_directories(folder);
    gps(8, 14);
    EXPECT_EQ(file("TBRC_GPS_101908_14.DAT"), lines("$G", 1, 14, "\r\n"));
  }
}

TEST_F(CaptureTest, RepeatedFailureWhileItsMessageIsOpenShowsNoSecondBox) {
  std::filesystem::create_directories(folder + "/TBRC_GPS_101908_14.DAT");
  platform.messages.expect(1);
  // Events keep running under the box: another full batch fails meanwhile.
  bool nested = false;
  platform.messages.whileOpen = [&] {
    if (nested) return;
    nested = true;
    gps(8, 14);
  };
  gps(1, 7);
  EXPECT_EQ(platform.messages.shown.size(), 1u);
  EXPECT_EQ(platform.messages.beeps, 2);
}

TEST_F(CaptureTest, FailuresThatGoOnShowOneBoxUntilABatchIsWrittenAgain) {
  const std::string blocked = folder + "/TBRC_GPS_101908_14.DAT";
  std::filesystem::create_directories(blocked);
  platform.messages.expect(1);
  gps(1, 21);  // three batches fail
  EXPECT_EQ(platform.messages.shown.size(), 1u);
  EXPECT_EQ(platform.messages.beeps, 3);
  std::filesystem::remove(blocked);
  gps(22, 28);  // written again
  std::filesystem::remove(folder + "/TBRC_GPS_101908_14.DAT");
  std::filesystem::create_directories(blocked);
  platform.messages.expect(1);
  gps(29, 35);  // a new failure is told again
  EXPECT_EQ(platform.messages.shown.size(), 2u);
}

// The disk fills in the middle of a batch and has room again later: every
// capture file holds every line once, in order, and no torn line.
TEST_F(CaptureTest, FailedWritesAreCutBackAndTheirLinesGoOutWithTheNextBatch) {
  const testsupport::WriteFault cases[] = {
      {"disk full part-way through a batch", 150, ENOSPC, 0, "Disk full"},
      {"short writes, then the disk full", 40, ENOSPC, 16, "Disk full"},
      {"I/O error", 0, EIO, 0, "Device I/o problem"},
  };
  for (const testsupport::WriteFault& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    platform.messages.shown.clear();
    efis(1, 61);
    ems(1, 13);
    gps(1, 7);
    {
      testsupport::FaultyFiles faults;
      faults.fill(c);
      platform.messages.expect(3);
      efis(62, 183);  // two batches
      ems(14, 39);
      gps(8, 21);
      ASSERT_EQ(platform.messages.shown.size(), 3u);
      // Each writer's box names its own file.
      const char* const names[] = {"TBRC_EFIS_101908_14.DAT", "TBRC_EMS_101908_14.DAT",
                                   "TBRC_GPS_101908_14.DAT"};
      for (int i = 0; i < 3; ++i)
        EXPECT_EQ(platform.messages.shown[i].text,
                  std::string(c.message) + "\r\n\r\nFilename > " + folder + "/" + names[i]);
      EXPECT_EQ(file("TBRC_EFIS_101908_14.DAT"), lines("E", 1, 61, "\r\r\n"));
      EXPECT_EQ(file("TBRC_EMS_101908_14.DAT"), lines("M", 1, 13, "\r\n"));
      EXPECT_EQ(file("TBRC_GPS_101908_14.DAT"), lines("$G", 1, 7, "\r\n"));
    }
    efis(184, 244);
    ems(40, 52);
    gps(22, 28);
    EXPECT_EQ(file("TBRC_EFIS_101908_14.DAT"), lines("E", 1, 244, "\r\r\n"));
    EXPECT_EQ(file("TBRC_EMS_101908_14.DAT"), lines("M", 1, 52, "\r\n"));
    EXPECT_EQ(file("TBRC_GPS_101908_14.DAT"), lines("$G", 1, 28, "\r\n"));
    EXPECT_EQ(platform.messages.shown.size(), 3u);
  }
}

// A link standing under this hour's capture file name, pointing out of the
// recorder folder (to a file there, or to none yet): no byte goes through
// it. The message names the file; the lines wait and go out once it is gone.
TEST_F(CaptureTest, LinkUnderTheCaptureFilesNameIsNeverWrittenThrough) {
  struct Case {
    const char* what;
    bool targetExists;
  };
  const Case cases[] = {{"to a file outside", true}, {"to no file yet", false}};
  std::filesystem::create_directories(folder);
  const std::string outside = homeDir.path() + "/outside.DAT";
  const std::string name = folder + "/TBRC_GPS_101908_14.DAT";
  int sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(outside);
    if (c.targetExists) testsupport::writeFile(outside, "theirs\r\n");
    std::filesystem::create_symlink(outside, name);
    platform.messages.shown.clear();
    platform.messages.expect(1);
    const int first = sent + 1;
    gps(sent + 1, sent + 14);  // two batches
    sent += 14;
    ASSERT_EQ(platform.messages.shown.size(), 1u);
    EXPECT_EQ(platform.messages.shown[0].text, "Path/File access error\r\n\r\nFilename > " + name);

    std::filesystem::remove(name);
    gps(sent + 1, sent + 7);
    sent += 7;
    EXPECT_EQ(file("TBRC_GPS_101908_14.DAT"), lines("$G", first, sent, "\r\n"));
    if (c.targetExists)
      EXPECT_EQ(testsupport::readFile(outside), "theirs\r\n");
    else
      EXPECT_FALSE(std::filesystem::exists(outside));
    std::filesystem::remove(name);
  }
  EXPECT_EQ(platform.messages.shown.size(), 1u);
}

// A FIFO nobody reads under this hour's EFIS capture file name: the batches
// fail at once, the message names the FIFO, and the lines wait while the
// other devices' captures go on; once the FIFO is gone the held lines go out
// with the next batch, in order and once.
TEST_F(CaptureTest, FifoUnderTheCaptureFilesNameFailsAtOnceAndTheLinesWait) {
  std::filesystem::create_directories(folder);
  const std::string name = folder + "/TBRC_EFIS_101908_14.DAT";
  ASSERT_EQ(::mkfifo(name.c_str(), 0644), 0);
  platform.messages.expect(1);
  testsupport::withoutWaitingOn(name, [&] {
    efis(1, 122);  // two batches
    gps(1, 7);
  });
  ASSERT_EQ(platform.messages.shown.size(), 1u);
  EXPECT_EQ(platform.messages.shown[0].text, "Path/File access error\r\n\r\nFilename > " + name);
  EXPECT_TRUE(std::filesystem::is_fifo(name));
  EXPECT_EQ(file("TBRC_GPS_101908_14.DAT"), lines("$G", 1, 7, "\r\n"));

  std::filesystem::remove(name);
  efis(123, 183);
  EXPECT_EQ(file("TBRC_EFIS_101908_14.DAT"), lines("E", 1, 183, "\r\r\n"));
  EXPECT_EQ(platform.messages.shown.size(), 1u);
}

// While writes keep failing a device holds at most 1 MiB; past it the oldest
// lines go, and one message says how many once the lines can be written again.
TEST_F(CaptureTest, HeldLinesAreBoundedAndTheDroppedOnesAreToldOnce) {
  std::filesystem::create_directories(folder);
  constexpr int kLines = 1400;
  {
    testsupport::FaultyFiles faults;
    faults.fill(0, EIO);
    platform.messages.expect(1);
    for (int i = 1; i <= kLines; ++i) links().MSPort1_OnRead(longGps(i) + "\r\n");
    ASSERT_EQ(platform.messages.shown.size(), 1u);
    EXPECT_EQ(platform.messages.shown[0].text,
              "Device I/o problem\r\n\r\nFilename > " + folder + "/TBRC_GPS_101908_14.DAT");
  }
  platform.messages.expect(1);
  for (int i = kLines + 1; i <= kLines + 7; ++i) links().MSPort1_OnRead(longGps(i) + "\r\n");

  // The file holds the newest lines, whole and in order, up to the last one.
  const std::size_t kept = newestLongGpsWritten(kLines + 7);
  constexpr std::size_t kBatch = 7;
  EXPECT_LE(kept * 1002, devices::CaptureWriter::kHeldLimit + kBatch * 1002);
  EXPECT_GT(kept * 1002, devices::CaptureWriter::kHeldLimit - kBatch * 1002);
  ASSERT_EQ(platform.messages.shown.size(), 2u);
  EXPECT_EQ(platform.messages.shown[1].text, droppedGpsBox(kLines + 7 - kept));
}

// On the way out, what cannot reach its file is kept in the rescue folder,
// and the lines dropped past the bound while writes failed are counted in
// the same place; no box is shown.
TEST_F(CaptureTest, AtTheEndHeldLinesAreRescuedAndDroppedOnesCounted) {
  std::filesystem::create_directories(folder);
  const auto line = [](int i) { return longGps(i) + "\r\n"; };
  constexpr int kLines = 1403;
  std::vector<std::string> told;
  {
    testsupport::FaultyFiles faults;
    faults.failIn = {folder + "/"};
    platform.messages.expect(1);
    for (int i = 1; i <= kLines; ++i) links().MSPort1_OnRead(line(i));
    links().flushCapturesAtEnd(told);
  }
  EXPECT_EQ(platform.messages.shown.size(), 1u);
  const std::string path = folder + "/TBRC_GPS_101908_14.DAT";
  const std::string rescued = testsupport::readFile(platform::rescueFolder() + "/TBRC_GPS_101908_14.DAT");
  const std::size_t kept = rescued.size() / 1002;
  ASSERT_GT(kept, 0u);
  std::string expected;
  for (int i = kLines - static_cast<int>(kept) + 1; i <= kLines; ++i) expected += line(i);
  EXPECT_EQ(rescued, expected);
  EXPECT_FALSE(exists("TBRC_GPS_101908_14.DAT"));
  const std::vector<std::string> lines{
      std::to_string(kept) + " lines of the GPS capture could not be written to " + path +
          " (Device I/o problem); they are in " + platform::rescueFolder() + "/TBRC_GPS_101908_14.DAT",
      std::to_string(kLines - kept) + " lines of the GPS capture could not be written to " + path +
          " and were dropped while writes failed"};
  EXPECT_EQ(told, lines);

  // Nothing is held any more: a second end writes and tells nothing.
  told.clear();
  links().flushCapturesAtEnd(told);
  EXPECT_TRUE(told.empty());
}

// Before start-up has applied the configured folder nothing is written; the
// batches wait and go to the folder once it is in place.
TEST_F(CaptureTest, NothingIsWrittenBeforeTheRecorderFolderIsApplied) {
  app->RecorderFolderPending = true;
  gps(1, 14);
  links().flushCaptures();
  EXPECT_FALSE(std::filesystem::exists(folder));
  const std::string configured = homeDir.path() + "/configured";
  app->form1().RecorderFolderName.setCaption(configured);
  app->RecorderFolderPending = false;
  gps(15, 21);
  EXPECT_EQ(testsupport::readFile(configured + "/TBRC_GPS_101908_14.DAT"), lines("$G", 1, 21, "\r\n"));
  EXPECT_FALSE(std::filesystem::exists(folder));
}

// A program ending before start-up put its folder in place writes nothing
// there either: what it held is in the rescue folder.
TEST_F(CaptureTest, EndingBeforeTheRecorderFolderIsAppliedRescuesTheLines) {
  app->RecorderFolderPending = true;
  gps(1, 9);
  std::vector<std::string> told;
  links().flushCapturesAtEnd(told);
  EXPECT_FALSE(std::filesystem::exists(folder));
  EXPECT_EQ(testsupport::readFile(platform::rescueFolder() + "/TBRC_GPS_101908_14.DAT"),
            lines("$G", 1, 9, "\r\n"));
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], "9 lines of the GPS capture could not be written to " + folder +
                         "/TBRC_GPS_101908_14.DAT (the recorder folder was not in place yet); they are in " +
                         platform::rescueFolder() + "/TBRC_GPS_101908_14.DAT");
}

TEST_F(CaptureTest, GrandRapidsFramesAreNeverCaptured) {
  std::filesystem::create_directories(folder);
  form2().EMSGRANDRAPIDS.setValue(true);
  for (int i = 0; i < 13; ++i) links().MSPort3_OnRead("\x01\x02\xFE\xFE\xFE");
  links().flushCaptures();
  EXPECT_FALSE(exists("TBRC_EMS_101908_14.DAT"));
}

// ---- A batch whose lines stop coming

// The device falls quiet with its adapter still in: the batch in progress is
// written once no line has come for the quiet time, counted from its last
// line. Lines that come after it begin a batch of their own; nothing is
// written twice.
TEST_F(CaptureTest, BatchIsWrittenOnceNoLineHasComeForTheQuietTime) {
  std::filesystem::create_directories(folder);
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    send(d, 1, 2);
    advance(1500);
    send(d, 3, 3);
    advance(kQuiet - 1);
    EXPECT_FALSE(exists(fileOf(d)));
    advance(1);
    EXPECT_EQ(file(fileOf(d)), lines(d, 1, 3));
    // A full batch is written when its last line comes, as ever.
    send(d, 4, 3 + d.batch - 1);
    EXPECT_EQ(file(fileOf(d)), lines(d, 1, 3));
    send(d, 3 + d.batch, 3 + d.batch);
    EXPECT_EQ(file(fileOf(d)), lines(d, 1, 3 + d.batch));
    advance(std::int64_t{5} * kQuiet);
    EXPECT_EQ(file(fileOf(d)), lines(d, 1, 3 + d.batch));
    // Quiet again after a single line.
    send(d, 4 + d.batch, 4 + d.batch);
    advance(kQuiet);
    EXPECT_EQ(file(fileOf(d)), lines(d, 1, 4 + d.batch));
  }
  EXPECT_TRUE(platform.messages.shown.empty());
}

// Lines that keep coming, however slowly, fill their batch as they always
// did: a batch is written when it is full and not before.
TEST_F(CaptureTest, LinesComingLessThanTheQuietTimeApartFillTheirBatch) {
  std::filesystem::create_directories(folder);
  for (const Device& d : kDevices) {
    int sent = 0;
    for (const int gap : {1000, 1900, kQuiet - 1}) {
      SCOPED_TRACE(std::string(d.name) + ", a line every " + std::to_string(gap) + " ms");
      const std::string before = file(fileOf(d));
      for (int i = 1; i < d.batch; ++i) {
        send(d, sent + i, sent + i);
        advance(gap);
      }
      EXPECT_EQ(file(fileOf(d)), before);
      send(d, sent + d.batch, sent + d.batch);
      sent += d.batch;
      EXPECT_EQ(file(fileOf(d)), lines(d, 1, sent));
    }
  }
}

// A link that closes writes its batch in progress at once: the adapter
// pulled out, another port or none accepted, the same port accepted again.
TEST_F(CaptureTest, LinkThatClosesWritesItsBatchAtOnce) {
  struct Close {
    const char* what;
    const char* port;  // accepted on the settings screen; none: unplugged
  };
  const Close closes[] = {
      {"the adapter pulled out", nullptr},
      {"another port accepted", "COM4"},
      {"NONE accepted", "NONE"},
      {"the same port accepted again", "COM3"},
  };
  std::filesystem::create_directories(folder);
  for (const Device& d : kDevices) {
    platform::ComboBox& portList = d.link == kEFIS  ? form2().EFIS_CommPort
                                   : d.link == kEMS ? form2().EMS_CommPort
                                                    : form2().GPS_CommPort;
    platform::CommandButton& accept = d.link == kEFIS  ? form2().EFIS_PortOK
                                      : d.link == kEMS ? form2().EMS_PortOK
                                                       : form2().GPS_PortOK;
    auto& link = dynamic_cast<testsupport::FakeSerialLink&>(*(d.link == kEFIS  ? links().MSPort2
                                                              : d.link == kEMS ? links().MSPort3
                                                                               : links().MSPort1));
    int sent = 0;
    for (const Close& c : closes) {
      SCOPED_TRACE(std::string(d.name) + ": " + c.what);
      portList.setText("COM3");
      accept.click();
      ASSERT_TRUE(link.PortOpen());
      for (int i = sent + 1; i <= sent + 3; ++i) link.feed(d.prefix + std::to_string(i) + "\r");
      sent += 3;
      EXPECT_EQ(file(fileOf(d)), lines(d, 1, sent - 3));
      if (c.port) {
        portList.setText(c.port);
        accept.click();
      } else {
        link.unplug();
      }
      EXPECT_EQ(file(fileOf(d)), lines(d, 1, sent));
      // Written once: the quiet time finds nothing left.
      advance(kQuiet);
      EXPECT_EQ(file(fileOf(d)), lines(d, 1, sent));
    }
  }
  EXPECT_TRUE(platform.messages.shown.empty());
}

// The hour is that of the write: a batch begun a second before the hour
// and written at the end of its quiet time goes to the new hour's file.
TEST_F(CaptureTest, QuietBatchGoesToTheFileOfTheHourOfItsWrite) {
  std::filesystem::create_directories(folder);
  platform.clock.setNow({2008, 10, 19, 14, 59, 59, 0});
  gps(1, 3);
  advance(kQuiet);
  EXPECT_EQ(file("TBRC_GPS_101908_15.DAT"), lines("$G", 1, 3, "\r\n"));
  EXPECT_FALSE(exists("TBRC_GPS_101908_14.DAT"));
}

// A quiet-time write that fails is told once, as a failed batch is, and
// holds its lines: they go out, once and in order, with the next write that
// succeeds.
TEST_F(CaptureTest, QuietWriteThatFailsHoldsItsLinesForTheNextWrite) {
  const std::string blocked = folder + "/TBRC_GPS_101908_14.DAT";
  std::filesystem::create_directories(blocked);
  platform.messages.expect(1);
  // The device comes back while the box is open: a full batch fails too,
  // without a second box.
  bool nested = false;
  platform.messages.whileOpen = [&] {
    if (nested) return;
    nested = true;
    gps(4, 10);
  };
  gps(1, 3);
  advance(kQuiet);
  ASSERT_EQ(platform.messages.shown.size(), 1u);
  EXPECT_EQ(platform.messages.shown[0].text, "Path/File access error\r\n\r\nFilename > " + blocked);
  EXPECT_EQ(platform.messages.beeps, 2);
  // Failing again once the box is closed: no box while the failures go on.
  gps(11, 12);
  advance(kQuiet);
  EXPECT_EQ(platform.messages.shown.size(), 1u);
  EXPECT_EQ(platform.messages.beeps, 3);

  std::filesystem::remove(blocked);
  gps(13, 13);
  advance(kQuiet);
  EXPECT_EQ(file("TBRC_GPS_101908_14.DAT"), lines("$G", 1, 13, "\r\n"));
  gps(14, 20);
  EXPECT_EQ(file("TBRC_GPS_101908_14.DAT"), lines("$G", 1, 20, "\r\n"));
  EXPECT_EQ(platform.messages.shown.size(), 1u);
}

// Quiet-time writes that keep failing hold at most the bound; past it the
// oldest lines go, and one message counts them once a write succeeds.
TEST_F(CaptureTest, QuietWritesThatKeepFailingHoldTheBoundAndCountWhatWasDropped) {
  std::filesystem::create_directories(folder);
  constexpr int kLines = 1400;
  {
    testsupport::FaultyFiles faults;
    faults.fill(0, EIO);
    platform.messages.expect(1);
    // Three lines, then the device is quiet, over and over.
    for (int i = 1; i <= kLines; ++i) {
      links().MSPort1_OnRead(longGps(i) + "\r\n");
      if (i % 3 == 0) advance(kQuiet);
    }
    advance(kQuiet);
    ASSERT_EQ(platform.messages.shown.size(), 1u);
  }
  platform.messages.expect(1);
  links().MSPort1_OnRead(longGps(kLines + 1) + "\r\n");
  advance(kQuiet);

  const std::size_t kept = newestLongGpsWritten(kLines + 1);
  EXPECT_LE(kept * 1002, devices::CaptureWriter::kHeldLimit + 1002);
  ASSERT_EQ(platform.messages.shown.size(), 2u);
  EXPECT_EQ(platform.messages.shown[1].text, droppedGpsBox(kLines + 1 - kept));
}

// The last write of the program stops the quiet timers: nothing of a
// capture ticks after it.
TEST_F(CaptureTest, NothingTicksAfterTheLastWrite) {
  std::filesystem::create_directories(folder);
  const auto captureTimers = [this] {
    std::vector<std::string> names;
    for (const std::string& name : platform.scheduler.activeTimers())
      if (name.ends_with(" capture")) names.push_back(name);
    return names;
  };
  efis(1, 3);
  ems(1, 2);
  gps(1, 1);
  EXPECT_EQ(captureTimers(), (std::vector<std::string>{"EFIS capture", "EMS capture", "GPS capture"}));
  std::vector<std::string> told;
  links().flushCapturesAtEnd(told);
  EXPECT_TRUE(told.empty());
  EXPECT_TRUE(captureTimers().empty());
  EXPECT_EQ(file("TBRC_EFIS_101908_14.DAT"), lines("E", 1, 3, "\r\r\n"));
  EXPECT_EQ(file("TBRC_EMS_101908_14.DAT"), lines("M", 1, 2, "\r\n"));
  EXPECT_EQ(file("TBRC_GPS_101908_14.DAT"), lines("$G", 1, 1, "\r\n"));
}

}  // namespace
