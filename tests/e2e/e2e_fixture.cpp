/*
 * Runs the real program and the device simulator as child processes in one temporary folder and
 * reads back what they leave there. Waits poll files: the simulator's status lines, the program's
 * loop-stats file and the record files, every 20 ms until a timeout. ProgramRun owns both Process
 * objects, and a Process still running at destruction is killed and reaped. Replica feeds the
 * simulator's pieces through a headless program's serial links and keeps a snapshot of the
 * device's fields after each read. walk then matches each record's block against those snapshots
 * in order. A typical run configures, starts the simulator, waits for "ready", starts the program,
 * then runs to the end.
 */
#include "e2e/e2e_fixture.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <thread>

#include "app/app.h"
#include "config/config_file.h"
#include "devices/devices.h"
#include "devices/serial_links.h"
#include "platform/number_format.h"
#include "screens/form4.h"
#include "screens/form5.h"
#include "shell/form1.h"

// The inherited environment, copied entry by entry into each child's environment.
extern char** environ;

namespace e2e {

namespace fs = std::filesystem;

// Polls `done` every 20 ms. Past the deadline it asks once more, so a condition met during the
// last sleep still counts as success.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto end = Clock::now() + timeout;
  while (!done()) {
    if (Clock::now() > end) return done();
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

// Splits on '\n' only, so a trailing newline adds no empty line and a '\r' stays at the end of its
// line.
std::vector<std::string> textLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// ---- Process

Process::Process(const std::string& path, const std::vector<std::string>& args, const Environment& settings,
                 const std::string& output) {
  std::vector<std::string> env;
  // An inherited entry is dropped only when its name matches a setting exactly. With the setting
  // HOME, "HOME=/root" is dropped but "HOMEPATH=x" is kept, because the character after "HOME" is
  // not '='.
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    for (const auto& [name, value] : settings)
      replaced =
          replaced || (entry.starts_with(name) && entry.size() > name.size() && entry[name.size()] == '=');
    if (!replaced) env.push_back(entry);
  }
  // The settings go after the inherited entries, in their given order; a name given twice in
  // `settings` appears twice.
  for (const auto& [name, value] : settings) {
    std::string entry = name;
    entry.append("=").append(value);
    env.push_back(std::move(entry));
  }
  // envp and argv point into env and argStore, which must stay alive until posix_spawn has
  // returned.
  std::vector<char*> envp;
  envp.reserve(env.size() + 1);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  std::vector<std::string> argStore{path};
  argStore.insert(argStore.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(argStore.size() + 1);
  for (auto& a : argStore) argv.push_back(a.data());
  argv.push_back(nullptr);

  // The child reads from /dev/null, and its standard output goes to `output`, truncated.
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Standard error becomes a copy of the new standard output, so both streams interleave in the
  // one file.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  // On failure pid_ is -1, so started() is false and signal, exitStatus and the destructor leave
  // the process alone.
  if (posix_spawn(&pid_, path.c_str(), &files, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&files);
}

Process::~Process() {
  // exitStatus reaps a child that has already ended. Only one still running gets SIGKILL, followed
  // by a blocking waitpid so that no zombie is left.
  if (pid_ > 0 && !exitStatus()) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

void Process::signal(int sig) const {
  // Once status_ holds a value the child has been reaped and its pid may belong to another
  // process, so no signal is sent.
  if (pid_ > 0 && !status_) kill(pid_, sig);
}

std::optional<int> Process::exitStatus() {
  // waitpid with WNOHANG returns 0 while the child runs. The status is cached because a reaped
  // child cannot be waited for again.
  if (!status_ && pid_ > 0) {
    int st = 0;
    if (waitpid(pid_, &st, WNOHANG) == pid_) status_ = st;
  }
  return status_;
}

std::optional<int> Process::stop(int sig, std::chrono::milliseconds timeout) {
  signal(sig);
  // The wait result is ignored; the final exitStatus() call decides, and it is empty when the
  // child outlived the timeout.
  waitFor([&] { return exitStatus().has_value(); }, timeout);
  return exitStatus();
}

// ---- Record lines

std::vector<Fields> recordsOf(const std::string& file, const Layout& layout) {
  std::vector<Fields> records;
  const std::vector<std::string> lines = recordLines(file);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Header lines and the Grand Rapids note carry no fields, so they are skipped before the width
    // check.
    if (lines[i].starts_with("COMPUTER TIME\t") || lines[i].starts_with("Grand Rapids Monitor")) continue;
    Fields f = fieldsOf(lines[i]);
    // A non-fatal check: a torn line fails the test but the walk over the file goes on. The
    // message shows at most 200 characters of the line.
    EXPECT_EQ(f.size(), layout.width()) << "line " << i << " is torn: " << lines[i].substr(0, 200);
    // Torn lines are dropped, so a record's index in the result can be smaller than its line
    // index.
    if (f.size() == layout.width()) records.push_back(std::move(f));
  }
  return records;
}

std::string efisCapture(const std::string& sent) {
  std::string out;
  // Each CR becomes CR CR LF and all other bytes pass through; for example "A\rB\r" becomes
  // "A\r\r\nB\r\r\n".
  for (char c : sent) out += c == '\r' ? std::string("\r\r\n") : std::string(1, c);
  return out;
}

// ---- Run

namespace {
// File names that sort by the date (and hour) in them: "TBRC_" mmddyy ".TXT"
// or <prefix> mmddyy "_" hh ".DAT" sort as yymmdd(hh).
std::string dateKey(const std::string& name, std::size_t at) {
  // The six date digits mmddyy start at `at`; the two hour digits are taken only when a '_'
  // follows the date.
  const std::string d = name.substr(at, 6);
  const std::string hour = name.size() >= at + 9 && name[at + 6] == '_' ? name.substr(at + 7, 2) : "";
  // Reorders the date as yy mm dd plus the hour. "TBRC_031524.TXT" with `at` 5 gives "240315", and
  // "TBRC_GPS_031524_07.DAT" with `at` 9 gives "24031507".
  return d.substr(4, 2) + d.substr(0, 2) + d.substr(2, 2) + hour;
}

std::string joinFiles(const std::string& folder, const std::string& prefix, const std::string& extension,
                      std::size_t nameLength) {
  std::vector<std::pair<std::string, std::string>> files;
  std::error_code ec;
  // With an error code, a missing or unreadable folder yields no entries, and so an empty result
  // rather than an exception.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    // The exact length together with the prefix and extension keeps names of any other shape out
    // of the join.
    if (name.size() == nameLength && name.starts_with(prefix) && name.ends_with(extension))
      files.emplace_back(dateKey(name, prefix.size()), entry.path().string());
  }
  // Pairs sort by date key first and by full path when keys tie.
  std::sort(files.begin(), files.end());
  std::string out;
  for (const auto& [key, path] : files) out += testsupport::readFile(path);
  return out;
}
}  // namespace

ProgramRun::ProgramRun() {
  // create_directory returns false for a folder that already exists, so each name is simply
  // ensured.
  for (const char* d : {"prog", "home", "xdg", "ports", "rec", "sent"}) fs::create_directory(path(d));
  // The folder given to the program as XDG_RUNTIME_DIR gets owner-only permissions.
  chmod(path("xdg").c_str(), 0700);
  const auto icon = fs::path(TALBREN_EXECUTABLE).parent_path() / "Recorder.ico";
  // The icon is copied only when it exists beside the executable.
  if (fs::exists(icon)) fs::copy_file(icon, path("prog/Recorder.ico"));
}

ProgramRun::~ProgramRun() {
  // The program is killed and reaped before the simulator, while the simulator's ports still
  // exist.
  program_.reset();
  simulator_.reset();
}

void ProgramRun::configure(const Elements& elements) {
  // DIRECTORY points the recorder at rec/ and comes first, so the caller's elements follow it.
  Elements all{{"DIRECTORY", recorderFolder()}};
  all.insert(all.end(), elements.begin(), elements.end());
  testsupport::writeFile(path("prog/") + std::string(config::kConfigurationFileName), configuration(all));
}

void ProgramRun::startSimulator(const std::vector<std::string>& devices, double duration) {
  std::vector<std::string> args{"--ports-dir", path("ports"), "--sent-dir",
                                path("sent"),  "--duration",  platform::numberText(duration),
                                "--hold",      "-1"};
  args.insert(args.end(), devices.begin(), devices.end());
  // Kept for expectCapturesHoldAllSent, which reads each device's kind and log name back from
  // these arguments.
  devices_ = devices;
  simulator_ = std::make_unique<Process>(TALBREN_DEVICESIM, args, Environment{}, path("simulator.txt"));
  // ASSERT_* only returns from this function; callers wrap it in ASSERT_NO_FATAL_FAILURE so that
  // the failure stops them too.
  ASSERT_TRUE(simulator_->started());
  ASSERT_TRUE(waitSimulator("ready", 30s)) << "the simulator did not start\n"
                                           << testsupport::readFile(path("simulator.txt"));
}

std::vector<std::string> ProgramRun::simulatorStatus() const {
  // Re-reads the whole status file on every call; there is no cached position.
  return textLines(testsupport::readFile(path("simulator.txt")));
}

std::vector<std::string> ProgramRun::simulatorPorts() const {
  // "port NAME COMn PATH"
  std::vector<std::string> ports;
  for (const std::string& line : simulatorStatus()) {
    std::istringstream in(line);
    std::string word, name, port, device;
    // Keeps the fourth word, the device path, of lines whose first word is "port". Lines with
    // fewer than four words fail the extraction and are skipped.
    if (in >> word >> name >> port >> device && word == "port") ports.push_back(device);
  }
  return ports;
}

bool ProgramRun::waitSimulator(const std::string& line, std::chrono::milliseconds timeout) const {
  return waitFor(
      [&] {
        const auto lines = simulatorStatus();
        // Matches whole lines exactly: "ready" does not match "ready 2".
        return std::find(lines.begin(), lines.end(), line) != lines.end();
      },
      timeout);
}

Sent ProgramRun::sent(const std::string& device) const {
  // A device's log name selects both of its files: the raw bytes and the event log.
  return testsupport::readSent(path("sent/" + device + ".bytes"), path("sent/" + device + ".log"));
}

std::size_t ProgramRun::efisSent() const {
  // Counts the EFIS log's events of kind "record", not its bytes.
  return sent("efis").pieces("record").size();
}

Environment ProgramRun::programEnvironment(const Environment& extra) const {
  Environment env{{"QT_QPA_PLATFORM", "offscreen"},
                  {"XDG_RUNTIME_DIR", path("xdg")},
                  {"HOME", path("home")},
                  // The user's data folder: data/<application name>.
                  {"XDG_DATA_HOME", path("data")},
                  {"TALBREN_PROGRAM_DIR", path("prog")},
                  {"TALBREN_PORTS_DIR", path("ports")},
                  {"TALBREN_SCREEN_LOG", path("screens.log")},
                  {"TALBREN_MESSAGE_LOG", path("messages.log")},
                  // The hook runs in every run, so a fault of its own shows.
                  {"TALBREN_LOOP_STATS", path("loop.txt")}};
  // A setting in `extra` replaces a default of the same name and is appended otherwise;
  // {"QT_QPA_PLATFORM", "xcb"} replaces "offscreen".
  for (const auto& setting : extra) {
    const auto same =
        std::find_if(env.begin(), env.end(), [&](const auto& e) { return e.first == setting.first; });
    if (same != env.end())
      same->second = setting.second;
    else
      env.push_back(setting);
  }
  return env;
}

void ProgramRun::startProgram(const Environment& extra) {
  // The program gets no arguments; everything reaches it through the environment and the
  // configuration in prog/.
  program_ = std::make_unique<Process>(TALBREN_EXECUTABLE, std::vector<std::string>{},
                                       programEnvironment(extra), path("output.txt"));
  ASSERT_TRUE(program_->started());
}

std::unique_ptr<Process> ProgramRun::startCopy(const std::string& output, const Environment& extra) const {
  // The copy is not tracked by the run, so stopProgram and programRunning never see it. Its
  // owner's Process destructor kills it.
  return std::make_unique<Process>(TALBREN_EXECUTABLE, std::vector<std::string>{}, programEnvironment(extra),
                                   path(output));
}

void ProgramRun::start(const Elements& elements, const std::vector<std::string>& devices, double duration,
                       const Environment& extra) {
  // The order matters. The configuration must exist before the program reads it, and the simulator
  // must report "ready" so its ports exist before the program opens them.
  configure(elements);
  ASSERT_NO_FATAL_FAILURE(startSimulator(devices, duration));
  ASSERT_NO_FATAL_FAILURE(startProgram(extra));
}

void ProgramRun::recordToTheEnd(const Elements& elements, const std::vector<std::string>& devices,
                                double duration) {
  // Uses the default environment, so the program runs offscreen.
  ASSERT_NO_FATAL_FAILURE(start(elements, devices, duration));
  ASSERT_NO_FATAL_FAILURE(runToTheEnd());
}

bool ProgramRun::programRunning() {
  // False when the program was never started and when it has ended, in which case the call also
  // reaps it.
  return program_ && !program_->exitStatus();
}

int ProgramRun::stopProgram() {
  // Needs a started program: program_ is dereferenced without a check.
  const auto status = program_->stop(SIGTERM, 30s);
  if (!status) {
    ADD_FAILURE() << "the program did not end on SIGTERM";
    return -1;
  }
  // A program killed by a signal, or one that never ends, returns -1 after the test has been
  // failed; otherwise the result is its exit code.
  if (!WIFEXITED(*status)) {
    ADD_FAILURE() << "the program ended by signal " << (WIFSIGNALED(*status) ? WTERMSIG(*status) : 0) << "\n"
                  << programOutput();
    return -1;
  }
  return WEXITSTATUS(*status);
}

void ProgramRun::signalProgram(int sig) {
  if (program_) program_->signal(sig);
}

std::optional<int> ProgramRun::waitProgramEnd(std::chrono::milliseconds timeout) {
  // Without a program there is nothing to wait for, so the result is empty at once.
  if (!program_) return std::nullopt;
  waitFor([&] { return program_->exitStatus().has_value(); }, timeout);
  return program_->exitStatus();
}

void ProgramRun::stopSimulator() {
  if (simulator_) simulator_->stop(SIGTERM, 30s);
}

std::string ProgramRun::programOutput() const {
  return testsupport::readFile(path("output.txt"));
}

std::string ProgramRun::messages() const {
  return testsupport::readFile(path("messages.log"));
}

namespace {
// TBRC_mmddyy.TXT
std::string recordFileIn(const std::string& folder) {
  // 15 characters: "TBRC_" (5), six date digits and ".TXT" (4).
  return joinFiles(folder, "TBRC_", ".TXT", 15);
}
// TBRC_<device>_mmddyy_hh.DAT
std::string captureIn(const std::string& folder, const std::string& device) {
  const std::string prefix = "TBRC_" + device + "_";
  // 13 characters after the prefix: six date digits, '_', two hour digits and ".DAT". For
  // "TBRC_EFIS_" that makes 23.
  return joinFiles(folder, prefix, ".DAT", prefix.size() + 13);
}
}  // namespace

std::string ProgramRun::recordFile() const {
  return recordFileIn(recorderFolder());
}

std::string ProgramRun::captureFile(const std::string& device) const {
  return captureIn(recorderFolder(), device);
}

std::string ProgramRun::rescuedRecordFile() const {
  return recordFileIn(rescueFolder());
}

std::string ProgramRun::rescuedCapture(const std::string& device) const {
  return captureIn(rescueFolder(), device);
}

void ProgramRun::expectCapturesHoldAllSent(const std::vector<std::string>& apart) const {
  for (const std::string& device : devices_) {
    // KIND:COMn[:key=value...], its logs named by the kind or by name=.
    const std::string kind = device.substr(0, device.find(':'));
    // For example "gps:COM42:name=left" gives the kind "gps" and the log name "left"; without
    // name= the log name is the kind.
    std::string name = kind;
    if (const std::size_t named = device.find(":name="); named != std::string::npos) {
      const std::size_t from = named + 6;
      // When no ':' follows, find returns npos and substr takes the rest of the argument.
      name = device.substr(from, device.find(':', from) - from);
    }
    if (std::find(apart.begin(), apart.end(), name) != apart.end()) continue;
    const std::string bytes = sent(name).bytes;
    // The capture file is chosen by kind, so every Dynon and Grand Rapids device is checked
    // against the one EMS file.
    if (kind == "efis")
      EXPECT_EQ(captureFile("EFIS"), efisCapture(bytes)) << "the capture of " << name;
    else if (kind == "gps")
      EXPECT_EQ(captureFile("GPS"), bytes) << "the capture of " << name;
    else if (kind == "dynon")
      EXPECT_EQ(captureFile("EMS"), bytes) << "the capture of " << name;
    else
      EXPECT_EQ(captureFile("EMS"), "") << "Grand Rapids frames are captured: " << name;
  }
}

// ---- A folder that takes no writes

namespace {
bool chattr(const char* change, const std::string& path) {
  // The path is single-quoted for the shell, and chattr's error output is discarded.
  const std::string command = std::string("chattr ") + change + " '" + path + "' 2>/dev/null";
  // Success means only that the command exited with status 0.
  return std::system(command.c_str()) == 0;
}
}  // namespace

void ReadOnlyFolder::lock() {
  // Covers the folder and its direct entries; subfolders' contents are not visited.
  std::vector<std::string> paths{folder_};
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) paths.push_back(entry.path());
  immutable_ = true;
  // All or nothing. Because of the short circuit, no further paths are tried after the first
  // failure.
  for (const std::string& p : paths) immutable_ = immutable_ && chattr("+i", p);
  if (immutable_) return;
  // A partial lock is undone before the fallback, so the folder can be renamed.
  for (const std::string& p : paths) chattr("-i", p);
  std::filesystem::rename(folder_, folder_ + ".aside");
  // A plain file at the folder's path makes every write into the folder fail.
  testsupport::writeFile(folder_, "not a folder");
  moved_ = true;
}

void ReadOnlyFolder::release() {
  if (immutable_) {
    // Each flag records which lock is in place, so release undoes only that one and a second call
    // does nothing.
    chattr("-i", folder_);
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) chattr("-i", entry.path());
    immutable_ = false;
  }
  if (moved_) {
    // The placeholder file has to go before the real folder can be renamed back over its path.
    std::filesystem::remove(folder_);
    std::filesystem::rename(folder_ + ".aside", folder_);
    moved_ = false;
  }
}

