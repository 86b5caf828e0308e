// The real program under faults while it records: an adapter pulled out and
// its COM link coming back, garbage, over-long lines and a long run without
// delimiter on every port, a recorder folder that turns read-only, and named
// pipes under the names of its files. It never crashes, keeps recording what
// still arrives and loses no record it had written.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "config/config_file.h"
#include "e2e/e2e_fixture.h"

namespace {

using namespace e2e;

// The runs of a device's link status through the records, from its first
// "OK" on: {"OK", "BAD", "OK"} for a link that went and came back.
std::vector<std::string> statusRuns(const std::vector<Fields>& records, std::size_t at) {
  std::vector<std::string> runs;
  for (const Fields& r : records) {
    if (runs.empty() && r[at] != "OK") continue;
    if (runs.empty() || runs.back() != r[at]) runs.push_back(r[at]);
  }
  return runs;
}

// The EFIS adapter is pulled out 1 s into the stream and a new one is plugged
// in under the same port 3 s later, streaming on for 5 s: the program opens
// the link again by itself (it is tried every 2 s), so the records read OK
// again with the values the new adapter sent before the stream ends.
TEST(FaultsEndToEnd, UnpluggedEfisComesBackByItselfWhileTheOthersKeepRecording) {
  ProgramRun run;
  ASSERT_NO_FATAL_FAILURE(run.recordToTheEnd(
      kThreeDevices, {"efis:COM41:unplug@1:replug@4.3", "gps:COM42:rate=2", "dynon:COM43"}, 9.3));
  // An adapter going away or coming back shows no message.
  EXPECT_EQ(run.messages(), "");

  const Sent efis = run.sent("efis");
  const SentEvent* unplug = efis.first("unplug");
  const SentEvent* replug = efis.first("replug");
  ASSERT_TRUE(unplug && replug);
  ASSERT_GT(efis.bytes.size(), replug->offset) << "nothing was sent after the adapter came back";
  const std::string beforeUnplug = efis.bytes.substr(0, unplug->offset);
  const std::string afterReplug = efis.bytes.substr(replug->offset);
  std::vector<std::string> pieces;
  for (const SentEvent& e : efis.events)
    if (e.kind == "record" && e.offset + e.length <= unplug->offset)
      pieces.push_back(efis.bytes.substr(e.offset, e.length));

  // Everything sent before the adapter went was captured; after it, what
  // the new adapter sent from the moment the program had opened it again
  // (every byte to the end, its first line perhaps cut).
  const std::string capture = run.captureFile("EFIS");
  ASSERT_EQ(capture.substr(0, efisCapture(beforeUnplug).size()), efisCapture(beforeUnplug));
  std::string taken = capture.substr(efisCapture(beforeUnplug).size());
  for (std::size_t at; (at = taken.find("\r\r\n")) != std::string::npos;) taken.replace(at, 3, "\r");
  ASSERT_FALSE(taken.empty()) << "the link was not opened again";
  ASSERT_TRUE(afterReplug.ends_with(taken));
  pieces.push_back(taken);
  run.expectCapturesHoldAllSent({"efis"});
  const Sent gps = run.sent("gps");
  const Sent dynon = run.sent("dynon");

  const std::vector<Fields> records = recordsOf(run.recordFile(), kThreeBlocks);
  ASSERT_FALSE(records.empty());
  Replica replica(kThreeDevices);
  const std::vector<Fields> efisStates = replica.efis(pieces);
  const Walk e = walk(records, kThreeBlocks.efisAt(), 12, efisStates);
  ASSERT_EQ(e.failure, "");
  EXPECT_EQ(e.states.back(), efisStates.size() - 1);
  // OK while the first adapter sent, BAD once its values were stale, OK
  // again to the end, and then with the new adapter's values (each record
  // sent is one state, one carriage return).
  EXPECT_EQ(statusRuns(records, kThreeBlocks.efisAt()), (std::vector<std::string>{"OK", "BAD", "OK"}));
  const auto statesBefore =
      static_cast<std::size_t>(std::count(beforeUnplug.begin(), beforeUnplug.end(), '\r'));
  for (std::size_t r = records.size(); r-- > e.firstMatched && records[r][kThreeBlocks.efisAt()] == "OK";)
    ASSERT_GE(e.states[r - e.firstMatched], statesBefore) << "record " << r;

  // The other devices went on being recorded to the end, fresh.
  const std::vector<Fields> dynonStates = replica.dynon(dynon.allPieces());
  const Walk d = walk(records, kThreeBlocks.engineAt(), 28, dynonStates);
  ASSERT_EQ(d.failure, "");
  EXPECT_EQ(d.states.back(), dynonStates.size() - 1);
  EXPECT_EQ(statusRuns(records, kThreeBlocks.engineAt()), std::vector<std::string>{"OK"});
  const Walk g = walk(records, kThreeBlocks.gpsAt(), 9, replica.gps(gps.allPieces()), {1});
  ASSERT_EQ(g.failure, "");
  EXPECT_EQ(records.back()[kThreeBlocks.gpsAt()], "OK");
}

// The three adapters are pinned in the ports folder but not plugged in when
// the program starts: each port is refused with a message naming it and its
// device. RETURN on the settings screen then saves the configuration, which
// still names the three ports; the adapters plugged in afterwards are taken
// without a restart, and the records kept a block for each device all along.
TEST(FaultsEndToEnd, DevicesMissingAtStartUpStayConfiguredAndAreTakenWhenTheyAppear) {
  ProgramRun run;
  Elements elements = kThreeDevices;
  // A clock text no save writes, so the test sees that RETURN saved.
  elements.emplace_back("LOCALTIME", "unsaved");
  run.configure(elements);
  const std::vector<std::pair<std::string, std::string>> pinned{
      {"COM41", "efis"}, {"COM42", "gps"}, {"COM43", "ems"}};
  for (const auto& [port, adapter] : pinned)
    std::filesystem::create_symlink(run.path("adapters/" + adapter), run.path("ports/" + port));

  // RETURN is clicked once the start sequence has run.
  ASSERT_NO_FATAL_FAILURE(run.startProgram({{"TALBREN_START_CLICK", "Form2.Command1"}}));
  ASSERT_TRUE(waitFor([&] { return run.loopTicks() >= 0 || !run.programRunning(); }, 60s))
      << "the start sequence did not run\n"
      << run.programOutput();
  ASSERT_TRUE(run.programRunning()) << run.programOutput();
  const std::string messages = run.messages();
  for (const std::string& text : {"GPS PORT ERROR : COM42 (" + run.path("adapters/gps") + "): ",
                                  "EFISS PORT ERROR : COM41 (" + run.path("adapters/efis") + "): ",
                                  "EMS PORT ERROR : COM43 (" + run.path("adapters/ems") + "): "})
    EXPECT_NE(messages.find(text + "No such file or directory\n"), std::string::npos) << text << "\n"
                                                                                      << messages;

  const std::string saved =
      testsupport::readFile(run.path("prog/") + std::string(config::kConfigurationFileName));
  ASSERT_EQ(saved.find("<LOCALTIME>unsaved<"), std::string::npos) << "RETURN did not save";
  for (const char* element : {"<EFIS_PORT_NAME>COM41<", "<GPS_PORT_NAME>COM42<", "<EMS_PORT_NAME>COM43<"})
    EXPECT_NE(saved.find(element), std::string::npos) << element;

  // The adapters are plugged in.
  ASSERT_NO_FATAL_FAILURE(run.startSimulator({"efis:COM41", "gps:COM42:rate=2", "dynon:COM43"}, 4));
  ASSERT_NO_FATAL_FAILURE(run.runToTheEnd());
  // The three messages of the start and no other.
  EXPECT_EQ(run.messages(), messages);

  // Everything the adapters sent was taken, in every record's own block.
  run.expectCapturesHoldAllSent();
  const Sent efis = run.sent("efis");
  const Sent gps = run.sent("gps");
  const Sent dynon = run.sent("dynon");
  const std::vector<Fields> records = recordsOf(run.recordFile(), kThreeBlocks);
  ASSERT_FALSE(records.empty());
  for (std::size_t at : {kThreeBlocks.gpsAt(), kThreeBlocks.efisAt(), kThreeBlocks.engineAt()}) {
    EXPECT_EQ(records.front()[at], "BAD") << "field " << at;
    EXPECT_EQ(records.back()[at], "OK") << "field " << at;
  }
  Replica replica(kThreeDevices);
  const std::vector<Fields> efisStates = replica.efis(efis.allPieces());
  const Walk e = walk(records, kThreeBlocks.efisAt(), 12, efisStates);
  ASSERT_EQ(e.failure, "");
  EXPECT_EQ(e.states.back(), efisStates.size() - 1);
  const std::vector<Fields> dynonStates = replica.dynon(dynon.allPieces());
  const Walk d = walk(records, kThreeBlocks.engineAt(), 28, dynonStates);
  ASSERT_EQ(d.failure, "");
  EXPECT_EQ(d.states.back(), dynonStates.size() - 1);
  const Walk g = walk(records, kThreeBlocks.gpsAt(), 9, replica.gps(gps.allPieces()), {1});
  ASSERT_EQ(g.failure, "");
}

TEST(FaultsEndToEnd, GarbageOverlongLinesAndLongRunsOnEveryPortNeitherStopTheProgramNorSpoilItsRecords) {
  ProgramRun run;
  // Unpaced lines, so the long runs arrive at once.
  const std::string faults =
      ":baud=0:garbage@0.4=300:long@0.8=5000:burst@1.2=70000:truncated@1.6:garbage@2=2000";
  ASSERT_NO_FATAL_FAILURE(run.recordToTheEnd(
      kThreeDevices, {"efis:COM41" + faults, "gps:COM42:rate=4" + faults, "dynon:COM43" + faults}, 3));
  // Bad input records are not reported by message.
  EXPECT_EQ(run.messages(), "");

  const Sent efis = run.sent("efis");
  const Sent gps = run.sent("gps");
  const Sent dynon = run.sent("dynon");
  for (const Sent* s : {&efis, &gps, &dynon}) ASSERT_TRUE(s->first("burst") && s->first("garbage"));

  // The program took the same chunks as a replica fed the same bytes: the
  // same capture files and, record by record, the same values.
  Replica replica(kThreeDevices);
  const std::vector<Fields> efisStates = replica.efis(efis.allPieces());
  const std::vector<Fields> gpsStates = replica.gps(gps.allPieces());
  const std::vector<Fields> dynonStates = replica.dynon(dynon.allPieces());
  EXPECT_EQ(run.captureFile("EFIS"), replica.captureFile("EFIS"));
  EXPECT_EQ(run.captureFile("GPS"), replica.captureFile("GPS"));
  EXPECT_EQ(run.captureFile("EMS"), replica.captureFile("EMS"));

  const std::vector<Fields> records = recordsOf(run.recordFile(), kThreeBlocks);
  ASSERT_FALSE(records.empty());
  const Walk e = walk(records, kThreeBlocks.efisAt(), 12, efisStates);
  ASSERT_EQ(e.failure, "");
  EXPECT_EQ(e.states.back(), efisStates.size() - 1);
  const Walk g = walk(records, kThreeBlocks.gpsAt(), 9, gpsStates, {1});
  ASSERT_EQ(g.failure, "");
  EXPECT_EQ(g.latest.back(), gpsStates.size() - 1);
  const Walk d = walk(records, kThreeBlocks.engineAt(), 28, dynonStates);
  ASSERT_EQ(d.failure, "");
  EXPECT_EQ(d.states.back(), dynonStates.size() - 1);
  // Good records after the faults bring every link back to OK.
  for (std::size_t at : {kThreeBlocks.gpsAt(), kThreeBlocks.efisAt(), kThreeBlocks.engineAt()})
    EXPECT_EQ(records.back()[at], "OK") << "field " << at;
}

TEST(FaultsEndToEnd, GrandRapidsLinkDropsOversizedChunksAndDecodesEveryWholeFrameAfterGarbage) {
  ProgramRun run;
  const Elements elements{{"GPS_PORT_NAME", "COM52"},      {"EMS_PORT_NAME", "COM53"},
                          {"EMS_DYNON", "False"},          {"EMS_GRAND_RAPIDS", "True"},
                          {"SHOW_RECORD_BUTTON", "False"}, {"RECORD_UNITS_KNOTS", "True"}};
  // The frames start once the watchdog has chosen the FE FF FE header. A
  // frame body of 600 bytes and a run of 70000 bytes without a header are
  // chunks no frame buffer holds; a cut frame and garbage are decoded as
  // they come.
  ASSERT_NO_FATAL_FAILURE(run.recordToTheEnd(
      elements,
      {"gps:COM52:rate=4:delay=2.5",
       "gr4000:COM53:delay=2.5:baud=0:garbage@0.6=500:long@1=600:truncated@1.4:burst@1.8=70000"},
      3));
  EXPECT_EQ(run.messages(), "");

  const Sent gr = run.sent("gr4000");
  ASSERT_TRUE(gr.first("burst") && gr.first("long") && gr.first("truncated"));
  Replica replica(elements);
  const std::vector<Fields> frames = replica.grandRapids(gr.allPieces(), "\xFE\xFF\xFE");
  // Every header ends a chunk: one a frame sent, the garbage and the long
  // run none. The chunks that hold the garbage, the 600 bytes and the long
  // run are too long for a frame and leave the values as they were: had the
  // program decoded one, its records would hold values of no state.
  EXPECT_EQ(frames.size(), gr.allPieces().size() - 2);

  const Layout layout{true, false, 38};
  const std::vector<Fields> records = recordsOf(run.recordFile(), layout);
  ASSERT_FALSE(records.empty());
  const Walk w = walk(records, layout.engineAt(), 37, frames);
  ASSERT_EQ(w.failure, "");
  EXPECT_EQ(w.states.back(), frames.size() - 1);
  EXPECT_EQ(records.back()[layout.engineAt()], "OK");
  EXPECT_EQ(records.back()[layout.engineAt() + 1], "$FE  $FF  $FE");
}

// Named pipes (FIFOs) nobody reads stand under the day's record file name
// and this hour's EFIS capture file name while the program records: it never
// waits on them. Each writer names its FIFO in a message, the GPS and engine
// captures go on, and once the FIFOs are gone the program writes what it
// held, so every record and capture line sent is in its file once and in
// order; it ends on SIGTERM with status 0.
TEST(FaultsEndToEnd, FifosUnderTheRecordAndCaptureNamesNeverHoldTheProgram) {
  ProgramRun run;
  // The names come from the program's clock: those of this hour and of the
  // next, so an hour or a day that begins during the run meets a FIFO too.
  std::set<std::string> recordFifos;
  std::set<std::string> captureFifos;
  const std::time_t now = std::time(nullptr);
  for (const std::time_t t : {now, now + 3600}) {
    std::tm local{};
    ::localtime_r(&t, &local);
    char day[8];
    char hour[4];
    std::strftime(day, sizeof day, "%m%d%y", &local);
    std::strftime(hour, sizeof hour, "%H", &local);
    recordFifos.insert(run.path("rec/TBRC_") + day + ".TXT");
    captureFifos.insert(run.path("rec/TBRC_EFIS_") + day + "_" + hour + ".DAT");
  }
  // Gone again however the test ends: reading the files back would wait on them.
  struct Fifos {
    std::vector<std::string> paths;
    ~Fifos() { remove(); }
    void remove() const {
      for (const std::string& f : paths) std::filesystem::remove(f);
    }
  } fifos;
  for (const std::set<std::string>* names : {&recordFifos, &captureFifos})
    for (const std::string& f : *names) {
      ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0) << f;
      fifos.paths.push_back(f);
    }

