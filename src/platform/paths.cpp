/*
 * Maps setting paths, which may be Windows-style with a drive letter and backslashes, onto POSIX
 * paths, and joins and splits paths. It also finds the program, home and user data folders.
 * nativePath replaces a drive-letter prefix with the folder from homeFolder, and joinPath passes
 * its folder through nativePath before adding the name. Folder lookups try an environment variable
 * first, then system queries. programFolder and homeFolder end at a fixed fallback rather than
 * failing.
 */
#include "platform/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

// Only the first two characters are checked, so a bare "C:" or "C:x" counts as a drive-letter
// path.
bool isDriveLetter(std::string_view s) {
  return s.size() >= 2 && s[1] == ':' && ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z'));
}

void slashes(std::string& s) {
  std::replace(s.begin(), s.end(), '\\', '/');
}

}  // namespace

std::string nativePath(std::string_view settingPath) {
  if (isDriveLetter(settingPath)) {
    std::string rest(settingPath.substr(2));
    slashes(rest);
    std::string home = homeFolder();
    // "C:" and "C:\" both give the home folder itself. "C:\Data" gives home plus "/Data", with
    // home's trailing slashes dropped first so no double separator appears.
    if (rest.empty() || rest == "/") return home;
    if (rest.front() != '/') rest.insert(rest.begin(), '/');
    while (!home.empty() && home.back() == '/') home.pop_back();
    return home + rest;
  }
  std::string p(settingPath);
  slashes(p);
  return p;
}

std::string joinPath(std::string_view folder, std::string_view fileName) {
  std::string f = nativePath(folder);
  std::string name(fileName);
  slashes(name);
  if (f.empty()) return name;
  // The name's leading separators are stripped so it stays inside the folder: folder "a" and name
  // "\b" give "a/b". An empty folder returns the name unchanged.
  const std::size_t first = name.find_first_not_of('/');
  name.erase(0, first == std::string::npos ? name.size() : first);
  if (f.back() != '/') f.push_back('/');
  return f + name;
}

PathParts splitPath(std::string_view path) {
  PathParts parts;
  if (isDriveLetter(path)) parts.drive = std::string(path.substr(0, 2));
  // Both separators count here because the path is not normalised first.
  const std::size_t sep = path.find_last_of("/\\");
  if (sep == std::string_view::npos) {
    parts.name = std::string(path.substr(parts.drive.size()));
  } else {
    parts.folder = std::string(path.substr(0, sep));
    // The root keeps its separator: "/x" lies in "/", "C:\x" in "C:\".
    if (parts.folder.size() == parts.drive.size()) parts.folder = std::string(path.substr(0, sep + 1));
    parts.name = std::string(path.substr(sep + 1));
  }
  // The last point splits: "a.tar.gz" gives baseName "a.tar" and extension "gz", and ".profile"
  // gives an empty baseName.
  const std::size_t dot = parts.name.rfind('.');
  if (dot == std::string::npos) {
    parts.baseName = parts.name;
  } else {
    parts.baseName = parts.name.substr(0, dot);
    parts.extension = parts.name.substr(dot + 1);
  }
  return parts;
}

std::string programFolder() {
  if (const char* dir = std::getenv("TALBREN_PROGRAM_DIR"); dir != nullptr && *dir != '\0') return dir;
  std::error_code ec;
  // If the link cannot be read, the current working folder is used, and "." if that fails too.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return exe.parent_path().string();
  const auto cwd = std::filesystem::current_path(ec);
  return ec ? std::string(".") : cwd.string();
}

std::string homeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  passwd pw{};
  passwd* result = nullptr;
  // getpwuid_r stores the entry's strings in buf. A failed lookup or a missing or empty home entry
  // falls through to "/".
  char buf[4096];
  if (::getpwuid_r(::getuid(), &pw, buf, sizeof buf, &result) == 0 && result != nullptr &&
      result->pw_dir != nullptr && *result->pw_dir != '\0')
    return result->pw_dir;
  return "/";
}

std::string userDataFolder() {
  std::string base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    base = xdg;
  } else {
    base = homeFolder();
    while (!base.empty() && base.back() == '/') base.pop_back();
    base += "/.local/share";
  }
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + "/" + std::string(kApplicationName);
}

std::string parentFolder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace platform