// ---- Opens of the ports

PortOpens::PortOpens(const std::vector<std::string>& devices) {
  // Non-blocking, so count's read returns -1 instead of waiting once the queue is empty.
  fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  // False if inotify could not be set up, if there are no devices, or if any watch fails. After a
  // failure the short circuit adds no further watches.
  watching_ = fd_ >= 0 && !devices.empty();
  for (const std::string& device : devices)
    watching_ = watching_ && ::inotify_add_watch(fd_, device.c_str(), IN_OPEN) >= 0;
}

PortOpens::~PortOpens() {
  if (fd_ >= 0) ::close(fd_);
}

std::size_t PortOpens::count() {
  // Each event is its header and a name of `len` bytes (none for a watched
  // file itself).
  char buffer[4096];
  for (;;) {
    // Without a descriptor the loop ends at once and the earlier total is returned.
    const ssize_t n = fd_ >= 0 ? ::read(fd_, buffer, sizeof buffer) : -1;
    if (n <= 0) break;
    for (std::size_t at = 0; at + sizeof(inotify_event) <= static_cast<std::size_t>(n);) {
      inotify_event event{};
      // Copied into a local so the header is read without relying on the buffer's alignment.
      std::memcpy(&event, buffer + at, sizeof event);
      if ((event.mask & IN_OPEN) != 0) ++opens_;
      // Steps over the header and the name that follows it, to the next event in the same read.
      at += sizeof event + event.len;
    }
  }
  return opens_;
}

