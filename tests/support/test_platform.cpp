/*
 * Gives tests a headless platform: a clock driven by the virtual scheduler, message boxes and file
 * dialogs answered from queues, a tray, serial links and a UI host that only record, plus
 * temporary folders and environment overrides. AppTest and HeadlessProgram put these together: the
 * environment is pointed at temporary folders, an event error sink is installed, and only then is
 * the App built on TestPlatform's services. Escaped handler failures are collected into a vector
 * and reported at TearDown unless taken first. The file helpers let tests write configurations,
 * lock files against writes and snapshot folder contents.
 */
#include "support/test_platform.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "config/config_file.h"
#include "platform/run_event.h"

namespace testsupport {

// ---- VirtualClock

VirtualClock::VirtualClock(platform::VirtualScheduler& scheduler, platform::DateTime start)
    : scheduler_(scheduler), base_(start), baseMs_(scheduler.nowMs()) {}

platform::DateTime VirtualClock::now() const {
  // Elapsed virtual milliseconds since baseMs_ are added to base_; for example, after setNow(t) at
  // virtual 5000 ms and an advance of 1500 ms, now() reads t plus 1.5 s.
  return platform::addMilliseconds(base_, scheduler_.nowMs() - baseMs_);
}

void VirtualClock::setNow(const platform::DateTime& t) {
  base_ = t;
  // Both are reset together, so later advances count from this instant and not from construction.
  baseMs_ = scheduler_.nowMs();
}

bool VirtualClock::setLocalTime(const platform::DateTime& local) {
  // now() is left unchanged; the test decides through acceptSet whether the program sees the set
  // succeed.
  setCalls.push_back(local);
  return acceptSet;
}

// ---- ScriptedMessageBoxes

void ScriptedMessageBoxes::expect(int count, int answer) {
  for (int i = 0; i < count; ++i) answers_.push_back(answer);
}

int ScriptedMessageBoxes::show(std::string_view text, int buttons, std::string_view title) {
  shown.push_back({std::string(text), buttons, std::string(title), waiting});
  // While not waiting, the box is answered as closed at once: no queued answer is used and
  // whileOpen does not run.
  if (!waiting) return platform::msg::closedAnswer(buttons);
  int answer = platform::msg::ResultOk;
  // Queued answers are used first in, first out; with none left the answer is OK, which fails the
  // test unless allowAnyBoxes is set.
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  } else if (!allowAnyBoxes) {
    ADD_FAILURE() << "unexpected message box: \"" << text << "\"";
  }
  // whileOpen may call stopWaiting(), which is why waiting is checked again below.
  if (whileOpen) whileOpen();
  // Ended by the way out while it was open.
  return waiting ? answer : platform::msg::closedAnswer(buttons);
}

// ---- ScriptedFileDialogs

std::optional<std::string> ScriptedFileDialogs::answer(const platform::FileDialogRequest& request) {
  requests.push_back(request);
  // A cancelled dialog is still recorded in requests, and the queued answers are kept for later.
  if (!waiting) return std::nullopt;
  if (answers.empty()) {
    ADD_FAILURE() << "unexpected file dialog: \"" << request.title << "\"";
    return std::nullopt;
  }
  auto a = answers.front();
  answers.pop_front();
  return a;
}

std::optional<std::string> ScriptedFileDialogs::openFile(const platform::FileDialogRequest& request) {
  return answer(request);
}

std::optional<std::string> ScriptedFileDialogs::saveFile(const platform::FileDialogRequest& request) {
  return answer(request);
}

// ---- FakeTray

void FakeTray::add(std::string_view toolTip, std::string_view iconFile) {
  ++adds;
  tip = toolTip;
  icon = iconFile;
  // The icon lands in the tray only when the tray reports itself available.
  inTrayFlag = availableFlag;
}

void FakeTray::remove() {
  ++removes;
  inTrayFlag = false;
}

// ---- FakeSerialLink

void FakeSerialLink::feed(std::string_view bytes) {
  if (open_) deliver(bytes);
}

void FakeSerialLink::take(std::string_view bytes) {
  if (open_) receive(bytes);
}

void FakeSerialLink::unplug() {
  closedByDevice();
}

void FakeSerialLink::openPort() {
  // The throw comes before open_ is set, so a failed open leaves the link closed and does not
  // count in opens.
  if (failOpen) throw platform::SerialError(failText);
  open_ = true;
  ++opens;
}

void FakeSerialLink::closePort() {
  // As with openPort, the throw leaves open_ and closes unchanged.
  if (failClose) throw platform::SerialError(failText);
  open_ = false;
  ++closes;
}

std::unique_ptr<platform::SerialLink> FakeSerialFactory::createLink() {
  auto link = std::make_unique<FakeSerialLink>();
  // The settings are copied when the link is made, so changing the factory afterwards affects only
  // links created later.
  link->ports = ports;
  link->failOpen = failOpen;
  // created holds plain pointers; the caller owns each link through the returned unique_ptr.
  created.push_back(link.get());
  return link;
}

// ---- TempDir

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "talbren-test-XXXXXX").string();
  // mkdtemp writes the unique name in place of the XXXXXX in tmpl's buffer.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot create a temporary folder");
  path_ = tmpl;
}

