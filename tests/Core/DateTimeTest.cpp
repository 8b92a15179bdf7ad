/*
 * Checks the parsing, arithmetic and writing of DateTime, including what happens at both ends of
 * its range.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Core/DateTime.h"

namespace Vorlan {
namespace {

TEST(DateTime, ParsesLeniently) {
  // The missing seconds count as zero and the fraction is dropped, so all five spellings give
  // 07:05:00.
  for (const char* text :
       {"2024-02-29 07:05:00", " 2024/2/29 7:05 ", "2024-02-29T07:05:00.123", "02/29/2024 07:05:00", "2024年2月29日 7:05"}) {
    EXPECT_EQ(DateTime::TryParse(text), DateTime(2024, 2, 29, 7, 5)) << text;
  }
  // Nine o'clock at +09:00 is midnight UTC.
  EXPECT_EQ(DateTime::Parse("2024-03-01T09:00:00+09:00"), DateTime::Parse("2024-03-01T00:00:00Z"));
  for (const char* text :
       {"", "0000-00-00 00:00:00", "2023-02-29", "2024-01-01 24:00:00", "2024-01-01 10", "2024-01-011:00", "1/2/3", "soon"}) {
    EXPECT_EQ(DateTime::TryParse(text), std::nullopt) << text;
  }
}

TEST(DateTime, CoversTheYears1To9999AndStopsThere) {
  // A result beyond the range stops at its end and does not wrap or throw.
  EXPECT_EQ(DateTime::Min().AddDays(-1).ToString(), "0001-01-01 00:00:00");
  EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(std::numeric_limits<std::int64_t>::max()).ToString(), "9999-12-31 23:59:59");
  // Whole days only: the last day's 23:59:59 does not count as another.
  EXPECT_EQ((DateTime::Max() - DateTime::Min()).Days(), 3'652'058);
  EXPECT_EQ(DateTime(1970, 1, 2).UnixSeconds(), 86'400);
}

TEST(DateTime, WritesPatterns) {
  const DateTime time(2024, 5, 31, 14, 59, 1);
  EXPECT_EQ(time.ToString("～yyyy/MM/dd(ddd)HH:mm"), "～2024/05/31(金)14:59");
  // The backslash makes the first s a literal letter; the second is the seconds without padding.
  EXPECT_EQ(time.ToString("yy年M月d日 \\s:s"), "24年5月31日 s:1");
  EXPECT_EQ((time - DateTime(2024, 5, 30, 12, 0)).ToString("d.hh\\:mm\\:ss"), "1.02:59:01");
}

}  // namespace
}  // namespace Vorlan