// ---- Replica

namespace {

Fields captions(const std::vector<const platform::Label*>& labels) {
  // The caption of each label, in the order given; the list fixes the field order of the snapshot.
  Fields out;
  for (const platform::Label* l : labels) out.push_back(l->caption());
  return out;
}

}  // namespace

std::vector<Fields> Replica::run(platform::SerialLink& link, const std::vector<std::string>& pieces,
                                 const std::function<Fields()>& take) {
  std::vector<Fields> states;
  // Only the test link can be fed. Any other link, or a closed one, fails the test and returns no
  // states.
  auto* fake = dynamic_cast<testsupport::FakeSerialLink*>(&link);
  EXPECT_TRUE(fake && fake->PortOpen()) << "the replica's link is not open";
  if (!fake || !fake->PortOpen()) return states;
  // The program's handler is saved, wrapped for the duration of the feed and put back afterwards,
  // so later reads reach it unchanged.
  const auto handler = link.OnRead;
  link.OnRead = [&](const std::string& data) {
    handler(data);
    // One snapshot per OnRead call, taken after the program has handled the data; the count
    // follows the link's reads, not the number of pieces.
    states.push_back(take());
  };
  for (const std::string& p : pieces) fake->feed(p);
  link.OnRead = handler;
  return states;
}