TempDir::~TempDir() {
  // Every filesystem call takes ec, so a failure leaves files behind instead of throwing from the
  // destructor.
  std::error_code ec;
  // Restore write permission on anything a test made read-only.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

// ---- AppTest

namespace {
void saveAndSet(std::vector<std::pair<std::string, std::optional<std::string>>>& saved, const char* name,
                const char* value) {
  const char* old = ::getenv(name);
  // The old value is saved before anything changes; an empty optional marks a variable that was
  // absent, so the destructor removes it.
  saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
  if (value)
    ::setenv(name, value, 1);
  else
    ::unsetenv(name);
}
}  // namespace

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
  if (const char* old = ::getenv(name)) old_ = old;
  if (value)
    ::setenv(name, value, 1);
  else
    ::unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
  if (old_)
    ::setenv(name_.c_str(), old_->c_str(), 1);
  else
    ::unsetenv(name_.c_str());
}

ProgramEnvironment::ProgramEnvironment(const std::string& programFolder, const std::string& home) {
  saveAndSet(saved_, "TALBREN_PROGRAM_DIR", programFolder.c_str());
  saveAndSet(saved_, "HOME", home.c_str());
  saveAndSet(saved_, "XDG_DATA_HOME", nullptr);
}

ProgramEnvironment::~ProgramEnvironment() {
  for (const auto& [name, value] : saved_) {
    if (value)
      ::setenv(name.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name.c_str());
  }
}

AppTest::AppTest() {
  // The sink is installed before the App is built, so failures while it is being constructed are
  // collected too.
  platform::setEventErrorSink([this](const char* what, const std::string& message) {
    escapes_.push_back(std::string(what) + ": " + message);
  });
  app = std::make_unique<App>(platform.services());
}

AppTest::~AppTest() {
  // The App goes first, so failures in its destructor still reach the sink before it is removed.
  app.reset();
  platform::setEventErrorSink(nullptr);
}

void AppTest::TearDown() {
  for (const auto& e : escapes_) ADD_FAILURE() << "failure escaped an event handler: " << e;
  escapes_.clear();
}

std::vector<std::string> AppTest::takeEscapes() {
  auto e = std::move(escapes_);
  // clear() puts the moved-from vector into a known empty state.
  escapes_.clear();
  return e;
}

// ---- HeadlessProgram

std::string configuration(const Elements& elements) {
  std::string text = readFile(std::string(TALBREN_TEST_DATA_DIR) + "/config/default.XML");
  EXPECT_FALSE(text.empty()) << "the golden default configuration is missing";
  for (const auto& [name, value] : elements) {
    const std::string open = "<" + name + ">";
    // Only the first <name> without attributes is matched, and everything up to the next "</" is
    // replaced; "<DIRECTORY>old</DIRECTORY>" with "/x" becomes "<DIRECTORY>/x</DIRECTORY>".
    const std::size_t at = text.find(open);
    if (at == std::string::npos) {
      ADD_FAILURE() << "no element " << name << " in the default configuration";
      continue;
    }
    const std::size_t from = at + open.size();
    const std::size_t to = text.find("</", from);
    text.replace(from, to - from, value);
  }
  return text;
}

HeadlessProgram::HeadlessProgram(const Elements& elements) {
  Elements all = elements;
  // It is added last, so even when a test gives DIRECTORY itself, this later replacement wins and
  // the recorder folder stays under the temporary home.
  all.emplace_back("DIRECTORY", recorderFolder());
  // The configuration is written before the App exists, so start() reads it from the program
  // folder.
  writeFile(programDir_.file(config::kConfigurationFileName), configuration(all));
  platform::setEventErrorSink([this](const char* what, const std::string& message) {
    escapes_.push_back(std::string(what) + ": " + message);
  });
  platform_ = std::make_unique<TestPlatform>();
  platform_->messages.allowAnyBoxes = true;
  app_ = std::make_unique<App>(platform_->services());
  app_->start();
  // The start-up timer opens the links.
  platform_->scheduler.advance(1600);
}

HeadlessProgram::~HeadlessProgram() {
  app_.reset();
  platform::setEventErrorSink(nullptr);
}

std::vector<std::string> HeadlessProgram::takeEscapes() {
  auto e = std::move(escapes_);
  escapes_.clear();
  return e;
}

// ---- ReadOnlyFile

ReadOnlyFile::ReadOnlyFile(std::string path) : path_(std::move(path)) {
  ::chmod(path_.c_str(), 0444);
  // Without root, mode 0444 is enough to refuse writes; root ignores it, so the immutable
  // attribute is also needed, and ok() depends on setting it.
  if (::geteuid() != 0) {
    ok_ = true;
    return;
  }
  immutable_ = setImmutable(true);
  ok_ = immutable_;
}

void ReadOnlyFile::release() {
  // The attribute is cleared first because Linux refuses chmod on an immutable file. The
  // destructor calls release again, which only repeats the chmod.
  if (immutable_) setImmutable(false);
  immutable_ = false;
  ::chmod(path_.c_str(), 0644);
  ok_ = false;
}

bool ReadOnlyFile::setImmutable(bool on) {
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  // The flags are read, changed and written back, so other attributes of the file are kept.
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return done;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing file and an unreadable file both come back empty, just like an empty file.
  if (!in) return {};
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void writeFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::map<std::string, std::string> folderTree(const std::string& path) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> tree;
  // The iterator does not follow directory links, and it throws when the folder cannot be read.
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(path)) {
    const std::string relative = e.path().lexically_relative(path).string();
    // The link test comes first because is_directory follows links, so a link to a folder would
    // otherwise be reported as "folder".
    if (e.is_symlink())
      tree[relative] = "link -> " + fs::read_symlink(e.path()).string();
    else if (e.is_directory())
      tree[relative] = "folder";
    else
      tree[relative] = "file: " + readFile(e.path().string());
  }
  return tree;
}

}  // namespace testsupport
