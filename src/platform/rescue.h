#pragma once
// What the program's last write could not put into its file, kept in the
// rescue folder of the user's data folder instead of being lost with the
// process, and the line that tells where it went.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// "<user's data folder>/rescue".
std::string rescueFolder();

// Lines that the last write of a way out could not put into their file.
struct Unwritten {
  // The file they were meant for.
  std::string path;
  // Why they could not go there, as the user reads it ("Disk full").
  std::string why;
  // How many there are, and what they are in the singular and the plural
  // ("record", "records").
  std::size_t count = 0;
  std::string_view one;
  std::string_view many;
  // The rest of a line begun in the file, which goes first, as it is.
  std::string lead;
  // Their bytes, exactly as they would have gone to the file.
  std::string text;
  // The heading the lines stand under (a record file's header line, with
  // any note line before it): it goes in front of them where the rescue file
  // is new, or where the last heading line in it (the last line beginning
  // with `headingMark`) is another than the heading's own, so lines rescued
  // at different ends never stand under a heading not theirs. Nothing goes
  // in front where it is empty.
  std::string heading;
  std::string_view headingMark;
};

// Appends the lines (the lead, the heading where it is owed, the text) to
// the file of the same name in the rescue folder (made if need be), whole or
// not at all, and returns the one line that tells of it: how many could not
// be written to which file and why, and the rescue file they are in now; or,
// where that write fails as well, that they are lost and why.
std::string rescue(const Unwritten& lines);

// The line that tells of lines given up earlier, while writes failed:
// "<count> could not be written to <path> and were <how> while writes
// failed" ("was" for one).
std::string givenUpLine(std::size_t count, std::string_view one, std::string_view many, std::string_view path,
                        std::string_view how);

// Why lines could not go to their file when the program ends before
// start-up has put the recorder folder in place.
inline constexpr std::string_view kFolderNotInPlace = "the recorder folder was not in place yet";

// The reason of a failed write as the user reads it: the file-error text of
// its number, or "error <number>" for a number outside the table.
std::string failureReason(int number);

// "<count> <one|many>": "1 record", "550 records".
std::string counted(std::size_t count, std::string_view one, std::string_view many);

}  // namespace platform