std::vector<Fields> Replica::gps(const std::vector<std::string>& pieces) {
  shell::Form1& f = app().form1();
  App& a = app();
  // 9 captions, which with the link status make the 10 GPS fields of Layout.
  platform::SerialLink& link = *a.devices().links().MSPort1;
  // $GPVTG counted as arriving steadily: every magnetic track is shown.
  const auto handler = link.OnRead;
  // This wrapper becomes the handler that run saves. The age is cleared first, then the sentence
  // is decoded, and run's snapshot follows.
  link.OnRead = [&a, handler](const std::string& data) {
    a.SentenceDataAge[kGPVTG] = 0;
    handler(data);
  };
  std::vector<Fields> states = run(link, pieces, [&f] {
    return captions({&f.GPSTime, &f.GPSDataHeadingMag, &f.GPSDataHeading, &f.GPSDataAirspeed,
                     &f.GPSDataAltitude, &f.DataLatitude, &f.DataLongitude, &f.GPSFixMode, &f.GPSSatsUsed});
  });
  // Removes the age wrapper once run has put it back.
  link.OnRead = handler;
  return states;
}

std::vector<Fields> Replica::efis(const std::vector<std::string>& pieces) {
  App& a = app();
  // Built from App's values rather than labels: 12 fields, which with the link status make
  // Layout's 13 EFIS fields.
  return run(*a.devices().links().MSPort2, pieces, [&a] {
    using platform::formatNumber;
    // EFIS TIME is hhmm:ss.nn with nn the record's number within its second.
    return Fields{formatNumber(a.EFISHour, "00") + formatNumber(a.EFISMinute, "00") + ":" +
                      formatNumber(a.EFISSecond, "00") + "." + formatNumber(a.EFISSecondCount, "00"),
                  formatNumber(a.EFISPitch, "#0.0"),
                  formatNumber(a.EFISRoll, "#0.0"),
                  formatNumber(a.EFISHeading, "000"),
                  formatNumber(a.EFISAirspeed, "#0.0"),
                  formatNumber(a.EFISAltitude, "#0.0"),
                  formatNumber(a.EFISPressureAltitude, "#0.0"),
                  formatNumber(a.EFISTurnRate, "#0.0"),
                  formatNumber(a.EFISVerticalSpeed, "#0.0"),
                  formatNumber(a.EFISLateralG, "#0.0"),
                  formatNumber(a.EFISVerticalG, "#0.0"),
                  formatNumber(a.EFISAOA, "#0")};
  });
}

