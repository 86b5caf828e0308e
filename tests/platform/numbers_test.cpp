/*
 * Tests the platform's number and text helpers one function at a time. readNumber and isNumberText
 * read decimal text, readHex reads hex digits, and roundHalfEven, toInt16 and toInt32 turn doubles
 * into whole numbers by banker's rounding with a range check. formatNumber and DisplayPattern lay
 * a value out by a display pattern, numberText writes the plain number text, and the text helpers
 * cut, trim and re-encode byte strings. Most tests walk a table of inputs and expected outputs in
 * one loop and echo the input on failure. Errors are caught as RunError and checked by their err
 * number.
 */
#include "platform/number_format.h"
#include "platform/number_reading.h"
#include "platform/text_functions.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "platform/vb.h"

namespace platform {
namespace {

// Comparison is exact, so the value must be the nearest double to the text, not merely close to
// it.
struct ReadCase {
  const char* text;
  double value;
};

TEST(ReadNumber, LeadingDecimalNumberWithBlanksIgnored) {
  // Blanks inside the number are skipped, and one sign and one point are taken. Reading stops at
  // the first other character, so "1e5" reads 1 and "1,234" reads 1. Text with no digit before it
  // stops reads 0, as "+-5" and "&H10" do.
  const ReadCase cases[] = {
      {"", 0},
      {"abc", 0},
      {".", 0},
      {"-", 0},
      {"-.", 0},
      {"+-5", 0},
      {"&H10", 0},
      {"+5", 5},
      {"29.X2", 29},
      {" 1 2.5", 12.5},
      {"-.5", -0.5},
      {"1,234", 1},
      {"  -  3.25xyz", -3.25},
      {"\t7", 7},
      {"1.2.3", 1.2},
      {"1e5", 1},
      {"5-", 5},
      {"00012", 12},
      {"0.1", 0.1},
      {"2 9 . 9 2", 29.92},
      {"0.30000000000000004", 0.30000000000000004},
      {"3.14159265358979323846", 3.14159265358979323846},
      {"4807.038", 4807.038},
      {"0.000000000000000000000000001", 1e-27},
      {"123456789012345678901234567890", 123456789012345678901234567890.0},
      // 2^53 + 1 lies halfway between two doubles: ties go to the even one.
      {"9007199254740993", 9007199254740992.0},
      {"9007199254740993.0000000000000000000000000001", 9007199254740994.0},
  };
  for (const auto& c : cases) EXPECT_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
}

// The text "-0" must give a zero with no sign bit, unlike the literal -0.0.
TEST(ReadNumber, ZeroReadsWithoutSign) {
  EXPECT_FALSE(std::signbit(readNumber("-0")));
  EXPECT_FALSE(std::signbit(readNumber("-0.000")));
}

// Fixed seed 12345 makes every run draw the same 20000 values.
TEST(ReadNumber, AgreesWithCorrectlyRoundedConversionOnManyValues) {
  // Fixed-notation texts of random doubles of every magnitude the program
  // meets, and beyond: each must read back as the nearest double.
  std::mt19937_64 rng(12345);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<int> exponent(-30, 30);
  std::uniform_int_distribution<int> precision(0, 25);
  // Magnitudes run up to about 1E+31, printed with 0 to 25 decimals, so readNumber sees long texts
  // and many digits past what a double holds.
  for (int i = 0; i < 20000; ++i) {
    const double v = mantissa(rng) * std::pow(10.0, exponent(rng));
    char buf[128];
    // The longest text is 32 whole digits, a sign, a point and 25 decimals, well inside 128 bytes.
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, precision(rng));
    ASSERT_EQ(res.ec, std::errc());
    const std::string text(buf, res.ptr);
    double expected = 0;
    // std::from_chars reads the same bytes correctly rounded, so it supplies the expected double.
    std::from_chars(buf, res.ptr, expected);
    ASSERT_EQ(readNumber(text), expected) << text;
  }
}

// Leading and trailing blanks aside, only one signed decimal with a digit passes. "1 2" fails
// here, although readNumber reads " 1 2.5" as 12.5.
TEST(IsNumberText, WholeTextMustBeOneNumber) {
  EXPECT_TRUE(isNumberText("4807.038"));
  EXPECT_TRUE(isNumberText("  12 "));
  EXPECT_TRUE(isNumberText("-.5"));
  EXPECT_TRUE(isNumberText("+7"));
  EXPECT_TRUE(isNumberText("01131.000"));
  EXPECT_FALSE(isNumberText(""));
  EXPECT_FALSE(isNumberText("A"));
  EXPECT_FALSE(isNumberText("."));
  EXPECT_FALSE(isNumberText("1.2.3"));
  EXPECT_FALSE(isNumberText("12a"));
  EXPECT_FALSE(isNumberText("1 2"));
}

TEST(ReadHex, DigitsUntilFirstOtherCharacter) {
  struct Case {
    const char* text;
    std::uint64_t value;
    int digits;
  };
  // Both letter cases count. "0x10" stops at the x after one digit. Reading ends after 16 digits,
  // so "123456789ABCDEF01" gives the first 16 and digits = 16.
  const Case cases[] = {
      {"1F", 31, 2},
      {"ff", 255, 2},
      {"7FFF ", 32767, 4},
      {"0x10", 0, 1},
      {"", 0, 0},
      {"G1", 0, 0},
      {"00A", 10, 3},
      {"FFFFFFFFFFFFFFFF", 0xFFFFFFFFFFFFFFFFull, 16},
      {"123456789ABCDEF01", 0x123456789ABCDEF0ull, 16},
  };
  for (const auto& c : cases) {
    // Starting at -1 shows that readHex writes 0 itself when no digit is read.
    int digits = -1;
    EXPECT_EQ(readHex(c.text, &digits), c.value) << c.text;
    EXPECT_EQ(digits, c.digits) << c.text;
  }
  // The digit-count pointer can be left out.
  EXPECT_EQ(readHex("2A"), 42u);
}

TEST(ToInt16, RoundsHalfToEvenWithinRange) {
  struct Case {
    double v;
    std::int16_t expected;
  };
  // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2, -2.5 to -2. So -32768.5 becomes the even
  // -32768 and still fits.
  const Case cases[] = {
      {2.5, 2},         {3.5, 4},           {-2.5, -2},         {-3.5, -4},
      {0.5, 0},         {1.5, 2},           {1.4999, 1},        {-0.4, 0},
      {32767.4, 32767}, {-32768.5, -32768}, {-32768.0, -32768}, {0.49999999999999994, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(toInt16(c.v), c.expected) << c.v;
}

TEST(ToInt16, OutOfRangeOrNotANumberIsOverflow) {
  // 32767.5 rounds to the even 32768, one past the top, and -32768.51 lies past the half and
  // rounds to -32769. NaN and the infinities are treated as overflow too.
  const double bad[] = {32767.5,
                        40000,
                        -32769,
                        -32768.51,
                        std::nan(""),
                        std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity(),
                        1e300};
  // Reaching ADD_FAILURE means toInt16 returned instead of throwing.
  for (double v : bad) {
    try {
      (void)toInt16(v);
      ADD_FAILURE() << v << " stored without error";
    } catch (const RunError& e) {
      EXPECT_EQ(e.number(), err::Overflow);
      EXPECT_EQ(e.description(), "Overflow");
    }
  }
}

TEST(ToInt32, RoundsHalfToEvenAndChecksRange) {
  EXPECT_EQ(toInt32(2.5), 2);
  EXPECT_EQ(toInt32(-3.5), -4);
  EXPECT_EQ(toInt32(40000.0), 40000);
  EXPECT_EQ(toInt32(2147483647.4), 2147483647);
  // -2147483648.5 rounds to the even int32 minimum, while 2147483647.5 rounds to 2147483648 and
  // must throw.
  EXPECT_EQ(toInt32(-2147483648.5), std::numeric_limits<std::int32_t>::min());
  EXPECT_THROW((void)toInt32(2147483647.5), RunError);
  EXPECT_THROW((void)toInt32(1e10), RunError);
  EXPECT_THROW((void)toInt32(std::nan("")), RunError);
}

TEST(RoundHalfEven, WholeNumbersAndHalves) {
  EXPECT_EQ(roundHalfEven(0.5), 0.0);
  EXPECT_EQ(roundHalfEven(-1.5), -2.0);
  EXPECT_EQ(roundHalfEven(4.5), 4.0);
  EXPECT_EQ(roundHalfEven(4.51), 5.0);
  // 4503599627370497 is 2^52 + 1, where every double is already whole, so it must come back
  // unchanged.
  EXPECT_EQ(roundHalfEven(4503599627370497.0), 4503599627370497.0);
  EXPECT_EQ(roundHalfEven(1e300), 1e300);
}

struct FormatCase {
  double v;
  const char* pattern;
  const char* expected;
};

TEST(FormatNumber, DisplayPatterns) {
  // Patterns round half away from zero, not to even: 2.5 under "0" gives "3". A value that rounds
  // to zero shows no sign, as -0.04 under "#0.0" gives "0.0". Whole digits beyond the places are
  // still written to the left, so 12345.6789 under "00:00.0000" gives "123:45.6789". A minus sign
  // goes before a leading literal, as "-x5" shows.
  const FormatCase cases[] = {
      // Zero-padded integers, digits beyond the places still shown.
      {7.0, "00", "07"},
      {123.0, "00", "123"},
      {0.0, "00", "00"},
      {-3.0, "00", "-03"},
      {0.0, "000", "000"},
      {7.0, "000", "007"},
      {359.6, "000", "360"},
      {12345.0, "0", "12345"},
      {0.0, "0000", "0000"},
      {1013.2072, "0000", "1013"},
      // "#" places show significant digits only; an all-"#" zero shows nothing.
      {0.0, "#", ""},
      {3.0, "#0", "3"},
      {-2.5, "#0", "-3"},
      {212.0, "##0", "212"},
      {0.0, "##0", "0"},
      {-17.792, "##0", "-18"},
      {1234.56, "###0", "1235"},
      {7.0, "###0", "7"},
      // Decimals: rounded half away from zero at the pattern's last place.
      {12.34, "#0.0", "12.3"},
      {0.05, "#0.0", "0.1"},
      {-0.05, "#0.0", "-0.1"},
      {-0.04, "#0.0", "0.0"},
      {99.95, "##0.0", "100.0"},
      {1234.56, "###0.0", "1234.6"},
      {545.4, "0.0", "545.4"},
      {2.675, "0.00", "2.68"},
      {9.996, "0.00", "10.00"},
      {-0.004, "0.00", "0.00"},
      {-0.005, "0.00", "-0.01"},
      {0.5, "#0.00", "0.50"},
      {29.92, "00.00", "29.92"},
      {0.0, "00.00", "00.00"},
      {1.23456, "##0.000", "1.235"},
      {0.0, "##0.000", "0.000"},
      {0.5, "#.00", ".50"},
      {-0.4, "0", "0"},
      {-0.5, "0", "-1"},
      {2.5, "0", "3"},
      // The 15 significant digits of a double decide, not its binary tail.
      {(0.1 + 0.7) * 10, "0", "8"},
      {1.005, "0.00", "1.01"},
      {1e20, "0", "100000000000000000000"},
      // Trailing "#" decimals only when significant.
      {1.5, "0.##", "1.5"},
      {1.0, "0.##", "1."},
      {1.005, "0.##", "1.01"},
      // Thousands separators.
      {12345.6, "##,##0", "12,346"},
      {999.4, "##,##0", "999"},
      {-12345.6, "##,##0", "-12,346"},
      {1234567.0, "#,##0", "1,234,567"},
      {-1234.5, "#,##0.0", "-1,234.5"},
      {0.0, "#,##0.0", "0.0"},
      {5.0, "#,#00", "05"},
      {2700.0, "#,#00", "2,700"},
      {1234.0, "###,###,##0", "1,234"},
      {0.0, "###,###,##0", "0"},
      {0.0, "###,###,###", ""},
      {1234.0, "###,###,###", "1,234"},
      {123456789012.0, "###,###,###", "123,456,789,012"},
      // Literals keep their place among the digit places.
      {4807.038, "00:00.0000", "48:07.0380"},
      {5.5, "00:00.0000", "00:05.5000"},
      {12345.6789, "00:00.0000", "123:45.6789"},
      {1131.0, "000:00.0000", "011:31.0000"},
      {-5.5, "00:00.0000", "-00:05.5000"},
      {123.0, "x0", "x123"},
      {-5.0, "x0", "-x5"},
      // No pattern: the number text.
      {0.5, "", "0.5"},
  };
  // The pattern is echoed in quotes so an empty pattern stays visible on failure.
  for (const auto& c : cases)
    EXPECT_EQ(formatNumber(c.v, c.pattern), c.expected) << c.v << " \"" << c.pattern << '"';
}

// A single is first cut to its 7 significant digits and then rounded by the pattern. 1.005f is
// 1.00499999523..., which reads as 1.005 at 7 digits and rounds up to "1.01". Widened to a double,
// its 15 digits stay below the half, giving "1.00".
TEST(FormatNumber, SinglesRoundOnTheirSevenDigits) {
  EXPECT_EQ(formatNumber(0.125f, "0.00"), "0.13");
  EXPECT_EQ(formatNumber(2.675f, "0.00"), "2.68");
  EXPECT_EQ(formatNumber(-5.3f, "#0.00"), "-5.30");
  EXPECT_EQ(formatNumber(1234.5f, "#,##0"), "1,235");
  // 1.005f is 1.00499999523...: seven digits make it 1.005, fifteen do not.
  EXPECT_EQ(formatNumber(1.005f, "0.00"), "1.01");
  EXPECT_EQ(formatNumber(static_cast<double>(1.005f), "0.00"), "1.00");
  EXPECT_EQ(formatNumber(-0.004f, "0.00"), "0.00");
}

// Integer overloads follow the same pattern rules, including an all-"#" pattern showing nothing
// for zero.
TEST(FormatNumber, WholeNumbers) {
  EXPECT_EQ(formatNumber(static_cast<std::int16_t>(7), "00"), "07");
  EXPECT_EQ(formatNumber(static_cast<std::int16_t>(-32768), "#,##0"), "-32,768");
  EXPECT_EQ(formatNumber(49, "00"), "49");
  EXPECT_EQ(formatNumber(std::uint64_t{5'368'709'120}, "###,###,###"), "5,368,709,120");
  EXPECT_EQ(formatNumber(std::int64_t{0}, "###,###,###"), "");
}

TEST(FormatNumber, PreparedPatternHoldsLongTexts) {
  // A pattern is prepared once and then called per value. 1e30 under 18 decimals needs 31 whole
  // digits, a point and 18 decimals, 50 characters, and must match formatNumber.
  const DisplayPattern wide("0.000000000000000000");
  EXPECT_EQ(wide(1e30).view(), formatNumber(1e30, "0.000000000000000000"));
  EXPECT_EQ(wide(1e30).view().size(), 50u);
  EXPECT_EQ(DisplayPattern("##,##0")(-12345.6).view(), "-12,346");
  // NaN prints as "NaN" whatever the pattern, and an empty pattern falls back to the number text.
  EXPECT_EQ(DisplayPattern("0.0")(std::numeric_limits<double>::quiet_NaN()).view(), "NaN");
  EXPECT_EQ(DisplayPattern("")(0.5).view(), "0.5");
  EXPECT_EQ(DisplayPattern("00")(std::int16_t{7}).view(), "07");
}

TEST(AppendHex, UpperCaseDigitsWithoutLeadingZeros) {
  // The third argument is a minimum width padded with zeros: 5 at width 2 gives "05", while 0xABC
  // at width 2 stays "ABC". Zero appends a single "0", so the whole string reads "$FE" "0" "05"
  // "ABC" and sixteen F's.
  std::string out = "$";
  appendHex(out, 0xFE);
  appendHex(out, 0);
  appendHex(out, 5, 2);
  appendHex(out, 0xABC, 2);
  appendHex(out, 0xFFFFFFFFFFFFFFFFull);
  EXPECT_EQ(out, "$FE005ABCFFFFFFFFFFFFFFFF");
}

TEST(FormatNumber, TextIsReadAsANumberFirst) {
  // Text is read by readNumber's rules before formatting, so "abc" and "" format as zero. Under
  // "#0", zero still shows its one "0" place.
  EXPECT_EQ(formatNumber(std::string_view("4807.038"), "00:00.0000"), "48:07.0380");
  EXPECT_EQ(formatNumber(std::string_view("01131.000"), "000:00.0000"), "011:31.0000");
  EXPECT_EQ(formatNumber(std::string_view("545.4"), "0.0"), "545.4");
  EXPECT_EQ(formatNumber(std::string_view("12345.6"), "##,##0"), "12,346");
  EXPECT_EQ(formatNumber(std::string_view(" 1 2.5"), "0.0"), "12.5");
  EXPECT_EQ(formatNumber(std::string_view("abc"), "0.0"), "0.0");
  EXPECT_EQ(formatNumber(std::string_view(""), "#0"), "0");
}

TEST(NumberText, DoublesWithFifteenDigits) {
  struct Case {
    double v;
    const char* expected;
  };
  // A double keeps 15 significant digits and drops trailing zeros and a bare point. It switches to
  // E notation with a signed, at least two-digit exponent from 1E+15 up and below 1E-04. So
  // 999999999999999 and 0.0001 stay plain, while 0.00001 gives "1E-05". A widened -5.3f shows its
  // binary tail at 15 digits.
  const Case cases[] = {
      {static_cast<double>(-5.3f), "-5.30000019073486"},
      {0.5, "0.5"},
      {100.0, "100"},
      {0.0, "0"},
      {-0.0, "0"},
      {13.75, "13.75"},
      {2700.0, "2700"},
      {-2.0, "-2"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {123456789.0, "123456789"},
      {999999999999999.0, "999999999999999"},
      {1e15, "1E+15"},
      {1e16, "1E+16"},
      {-1.25e20, "-1.25E+20"},
      {1.5e300, "1.5E+300"},
      {0.0001, "0.0001"},
      {0.00012, "0.00012"},
      {0.00001, "1E-05"},
      {1.5e-7, "1.5E-07"},
      {-1e-10, "-1E-10"},
  };
  for (const auto& c : cases) EXPECT_EQ(numberText(c.v), c.expected) << c.v;
}

// With 7 digits, E notation starts at 1E+07, and 12345678 rounds to 1.234568E+07.
TEST(NumberText, SinglesWithSevenDigits) {
  EXPECT_EQ(numberText(-5.3f), "-5.3");
  EXPECT_EQ(numberText(0.1f), "0.1");
  EXPECT_EQ(numberText(1.0f / 3), "0.3333333");
  EXPECT_EQ(numberText(9999999.0f), "9999999");
  EXPECT_EQ(numberText(1e7f), "1E+07");
  EXPECT_EQ(numberText(12345678.0f), "1.234568E+07");
  EXPECT_EQ(numberText(2.5e-5f), "2.5E-05");
  EXPECT_EQ(numberText(-0.0f), "0");
}

// Whole numbers print every digit, including the int64 minimum and the uint64 maximum.
TEST(NumberText, Integers) {
  EXPECT_EQ(numberText(std::int64_t{0}), "0");
  EXPECT_EQ(numberText(static_cast<std::int16_t>(-32768)), "-32768");
  EXPECT_EQ(numberText(42), "42");
  EXPECT_EQ(numberText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(numberText(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
  EXPECT_EQ(numberText(5u), "5");
  EXPECT_EQ(numberText(-7LL), "-7");
}

// Positions count bytes from 1, so midText("ABCDEF", 2, 3) gives "BCD". Lengths past the end are
// cut short, a start past the end gives "", and each byte above 0x7F counts as one. trimText
// removes spaces but not tabs, and upperText changes ASCII letters only.
TEST(TextHelpers, BytePositions) {
  EXPECT_EQ(leftText("ABCDEF", 3), "ABC");
  EXPECT_EQ(leftText("ABCDEF", 0), "");
  EXPECT_EQ(leftText("ABCDEF", 10), "ABCDEF");
  EXPECT_EQ(rightText("ABCDEF", 2), "EF");
  EXPECT_EQ(rightText("ABCDEF", 10), "ABCDEF");
  EXPECT_EQ(midText("ABCDEF", 2, 3), "BCD");
  EXPECT_EQ(midText("ABCDEF", 5), "EF");
  EXPECT_EQ(midText("ABCDEF", 6, 5), "F");
  EXPECT_EQ(midText("ABCDEF", 7, 2), "");
  EXPECT_EQ(midText("ABCDEF", 100), "");
  EXPECT_EQ(midText("\xB0\xB1\xB2", 2, 1), "\xB1");
  EXPECT_EQ(trimText("  a b  "), "a b");
  EXPECT_EQ(trimText("\ta "), "\ta");
  EXPECT_EQ(trimText("   "), "");
  EXPECT_EQ(upperText("abz1\xC3\xA9"), "ABZ1\xC3\xA9");
}

TEST(TextHelpers, InvalidPositionIsError5) {
  // A start of 0 or a negative length must raise RunError with err::InvalidCall rather than return
  // text.
  for (auto call : {+[] { (void)midText("ABC", 0, 1); }, +[] { (void)leftText("ABC", -1); },
                    +[] { (void)rightText("ABC", -1); }}) {
    try {
      call();
      ADD_FAILURE() << "no error";
    } catch (const RunError& e) {
      EXPECT_EQ(e.number(), err::InvalidCall);
    }
  }
}

// Well-formed UTF-8 is kept; text with any byte that is not (a lone high
// byte, an overlong form, a surrogate, a code point past U+10FFFF, a sequence
// cut short) is read whole as Latin-1, one byte one character.
TEST(TextHelpers, Utf8OrElseLatin1) {
  // Latin-1 reading turns each byte from 0x80 up into its two-byte UTF-8 form, so 0xFC becomes C3
  // BC.
  struct Case {
    std::string_view bytes;
    std::string_view text;
  };
  const Case cases[] = {
      {"", ""},
      {"COM3 9600", "COM3 9600"},
      {"Fl\xC3\xBCge \xE2\x82\xAC \xF0\x9F\x9B\xA9", "Fl\xC3\xBCge \xE2\x82\xAC \xF0\x9F\x9B\xA9"},
      {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},  // U+10FFFF, the last code point
      {"Fl\xFCge", "Fl\xC3\xBCge"},
      {"45\xB0", "45\xC2\xB0"},
      {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                          // overlong "/"
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},              // a surrogate
      {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},  // past U+10FFFF
      {"ab\xC3", "ab\xC3\x83"},                                  // cut short at the end
      {"\xC3 A", "\xC3\x83 A"},                                  // no continuation byte
      {"\xC3\xBC\xFC", "\xC3\x83\xC2\xBC\xC3\xBC"},              // one bad byte makes it all Latin-1
      {"\xF8\x88\x80\x80\x80", "\xC3\xB8\xC2\x88\xC2\x80\xC2\x80\xC2\x80"},
  };
  // Bytes are printed through PrintToString so that non-ASCII input shows as escapes on failure.
  for (const Case& c : cases)
    EXPECT_EQ(utf8OrLatin1(c.bytes), c.text) << testing::PrintToString(std::string(c.bytes));
}

}  // namespace
}  // namespace platform