  ASSERT_NO_FATAL_FAILURE(run.start(kThreeDevices, {"efis:COM41", "gps:COM42:rate=2", "dynon:COM43"}, 12));
  const auto named = [&](const std::set<std::string>& paths) {
    const std::string shown = run.messages();
    return std::any_of(paths.begin(), paths.end(), [&](const std::string& f) {
      return shown.find("Path/File access error\r\n\r\nFilename > " + f + "\n") != std::string::npos;
    });
  };
  ASSERT_TRUE(
      waitFor([&] { return (named(recordFifos) && named(captureFifos)) || !run.programRunning(); }, 60s))
      << "no message named the FIFOs\n"
      << run.messages() << run.programOutput();
  ASSERT_TRUE(run.programRunning()) << run.programOutput();
  // The other captures are written on meanwhile.
  const std::size_t gps = run.captureFile("GPS").size();
  const std::size_t engine = run.captureFile("EMS").size();
  ASSERT_TRUE(waitFor(
      [&] { return run.captureFile("GPS").size() > gps && run.captureFile("EMS").size() > engine; }, 60s))
      << "the GPS and engine captures stopped\n"
      << run.programOutput();

  // The FIFOs go: what was held reaches the files while the program runs.
  fifos.remove();
  ASSERT_TRUE(waitFor([&] { return !run.recordFile().empty(); }, 60s))
      << "the records held were not written\n"
      << run.programOutput();
  ASSERT_NO_FATAL_FAILURE(run.runToTheEnd());