std::vector<Fields> Replica::dynon(const std::vector<std::string>& pieces) {
  screens::Form4& f = app().form4();
  return run(*app().devices().links().MSPort3, pieces, [&f] {
    // 28 captions, which with the link status make the 29 Dynon engine fields of Layout.
    return captions({&f.EMSTime,     &f.EMSRPM,       &f.EMSManPres,   &f.EMSOilTemp,
                     &f.EMSOilPres,  &f.EMSVoltage,   &f.EMSAmps,      &f.EMSEGT1,
                     &f.EMSEGT2,     &f.EMSEGT3,      &f.EMSEGT4,      &f.EMSEGT5,
                     &f.EMSEGT6,     &f.EMSCHT1,      &f.EMSCHT2,      &f.EMSCHT3,
                     &f.EMSCHT4,     &f.EMSCHT5,      &f.EMSCHT6,      &f.EMSFuelPressure,
                     &f.EMSFuelFlow, &f.EMSQuantity1, &f.EMSQuantity2, &f.EMSFuelRemaining,
                     &f.EMSGP1,      &f.EMSGP2,       &f.EMSGP3,       &f.EMSGPThermocouple});
  });
}

std::vector<Fields> Replica::grandRapids(const std::vector<std::string>& pieces, const std::string& header) {
  screens::Form5& f = app().form5();
  platform::SerialLink& link = *app().devices().links().MSPort3;
  // The delimiter is set before any piece is fed. 37 captions with the link status make the 38
  // Grand Rapids fields.
  link.setReadDelimiter(header);
  return run(link, pieces, [&f] {
    return captions({&f.HeaderType,
                     &f.GRTime,
                     &f.GRHourMeter,
                     &f.GROilTemp,
                     &f.GROilPres,
                     &f.GRCarbTemp,
                     &f.GRCoolantTemp,
                     &f.GRRPM1,
                     &f.GRRPM2,
                     &f.GRVoltage,
                     &f.GREGT1,
                     &f.GREGT2,
                     &f.GREGT3,
                     &f.GREGT4,
                     &f.GREGT5,
                     &f.GREGT6,
                     &f.GRCHT1,
                     &f.GRCHT2,
                     &f.GRCHT3,
                     &f.GRCHT4,
                     &f.GRCHT5,
                     &f.GRCHT6,
                     &f.GRFuelQuantity,
                     &f.GRFuelFlow,
                     &f.GRTimeRemaining,
                     &f.GRAirspeed,
                     &f.GRAltitude,
                     &f.GRROC,
                     &f.GRBaroSetting,
                     &f.GROAT,
                     &f.GRUnitTemperature,
                     &f.GRAux1,
                     &f.GRAux2,
                     &f.GRAux3,
                     &f.GRAux4,
                     &f.GRAux5,
                     &f.GRAux6});
  });
}

