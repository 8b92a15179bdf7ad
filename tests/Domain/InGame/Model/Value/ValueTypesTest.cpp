/*
 * Checks the small value types: rates, times, data sizes, stats and the names and colours of
 * enumerators. Each can be built from several forms and read in others, so the tests pin down
 * where a value is rounded, truncated or limited. They also fix what comes out for numbers outside
 * an enumeration.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <tuple>

#include "Domain/InGame/Model/Value/DataSizeUnit.h"
#include "Domain/InGame/Model/Value/Stats.h"
#include "Domain/InGame/Model/Value/UnitVocabulary.h"

namespace Vorlan::Domain::InGame::Model {
namespace {

TEST(PartRate, HoldsTheSameRateWhateverFormItIsBuiltFrom) {
  using enum PartRate::Part;
  for (const PartRate rate : {PartRate(HundredThousand, 25000), PartRate(TenThousand, 2500), PartRate(Hundred, 25),
                              PartRate(Permille, 250), PartRate(Normalize, 0.25F)}) {
    EXPECT_EQ(std::tuple(rate.HundredThousand(), rate.TenThousand(), rate.Hundred(), rate.Permille(), rate.Normalized()),
              std::tuple(25000, 2500, 25.F, 250.F, 0.25F));
    EXPECT_EQ(rate, PartRate::CreateHundred(25));
  }
}

TEST(PartRate, RoundsHalvesToEvenAndSumsTheWholeParts) {
  // 25 hundred-thousandths are 2.5 ten-thousandths and go to the even 2, while 3.5 goes to 4.
  EXPECT_EQ(PartRate::CreateHundredThousand(25).TenThousand(), 2);
  EXPECT_EQ(PartRate::CreateHundredThousand(35).TenThousand(), 4);
  EXPECT_EQ(PartRate::CreateTenThousand(-2.5F).TenThousand(), -2);
  EXPECT_EQ(PartRate::CreateTenThousand(-3.5F).TenThousand(), -4);
  // Each 0.4 is rounded to 0 before adding; rounding the sum of 0.8 would give 1.
  EXPECT_EQ(PartRate::CreateTenThousand(0.4F).Sum(PartRate::CreateTenThousand(0.4F)), PartRate::Zero);
  EXPECT_EQ(PartRate::One.Sum(PartRate::NegativeOne), PartRate::Zero);
  EXPECT_EQ(PartRate::CreateHundred(50).Multiply(PartRate::CreateHundred(150)).TenThousand(), 7500);
  // The result of 1e13 does not fit an int and stops at the largest one.
  EXPECT_EQ(PartRate::CreateNormalize(1e9F).TenThousand(), std::numeric_limits<int>::max());
}

TEST(TimeUnit, RoundsMillisecondsButNotSeconds) {
  const TimeUnit time = TimeUnit::CreateMilliseconds(2.5F);
  EXPECT_EQ(time.Milliseconds(), 2);
  EXPECT_EQ(time.Seconds(), 0.0025F);
  // Equality looks at the exact time, not at the rounded milliseconds, which are 2 for both.
  EXPECT_NE(time, TimeUnit::CreateMilliseconds(2));
  EXPECT_EQ(TimeUnit::CreateSeconds(0.0005F).Milliseconds(), 0);
  EXPECT_EQ(TimeUnit::CreateSeconds(1.5F).Sum(TimeUnit::One), TimeUnit::CreateMilliseconds(2500));
}

TEST(ValueTypes, AnUnknownFormGivesZeroInEveryForm) {
  // The cast makes a form that no enumerator has; the amount is then dropped instead of being read
  // in some other form.
  const PartRate rate(PartRate::Part(5), 2500);
  EXPECT_EQ(std::tuple(rate.HundredThousand(), rate.TenThousand(), rate.Hundred(), rate.Permille()), std::tuple(0, 0, 0.F, 0.F));
  const TimeUnit time(TimeUnit::Unit(2), 1500);
  EXPECT_EQ(std::tuple(time.Milliseconds(), time.Seconds()), std::tuple(0, 0.F));
  const DataSizeUnit size(DataSizeUnit::Unit(3), 1.5F);
  EXPECT_EQ(std::tuple(size.Bytes(), size.KiloBytes(), size.MegaBytes()), std::tuple(0, 0.F, 0.F));
}

TEST(DataSizeUnit, CountsInThousands) {
  // One is a kilobyte, not a byte, and a kilobyte has 1000 bytes.
  EXPECT_EQ(DataSizeUnit::One, DataSizeUnit(DataSizeUnit::Unit::KiloBytes, 1));
  EXPECT_EQ(DataSizeUnit::CreateMegaBytes(1.5F).Sum(DataSizeUnit::One).Bytes(), 1'501'000);
  EXPECT_EQ(DataSizeUnit::CreateBytes(2'500'000).MegaBytes(), 2.5F);
}

TEST(Stats, ReadAsTheScreensShowThem) {
  EXPECT_EQ(HP(0).DisplayValue(), "0");
  // Any remainder of life shows as at least 1, so 0 is kept for a unit without hit points. Larger
  // values are cut, not rounded.
  EXPECT_EQ(HP(0.4F).DisplayValue(), "1");
  EXPECT_EQ(HP(1234.9F).DisplayValue(), "1234");
  EXPECT_EQ(HP(2.9F).LongValue(), 2);
  EXPECT_EQ(HP(-2.9F).LongValue(), -2);
  // Converting a float that is out of range to an integer is undefined in C++, so the value has to
  // be limited first.
  EXPECT_EQ(HP(1e30F).LongValue(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(HP(-std::numeric_limits<float>::infinity()).LongValue(), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(HP(std::numeric_limits<float>::quiet_NaN()).DisplayValue(), "0");
  // Unlike hit points, attack is rounded, halves upwards, and has a separator for thousands.
  EXPECT_EQ(Attack(1234.5F).DisplayValue(), "1,235");
  EXPECT_EQ(Speed(1.2F).DisplayValue(), "1.2");
  EXPECT_EQ(AttackArea(Pixel(1500)).Expand(1.2F).DisplayValue(), "1,800");
  // An interval of zero has no speed, so a dash stands in for a division by zero.
  EXPECT_EQ(AttackSpeed(TimeUnit::Zero).DisplayValue(), "-");
  EXPECT_EQ(AttackSpeed(TimeUnit::One).DisplayValue(), "1,000");
  // 1000 divided by 2 seconds is 500, and the rate of 50 % halves it.
  EXPECT_FLOAT_EQ(AttackSpeed(TimeUnit::CreateSeconds(2), PartRate::CreateHundred(50)).Value(), 250);
}

TEST(UnitVocabulary, NumbersOutsideAnEnumerationHaveNoNameAndNoTint) {
  EXPECT_EQ(GetName(AttackPowerType::Energy), "特殊");
  EXPECT_EQ(GetName(AttackPowerType(0)), "");
  EXPECT_EQ(GetName(ClassType::Berserker), "バーサーカー");
  EXPECT_EQ(GetName(ClassType(13)), "");
  EXPECT_EQ(GetColor(UnitAttribute::Power).a, 1);
  // White with zero alpha, so an unknown attribute draws nothing.
  EXPECT_EQ(GetColor(UnitAttribute(9)), (Color{1, 1, 1, 0}));
}

}  // namespace
}  // namespace Vorlan::Domain::InGame::Model
