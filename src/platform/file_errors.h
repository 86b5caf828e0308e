#pragma once
// The one mapping from operating-system errors to the program's file error
// numbers, their texts and the messages that name a file, and the error a
// failed file operation throws.

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/vb.h"

namespace platform {

// File error numbers of the run-time.
namespace fileerr {
inline constexpr int BadFileNameOrNumber = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int BadFileMode = 54;
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int DeviceIO = 57;
inline constexpr int FileAlreadyExists = 58;
inline constexpr int BadRecordLength = 59;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEnd = 62;
inline constexpr int BadRecordNumber = 63;
inline constexpr int BadFileName = 64;
inline constexpr int TooManyFiles = 67;
inline constexpr int DeviceUnavailable = 68;
inline constexpr int PermissionDenied = 70;
inline constexpr int DiskNotReady = 71;
inline constexpr int DiskMediaError = 72;
inline constexpr int RenameAcrossDrives = 74;
inline constexpr int PathFileAccess = 75;
inline constexpr int PathNotFound = 76;
// The program's own number, outside the run-time's: a name longer than the
// file system takes, which the run-time told as 64 "Bad Filename".
inline constexpr int NameTooLong = 1064;
}  // namespace fileerr

// The shared table of file-error texts: 52 "Bad Filename or Number" ... 76 "Path
// not found", and 1064 "Filename too long"; empty for a number outside the
// table. Each operation adds its own line breaks and headings around it.
std::string_view fileErrorText(int number);

// The message of a failed file operation: the shared text for the numbers of
// the table (52 and 53 on a line of their own), otherwise the operation's
// heading followed by the number.
std::string fileErrorMessage(int number, std::string_view heading);
// The same followed by the file it concerns: two CR LFs, "Filename > " and
// the path, so the user knows which file or folder to look at.
std::string fileErrorMessage(int number, std::string_view heading, std::string_view path);
// Any message about a file: the text, two CR LFs, "Filename > " and the path.
std::string namingFile(std::string_view text, std::string_view path);

// Maps an operating-system error to a file error number (ENOENT on the file 53,
// on a folder of the path 76, EACCES/EPERM/EROFS 70, ENOSPC 61, EISDIR, ELOOP
// and kNotRegularFile 75, ENAMETOOLONG 1064, ...).
int fileErrorNumber(const std::error_code& ec, bool folderMissing = false);

class FileError : public RunError {
 public:
  FileError(int number, const std::string& path, std::size_t landed = 0);
  const std::string& path() const { return path_; }
  // For a failed append: how many leading bytes of the data stayed in the
  // file because cutting them back failed as well (0 as a rule). The caller
  // writes only the rest next time, never the same bytes twice.
  std::size_t landed() const { return landed_; }

 private:
  std::string path_;
  std::size_t landed_ = 0;
};

// The file or folder a failure concerns, for its message: a FileError's own
// path, else `fallback`.
std::string failedPath(const RunError& error, std::string_view fallback);

// The FileError of an operating-system error number met on a native path; a
// missing entry (53) is told apart from a missing folder of the path (76).
// `landed` as FileError::landed().
FileError fileErrorOf(int osError, const std::string& path, std::size_t landed = 0);
// Throws fileErrorOf(osError, path).
[[noreturn]] void throwFileError(int osError, const std::string& path);

}  // namespace platform