std::string Replica::captureFile(const std::string& device) {
  // Flushed first so lines still held in memory appear in the file.
  app().devices().links().flushCaptures();
  return captureIn(program_.recorderFolder(), device);
}

// ---- Matching records to states

Fields block(const Fields& record, std::size_t at, std::size_t count) {
  // A record too short for the block yields an empty list, which matches no non-empty state.
  if (record.size() < at + count) return {};
  return Fields(record.begin() + static_cast<std::ptrdiff_t>(at),
                record.begin() + static_cast<std::ptrdiff_t>(at + count));
}

namespace {
std::string show(const Fields& f) {
  std::string out;
  for (const std::string& s : f) out += "[" + s + "]";
  return out;
}
}  // namespace

Walk walk(const std::vector<Fields>& records, std::size_t at, std::size_t count,
          const std::vector<Fields>& allStates, const std::vector<std::size_t>& loose) {
  // Clears the loose positions in a copy. It is applied to the states and to every record block,
  // so those fields compare equal on both sides.
  auto strict = [&loose](Fields f) {
    for (std::size_t i : loose)
      if (i < f.size()) f[i].clear();
    return f;
  };
  std::vector<Fields> states;
  states.reserve(allStates.size());
  for (const Fields& s : allStates) states.push_back(strict(s));
  Walk w;
  // Skip the leading records that hold no sent value yet.
  std::size_t r = 0;
  std::size_t state = 0;
  for (; r < records.size(); ++r) {
    // at + 1 skips the block's link status. With at 2 and count 9, fields 3 to 11 are compared.
    const Fields values = strict(block(records[r], at + 1, count));
    // The first matching state from the start, so the earliest of several equal states is taken.
    const auto it = std::find(states.begin(), states.end(), values);
    if (it != states.end()) {
      state = static_cast<std::size_t>(it - states.begin());
      break;
    }
  }
  w.firstMatched = r;
  if (r == records.size()) {
    w.failure = "no record holds a value that was sent";
    return w;
  }
  // The first matched record is examined again here, so it also gets an entry in states and
  // latest.
  for (; r < records.size(); ++r) {
    const Fields values = strict(block(records[r], at + 1, count));
    // The search starts at the previous record's state, so a record may repeat its state or move
    // forward but never back.
    const auto it = std::find(states.begin() + static_cast<std::ptrdiff_t>(state), states.end(), values);
    if (it == states.end()) {
      w.failure =
          "record " + std::to_string(r) + " holds " + show(values) +
          ", which no state from the one of the record before it matches (that one: " + show(states[state]) +
          ")";
      return w;
    }
    state = static_cast<std::size_t>(it - states.begin());
    w.states.push_back(state);
    // With states [A, B, B, C], a record holding B matches state 1, and its latest is 2.
    std::size_t last = state;
    while (last + 1 < states.size() && states[last + 1] == states[state]) ++last;
    w.latest.push_back(last);
  }
  return w;
}

