/*
 * Checks the enum helpers and the two layers of text formatting: FormatNumber writes one value by
 * a numeric pattern, and Format fills numbered placeholders using the same kind of patterns. A
 * faulty pattern is logged and handed back instead of throwing.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Core/Format.h"
#include "Support/Logs/Logs.h"

namespace Vorlan {
namespace {

// Hard follows Main and so is 11. The comment inside is there on purpose: comments are removed
// before macro arguments are split, so its comma must not add a value.
VORLAN_ENUM(Kind, Unknown = -1, None, Main = 10,
            // A comment, with a comma.
            Hard);

struct Owner {
  VORLAN_NESTED_ENUM(State, Idle, Busy);
};

// A number is accepted even if no name belongs to it: 7 is parsed and printed as "7", and only
// IsDefined tells it apart. EnumFromName takes names alone, so "10" fails although Main has that
// value.
TEST(Enum, KnowsNamesAndToleratesUnlistedValues) {
  EXPECT_EQ(EnumValues<Kind>(), (std::vector{Kind::Unknown, Kind::None, Kind::Main, Kind::Hard}));
  EXPECT_EQ(fmt::format("{} {} {}", Kind::Hard, static_cast<Kind>(7), Owner::State::Busy), "Hard 7 Busy");
  EXPECT_EQ(ParseEnum<Kind>(" Main "), Kind::Main);
  EXPECT_EQ(ParseEnum<Kind>("main"), std::nullopt);
  EXPECT_EQ(ParseEnum<Kind>("main", true), Kind::Main);
  EXPECT_FALSE(IsDefined(ParseEnum<Kind>("7").value()));
  EXPECT_EQ(EnumFromName<Kind>("10"), std::nullopt);
}

TEST(Format, WritesNumbers) {
  // Halves round away from zero, and a result of zero loses its minus sign. Rounding starts from
  // the short decimal form: 2.675f is stored slightly below 2.675 and still gives 2.68. The
  // largest unsigned 64-bit number shows that integers do not pass through a double.
  const struct {
    FormatArgument value;
    const char* format;
    const char* expected;
  } cases[] = {
      {5, "D2", "05"},
      {-5, "D2", "-05"},
      {1234567, "N0", "1,234,567"},
      {std::numeric_limits<std::uint64_t>::max(), "#,##0", "18,446,744,073,709,551,615"},
      {std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
      {0, "##,##,##0", "0"},
      {1234567, "##,##,##0", "1,234,567"},
      {2.5f, "N0", "3"},
      {-2.5f, "F0", "-3"},
      {-0.4f, "N0", "0"},
      {999.5, "N0", "1,000"},
      {2.675f, "f2", "2.68"},
      {0.004f, "F1", "0.0"},
      {3, "F2", "3.00"},
      {1.5f, "0.##倍", "1.5倍"},
      {7, "00", "07"},
      {0.15f * 100, "", "15"},
      {1.0f / 3, "", "0.3333333"},
      {0.00001f, "", "0.00001"},
      {1e10f, "", "10000000000"},
      {0.1 + 0.2, "", "0.3"},
      {std::numeric_limits<float>::quiet_NaN(), "N0", "NaN"},
  };
  for (const auto& [value, format, expected] : cases) EXPECT_EQ(FormatNumber(value, format), expected) << format;
}

TEST(Format, FillsPlaceholders) {
  // The doubled braces are literal, so {{{2}}} writes the third argument between braces. A
  // positive width aligns right and a negative one left.
  EXPECT_EQ(Format("{1}:{0:D2} {{{2}}} {3,3}|{3,-3}|", 7, Kind::Main, true, "あ"), "Main:07 {True}   あ|あ  |");
  EXPECT_EQ(Format("{0:MM/dd HH:mm}", DateTime(2024, 5, 3, 4, 9)), "05/03 04:09");
}

TEST(Format, LogsABadPlaceholderAndKeepsTheText) {
  Testing::ExpectErrorLog("Bad placeholder");
  for (const char* pattern : {"{1}", "{", "}", "{}", "{x}", "{-1}", "{0:Q}", "{0,99999999}"}) {
    // One argument is passed, so {1} is already out of range. The whole pattern returns unchanged.
    EXPECT_EQ(Format(pattern, 1), pattern);
  }
}

}  // namespace
}  // namespace Vorlan
