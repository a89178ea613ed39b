/*
 * Checks the number-text helpers against tables of inputs. wholeNumber reads a decimal text into
 * an optional int32, rounding halves to even and refusing junk or overflow. leadingNumber reads
 * the longest number at the start of a text and gives 0 when there is none. decimalText writes a
 * double without a point when it is whole.
 */
#include "core/helpers/NumberTexts.h"

#include <gtest/gtest.h>

namespace velvara::core {
namespace {

TEST(WholeNumber, ReadsDecimalTextRoundingHalvesToEven) {
  const struct {
    const char* text;
    std::optional<std::int32_t> expected;
  } cases[] = {
      {"160", 160},
      {" 160 ", 160},
      {"2.5", 2},
      {"3.5", 4},
      {"-2.5", -2},
      {"+7", 7},
      {"0.49", 0},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"12px", std::nullopt},
      {"1 2", std::nullopt},
      {"--1", std::nullopt},
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},
      {"-2147483648", -2147483647 - 1},
  };
  // Ties go to the even neighbour: "2.5" gives 2 and "3.5" gives 4. "-2147483648" is written as a
  // sum because the literal 2147483648 alone does not fit an int32.
  for (const auto& c : cases) EXPECT_EQ(wholeNumber(c.text), c.expected) << "'" << c.text << "'";
}

TEST(WholeNumber, SixteenBitFieldsRefuseWhatTheirBoxCannotHold) {
  // With the second argument true, the result must fit in 16 bits. "32767.5" rounds half to even
  // to 32768, one past the top, so it is refused even though its text starts within range.
  EXPECT_EQ(wholeNumber("32767", true), 32767);
  EXPECT_EQ(wholeNumber("32767.5", true), std::nullopt);
  EXPECT_EQ(wholeNumber("-32768", true), -32768);
  EXPECT_EQ(wholeNumber("40000", true), std::nullopt);
}

TEST(LeadingNumber, TakesTheLongestLeadingNumberAndNeverFails) {
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"10", 10}, {"  10.5px", 10.5}, {"1.5.2", 1.5}, {"-3x", -3},  {"px10", 0},
      {"", 0},    {"-", 0},           {".5", 0.5},    {"10,5", 10}, {"\t10", 0},
  };
  // Leading spaces are skipped but a tab is not, so "\t10" gives 0. Reading stops at the second
  // point in "1.5.2" and at the comma in "10,5".
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.expected) << "'" << c.text << "'";
}

TEST(DecimalText, WritesWholeNumbersPlainAndFractionsWithAPoint) {
  EXPECT_EQ(decimalText(160), "160");
  EXPECT_EQ(decimalText(-4), "-4");
  EXPECT_EQ(decimalText(10.5), "10.5");
  // Negative zero is written without its sign, and 1e7 is written in full rather than in exponent
  // form.
  EXPECT_EQ(decimalText(-0.0), "0");
  EXPECT_EQ(decimalText(1e7), "10000000");
}

}  // namespace
}  // namespace velvara::core