bool ProgramRun::waitForRecordLines(std::size_t lines) const {
  // Rereads and rejoins every record file about every 20 ms, for up to 60 s.
  return waitFor([&] { return recordLines(recordFile()).size() >= lines; }, 60s);
}

// A figure of the program's loop file, once the loop counts; -1 before.
std::int64_t ProgramRun::loopFigure(std::string_view name) const {
  // -1 when the file is missing, when started_ms never turned counting on, and when `name` never
  // appeared after it.
  std::int64_t figure = -1;
  bool counting = false;
  for (const std::string& line : textLines(testsupport::readFile(path("loop.txt")))) {
    std::istringstream in(line);
    std::string word;
    std::int64_t value = 0;
    in >> word >> value;
    // A started_ms line with a negative value turns counting off again. The figure already taken
    // is kept, but later lines no longer change it.
    if (word == "started_ms") counting = value >= 0;
    // The last matching line wins, since the file is read in full each time.
    if (word == name && counting) figure = value;
  }
  return figure;
}

std::int64_t ProgramRun::loopTicks() const {
  return loopFigure("ticks");
}

void ProgramRun::lockWhileStreaming(ReadOnlyFolder& folder, std::size_t efisRecords) {
  folder.lock();
  // Taken right after the lock, so only records sent while the folder is locked count towards
  // `efisRecords`.
  const std::size_t sentWhenLocked = efisSent();
  // A non-fatal check: the wait for the EFIS records goes on even when no message line appears.
  EXPECT_TRUE(waitFor([&] { return messages().find('\n') != std::string::npos; }, 60s))
      << "no message for the failed writes";
  ASSERT_TRUE(waitFor([&] { return efisSent() >= sentWhenLocked + efisRecords; }, 60s))
      << "the EFIS did not send " << efisRecords << " records while the folder was locked\n"
      << testsupport::readFile(path("simulator.txt"));
  // 25 more loop ticks after the records have arrived give the program passes of its loop in which
  // to take them.
  const std::int64_t ticks = loopTicks();
  ASSERT_TRUE(waitFor([&] { return loopTicks() >= ticks + 25; }, 60s)) << programOutput();
  ASSERT_TRUE(programRunning()) << programOutput();
}

