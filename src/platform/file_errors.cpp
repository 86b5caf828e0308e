/*
 * Turns operating-system errors into the program's numbered file errors and builds their texts.
 * fileErrorOf maps an errno value through fileErrorNumber, checking the parent folder only for
 * ENOENT. It wraps the number and path in a FileError whose description comes from fileErrorText.
 * fileErrorMessage and namingFile build the message texts, and failedPath gets the path back from
 * a caught RunError.
 */
#include "platform/file_errors.h"

#include <cerrno>

#include "platform/files.h"
#include "platform/paths.h"

namespace platform {

namespace {

std::string errorDescription(int number) {
  const std::string_view text = fileErrorText(number);
  // A number with no text of its own gets a generic description, for example "File error 12".
  if (!text.empty()) return std::string(text);
  return "File error " + std::to_string(number);
}

}  // namespace

std::string_view fileErrorText(int number) {
  switch (number) {
    case fileerr::BadFileNameOrNumber:
      return "Bad Filename or Number";
    case fileerr::FileNotFound:
      return "File not Found";
    case fileerr::BadFileMode:
      return "Bad File Mode";
    case fileerr::FileAlreadyOpen:
      return "File already open";
    case fileerr::DeviceIO:
      return "Device I/o problem";
    case fileerr::FileAlreadyExists:
      return "File already exists";
    case fileerr::BadRecordLength:
      return "Bad Record length";
    case fileerr::DiskFull:
      return "Disk full";
    case fileerr::InputPastEnd:
      return "Input past end of file";
    case fileerr::BadRecordNumber:
      return "Bad Record Number";
    case fileerr::BadFileName:
      return "Bad Filename";
    case fileerr::TooManyFiles:
      return "To many files at the same time";
    case fileerr::DeviceUnavailable:
      return "Device unavailable";
    case fileerr::PermissionDenied:
      return "Permission denied";
    case fileerr::DiskNotReady:
      return "Disk not ready";
    case fileerr::DiskMediaError:
      return "Disk media error";
    case fileerr::RenameAcrossDrives:
      return "Can't rename files across different drives";
    case fileerr::PathFileAccess:
      return "Path/File access error";
    case fileerr::PathNotFound:
      return "Path not found";
    case fileerr::NameTooLong:
      return "Filename too long";
    default:
      // An empty view marks a number without a text; callers test for empty.
      return {};
  }
}

std::string fileErrorMessage(int number, std::string_view heading) {
  const std::string_view text = fileErrorText(number);
  // An unknown number becomes the heading followed directly by the number, so any separator must
  // be part of the heading.
  if (text.empty()) return std::string(heading) + std::to_string(number);
  switch (number) {
    // These two texts begin with a line break and an indent of two and three blanks; every other
    // known text is returned bare.
    case fileerr::BadFileNameOrNumber:
      return "\r\n  " + std::string(text);
    case fileerr::FileNotFound:
      return "\r\n   " + std::string(text);
    default:
      return std::string(text);
  }
}

std::string fileErrorMessage(int number, std::string_view heading, std::string_view path) {
  return namingFile(fileErrorMessage(number, heading), path);
}

std::string namingFile(std::string_view text, std::string_view path) {
  std::string out(text);
  // The path follows a blank line after the text, unchanged.
  out += "\r\n\r\nFilename > ";
  out += path;
  return out;
}

int fileErrorNumber(const std::error_code& ec, bool folderMissing) {
  if (!ec) return 0;
  // Errors of any other category are not errno values, so they all map to the general access
  // error.
  if (ec.category() != std::generic_category() && ec.category() != std::system_category())
    return fileerr::PathFileAccess;
  switch (ec.value()) {
    case ENOENT:
      // A missing entry counts as a missing path when the caller found its folder missing,
      // otherwise as a missing file.
      return folderMissing ? fileerr::PathNotFound : fileerr::FileNotFound;
    case ENOTDIR:
      return fileerr::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return fileerr::PermissionDenied;
    case ENOSPC:
    case EDQUOT:
      return fileerr::DiskFull;
    case EISDIR:
    case ELOOP:            // a link where a file is appended to, which is never followed
    case kNotRegularFile:  // a FIFO, a device or a socket, which is never used as a file
      return fileerr::PathFileAccess;
    case EMFILE:
    case ENFILE:
      return fileerr::TooManyFiles;
    case EIO:
      return fileerr::DeviceIO;
    case ENXIO:
    case ENODEV:
      return fileerr::DeviceUnavailable;
    case ENAMETOOLONG:
      return fileerr::NameTooLong;
    case EINVAL:
      return fileerr::BadFileName;
    case EEXIST:
      return fileerr::FileAlreadyExists;
    case EXDEV:
      return fileerr::RenameAcrossDrives;
    default:
      // Any errno value not listed falls back to the general access error.
      return fileerr::PathFileAccess;
  }
}

FileError::FileError(int number, const std::string& path, std::size_t landed)
    : RunError(number, errorDescription(number)), path_(path), landed_(landed) {}

std::string failedPath(const RunError& error, std::string_view fallback) {
  const auto* file = dynamic_cast<const FileError*>(&error);
  // Only a FileError carries a path; any other RunError gives the fallback.
  return file != nullptr ? file->path() : std::string(fallback);
}

FileError fileErrorOf(int osError, const std::string& path, std::size_t landed) {
  const std::error_code ec(osError, std::generic_category());
  // The folder lookup runs only for ENOENT, because && stops at its first false operand.
  const bool folderMissing = osError == ENOENT && !folderExists(parentFolder(path));
  return FileError(fileErrorNumber(ec, folderMissing), path, landed);
}

[[noreturn]] void throwFileError(int osError, const std::string& path) {
  throw fileErrorOf(osError, path);
}

}  // namespace platform
