// The fixed-column readers of the EFIS and Dynon records: their quick way for
// fields of digits gives what the general number rule gives, on any bytes.

#include "devices/fixed_columns.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "platform/number_reading.h"
#include "platform/vb.h"

namespace {

using namespace devices;

std::optional<std::int16_t> integerByTheRule(std::string_view t) {
  try {
    return platform::toInt16(platform::readNumber(t));
  } catch (const platform::RunError&) {
    return std::nullopt;
  }
}

std::optional<std::int16_t> integerRead(std::string_view line, std::size_t first, std::size_t count) {
  try {
    return columns::integer(line, first, count);
  } catch (const platform::RunError&) {
    return std::nullopt;
  }
}

// Columns count from 1, and a field stops at the end of a short record: text("12345", 4, 3) gives
// "45". A field starting past the end is empty, which reads 0 as an integer or a decimal.
TEST(FixedColumns, FieldsBeyondTheEndOfAShortRecordAreEmpty) {
  EXPECT_EQ(columns::text("12345", 4, 3), "45");
  EXPECT_EQ(columns::text("12345", 6, 2), "");
  EXPECT_EQ(columns::text("12345", 9, 2), "");
  EXPECT_EQ(columns::integer("12345", 4, 3), 45);
  EXPECT_EQ(columns::integer("12345", 6, 3), 0);
  EXPECT_EQ(columns::decimal("12345", 4, 2, 1), 45.0f);
  // decimal joins the integer field with the fraction field in the columns after it: "-05" from
  // columns 1 to 3, then "3" from column 4, read as -05.3.
  EXPECT_EQ(columns::decimal("-053", 1, 3, 1), -5.3f);
  EXPECT_EQ(columns::decimal("12", 3, 2, 1), 0.0f);
  EXPECT_EQ(columns::hex("XX0C1E", 3, 2), 12u);
  // Four hex digits are taken as a 16-bit signed value, so "FFE0" is -32. Two digits stay
  // unsigned, so "FF" is 255.
  EXPECT_EQ(columns::signedHex("FFE0", 1), -32);
  EXPECT_EQ(columns::signedHex("7FFF", 1), 32767);
  EXPECT_EQ(columns::signedHex("FF", 1), 255);
  EXPECT_EQ(std::string_view(columns::Joined() << "GP1"
                                               << " = "
                                               << " 12.5"),
            "GP1 =  12.5");
}

// Random fields of digits, blanks, signs, points and other bytes, of every
// length the records use and beyond.
TEST(FixedColumns, QuickReadingAgreesWithTheNumberRuleOnManyFields) {
  // The fixed seed makes every run draw the same 200000 fields, so a failure printed with its line
  // can be reproduced.
  std::mt19937 rng(71);
  const std::string alphabet = "0123456789000111999 -+.X\t";
  for (int round = 0; round < 200000; ++round) {
    // Lengths 0 to 11, with first from 1 to 4 and count from 0 to 6, place fields partly or wholly
    // past the end of the line.
    std::string line(rng() % 12, '0');
    for (char& c : line)
      c = round % 4 == 0 ? static_cast<char>('0' + rng() % 10) : alphabet[rng() % alphabet.size()];
    const std::size_t first = 1 + rng() % 4;
    const std::size_t count = rng() % 7;
    const std::size_t fraction = rng() % 4;

    ASSERT_EQ(integerRead(line, first, count), integerByTheRule(columns::text(line, first, count)))
        << '"' << line << "\" " << first << ' ' << count;

    // Expected decimal: the integer field, a point, and the fraction field from the next columns,
    // all read by the general rule.
    const std::string joined = std::string(columns::text(line, first, count)) + "." +
                               std::string(columns::text(line, first + count, fraction));
    const auto expected = static_cast<float>(platform::readNumber(joined));
    // The floats are compared bit for bit, so a sign of zero or a last-bit rounding difference
    // counts as a disagreement.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(columns::decimal(line, first, count, fraction)),
              std::bit_cast<std::uint32_t>(expected))
        << '"' << joined << '"';
  }
}

}  // namespace