void ProgramRun::runToTheEnd() {
  // Stops here when the simulator did not finish or the loop did not run on; the program and the
  // simulator are then left to the destructor.
  ASSERT_NO_FATAL_FAILURE(waitUntilEverythingSentIsTaken());
  EXPECT_EQ(stopProgram(), 0);
  stopSimulator();
}

void ProgramRun::waitUntilEverythingSentIsTaken() {
  ASSERT_TRUE(waitSimulator("done", 60s)) << "the simulator did not finish\n"
                                          << testsupport::readFile(path("simulator.txt"));
  // Everything sent is in the program's input by now. The program reads it
  // in its next pass of the event loop; once its loop has run on 600 ms past
  // this moment, its 250 ms record clock has ticked at least twice after
  // that. The wait is on the loop's own report of the clock, not on a count
  // of its ticks: on a starved machine each pass brings one tick of every
  // clock that is due, so a count of 20 ms ticks would let the 250 ms
  // clocks run on for seconds and age the links' data into staleness.
  const std::int64_t end =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
  // `end` and clock_ms are compared as milliseconds of the steady clock. The wait also ends when
  // the program stops, so the next check can report that with its output.
  ASSERT_TRUE(waitFor([&] { return loopFigure("clock_ms") >= end + 600 || !programRunning(); }, 60s))
      << "the program's event loop did not run on\n"
      << programOutput();
  // Fatal when the program ended during the wait rather than running on.
  ASSERT_TRUE(programRunning()) << programOutput();
}

}  // namespace e2e