  run.expectCapturesHoldAllSent();
  const std::vector<std::string> lines = recordLines(run.recordFile());
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(lines.front().starts_with("COMPUTER TIME\t")) << lines.front();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.starts_with("COMPUTER TIME\t"); }),
            1);
  // Every EFIS record sent is in the record file, in order.
  Replica replica(kThreeDevices);
  const std::vector<Fields> efisStates = replica.efis(run.sent("efis").allPieces());
  const Walk e = walk(recordsOf(run.recordFile(), kThreeBlocks), kThreeBlocks.efisAt(), 12, efisStates);
  ASSERT_EQ(e.failure, "");
  EXPECT_EQ(std::set<std::size_t>(e.states.begin(), e.states.end()).size(), efisStates.size());
}

// The folder turns read-only once records are in it, less than a second into
// the stream; it takes files again once the EFIS has sent 96 more records
// (1.5 s of its stream) and the program has taken them, or stays read-only
// until the program has ended.
class ReadOnlyRecorderFolder : public testing::TestWithParam<bool> {};

TEST_P(ReadOnlyRecorderFolder, ShowsTheMessageGoesOnAndLosesNoRecordWrittenBefore) {
  const bool comesBack = GetParam();
  ProgramRun run;
  ASSERT_NO_FATAL_FAILURE(run.start(kThreeDevices, {"efis:COM41", "gps:COM42:rate=2", "dynon:COM43"}, 5));
  ASSERT_TRUE(run.waitSimulator("stream efis", 30s)) << testsupport::readFile(run.path("simulator.txt"));
  // The header and records under it.
  ASSERT_TRUE(run.waitForRecordLines(2)) << "the program wrote no records\n" << run.programOutput();

  ReadOnlyFolder folder(run.recorderFolder());
  const std::string writtenBefore = run.recordFile();
  ASSERT_FALSE(writtenBefore.empty());
  // The program shows the failure and goes on.
  ASSERT_NO_FATAL_FAILURE(run.lockWhileStreaming(folder, 96));
  const std::string whileLocked = run.recordFile();
  if (comesBack) folder.release();

  // The shut-down's last writes fail too when the folder is still locked;
  // the program ends all the same.
  ASSERT_NO_FATAL_FAILURE(run.runToTheEnd());
  folder.release();

  // Nothing written before was lost or changed.
  const std::string after = run.recordFile();
  EXPECT_EQ(after.substr(0, writtenBefore.size()), writtenBefore);
  if (folder.immutable()) {
    EXPECT_EQ(whileLocked, writtenBefore);
    if (!comesBack) {
      EXPECT_EQ(after, writtenBefore);
    }
    EXPECT_NE(run.messages().find("Permission denied"), std::string::npos) << run.messages();
  }

  // Every record in the file holds EFIS values sent, in order. Once the
  // folder took files again, the recorder wrote what it had held: every
  // EFIS record is in the file.
  const Sent efis = run.sent("efis");
  Replica replica(kThreeDevices);
  const std::vector<Fields> efisStates = replica.efis(efis.allPieces());
  const std::vector<Fields> records = recordsOf(after, kThreeBlocks);
  const Walk e = walk(records, kThreeBlocks.efisAt(), 12, efisStates);
  ASSERT_EQ(e.failure, "");
  if (comesBack) {
    EXPECT_EQ(std::set<std::size_t>(e.states.begin(), e.states.end()).size(), efisStates.size());
  }
}

INSTANTIATE_TEST_SUITE_P(FaultsEndToEnd, ReadOnlyRecorderFolder, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& p) {
                           return std::string(p.param ? "TakesFilesAgain" : "StaysReadOnly");
                         });

}  // namespace
