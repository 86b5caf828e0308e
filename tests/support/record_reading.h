#pragma once
// Reading what the program writes and reads back: the lines of a record file
// and the fields of a record line, as the tests read them; and, for checking
// the record store's reading of playback files, the line rule one byte at a
// time, as the oracle, and what a store reads from a file.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vb.h"
#include "recorder/record_store.h"

namespace testsupport {

// The lines of a record file, each without its CR LF: only CR LF ends a line,
// a lone CR or LF stays in it. Text after the last CR LF (a line still being
// written, or a file that does not end in CR LF) is a last line.
inline std::vector<std::string> recordLines(std::string_view file) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < file.size()) {
    const std::size_t end = file.find("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(file.substr(start));
      break;
    }
    lines.emplace_back(file.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// A record file line cut into its fields: every field ends with a TAB. Text
// after the last TAB (in a line that is not a record line) is a last field.
inline std::vector<std::string> fieldsOf(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (start < line.size()) {
    const std::size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) {
      fields.emplace_back(line.substr(start));
      break;
    }
    fields.emplace_back(line.substr(start, tab - start));
    start = tab + 1;
  }
  return fields;
}

// The line rule: a CR ends a line, an LF right after it belongs to the line
// end, a CR followed by CR LF stays in the line as its last byte, and text
// after the last line end is a last line.
inline std::vector<std::string> linesByTheRule(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string line;
  bool open = false;
  for (std::size_t i = 0; i < bytes.size();) {
    if (bytes[i] != '\r') {
      line += bytes[i++];
      open = true;
      continue;
    }
    if (bytes.substr(i + 1, 2) == "\r\n") {
      line += '\r';
      i += 3;
    } else {
      i += bytes.substr(i + 1, 1) == "\n" ? 2 : 1;
    }
    lines.push_back(line);
    line.clear();
    open = false;
  }
  if (open) lines.push_back(line);
  return lines;
}

// The records a store reads from a file, read in pieces of the given size,
// and the number of the error that stopped the reading (0 none).
struct StoreReading {
  std::vector<std::string> records;
  int error = 0;
  friend bool operator==(const StoreReading&, const StoreReading&) = default;
};

// The column cut of a Dynon CSV file, line by line as the lines rule gives
// them: the rows up to the header row are searched for a comma followed
// within 13 bytes by "EMS raw data"; each later row gives the field after
// the same number of commas less its first 3 and its last byte. A row with
// fewer commas gives none; a field shorter than 4 bytes or one that ends its
// row stops with error 5.
inline StoreReading csvColumnByTheRule(std::string_view bytes) {
  StoreReading r;
  bool headerFound = false;
  std::size_t column = 0;
  for (const std::string& line : linesByTheRule(bytes)) {
    std::size_t commas = 0;
    for (std::size_t c = line.find(','); c != std::string::npos; c = line.find(',', c + 1)) {
      ++commas;
      if (!headerFound) {
        if (line.substr(c + 1, 13).find("EMS raw data") == std::string::npos) continue;
        headerFound = true;
        column = commas;
        // The header row adds no record.
        commas = 0;
        break;
      }
      if (commas != column) continue;
      const std::size_t rest = c + 2;
      const std::size_t end = rest < line.size() ? line.find(',', rest) : std::string::npos;
      if (end == std::string::npos || end - rest < 3) {
        r.error = 5;
        return r;
      }
      r.records.push_back(line.substr(rest + 2, end - rest - 3));
      break;
    }
  }
  return r;
}

inline StoreReading readStore(const std::string& path, bool csv, std::size_t piece) {
  recorder::RecordStore store;
  store.open(path);
  StoreReading r;
  try {
    if (csv)
      store.readCsvColumn(piece);
    else
      store.readLines(piece);
  } catch (const platform::RunError& e) {
    r.error = e.number();
  }
  for (std::int32_t i = 0; i < store.count(); ++i) r.records.push_back(store.record(i));
  return r;
}

}  // namespace testsupport
