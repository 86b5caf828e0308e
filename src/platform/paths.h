#pragma once
// Paths: the path rule of settings, joining and splitting paths, and the
// program's and the user's folders.

#include <string>
#include <string_view>

namespace platform {

// The path rule of settings: a Windows-style path keeps working. "C:\" (any
// drive letter) maps to the user's home folder and backslashes are
// separators; a POSIX path is used as it is. "C:\RAZERI VAREROZE" becomes
// "<home>/RAZERI VAREROZE".
std::string nativePath(std::string_view settingPath);
// Joins a folder (a setting, mapped by nativePath) and a typed file name with
// one separator; backslashes in the name are separators too. A name read from
// a folder is not a typed path: ListedFolder takes it as it is.
std::string joinPath(std::string_view folder, std::string_view fileName);

struct PathParts {
  std::string drive;      // "C:" style prefix, usually empty here
  std::string folder;     // parent folder
  std::string name;       // file name with extension
  std::string baseName;   // file name without extension
  std::string extension;  // without the point, as written
};
PathParts splitPath(std::string_view path);

// The program folder: TALBREN_PROGRAM_DIR when set, else the executable's folder.
std::string programFolder();
// The user's home folder (HOME), used for drive-letter paths.
std::string homeFolder();
// The program's name as the desktop knows it (the application name).
inline constexpr std::string_view kApplicationName = "Talbren Ruvove Zavi Zaredido";
// The user's data folder of the program, where the desktop keeps an
// application's own data, as the toolkit reckons it:
// "$XDG_DATA_HOME/<application name>", or "<home>/.local/share/<application
// name>" where XDG_DATA_HOME is not set. It may not exist yet.
std::string userDataFolder();
// The folder of a native path: "." for a bare name, "/" for an entry of the
// root.
std::string parentFolder(const std::string& path);

}  // namespace platform
