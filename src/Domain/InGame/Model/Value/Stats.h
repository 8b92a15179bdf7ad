#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "Domain/InGame/Model/Value/PartRate.h"
#include "Domain/InGame/Model/Value/Pixel.h"
#include "Domain/InGame/Model/Value/TimeUnit.h"

namespace Vorlan::Domain::InGame::Model {

/// One immutable stat of a unit. `Tag` keeps stats of the same representation from being mixed up.
template <typename Tag, typename T>
class Stat {
 public:
  constexpr Stat() = default;
  constexpr explicit Stat(T value) : value_(value) {}

  [[nodiscard]] constexpr T Value() const { return value_; }

  constexpr bool operator==(const Stat&) const = default;

 private:
  T value_{};
};

/// A stat as the screens show it: whole, with group separators.
std::string StatText(double value);

/// A numeric stat that the screens show.
template <typename Tag, typename T>
class ShownStat : public Stat<Tag, T> {
 public:
  using Stat<Tag, T>::Stat;
  [[nodiscard]] std::string DisplayValue() const { return StatText(this->Value()); }
};

using Attack = ShownStat<struct AttackTag, float>;
using Defense = ShownStat<struct DefenseTag, float>;
/// The number of consecutive hits of one attack.
using AttackContinuousCount = ShownStat<struct AttackContinuousCountTag, int>;
/// The number of targets of one attack.
using AttackTargetCount = ShownStat<struct AttackTargetCountTag, int>;
using AttackCoolTime = Stat<struct AttackCoolTimeTag, int>;
/// The size of a unit's body.
using HitArea = Stat<struct HitAreaTag, Pixel>;

/// Hit points. Any fraction of a point shows as 1, so that a living unit never shows 0.
class HP : public Stat<HP, float> {
 public:
  using Stat::Stat;
  /// Truncated toward zero; beyond the 64-bit range it saturates, and what is not a number gives 0.
  [[nodiscard]] constexpr std::int64_t LongValue() const {
    constexpr float Limit = 0x1p63F;  // The first float that does not fit.
    const float value = Value();
    if (value != value) return 0;
    if (value >= Limit) return std::numeric_limits<std::int64_t>::max();
    if (value <= -Limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
  }
  [[nodiscard]] std::string DisplayValue() const;
};

/// Distance covered in one battle second.
class Speed : public Stat<Speed, float> {
 public:
  using Stat::Stat;
  static const Speed Zero;
  [[nodiscard]] std::string DisplayValue() const;
};

inline constexpr Speed Speed::Zero{0};

/// The attack range around a unit.
class AttackArea : public Stat<AttackArea, Pixel> {
 public:
  using Stat::Stat;
  [[nodiscard]] constexpr AttackArea Expand(float rate) const { return AttackArea(Pixel(Value().Value() * rate)); }
  [[nodiscard]] std::string DisplayValue() const { return StatText(Value().Value()); }
};

/// An ally blocks an enemy when its level reaches the enemy's.
class BlockLevel : public ShownStat<BlockLevel, int> {
 public:
  using ShownStat::ShownStat;
  [[nodiscard]] constexpr bool GreaterOrEqual(const BlockLevel& other) const { return Value() >= other.Value(); }
};

/// How fast a unit attacks, as the screens rate it: 1000 is one attack a second.
class AttackSpeed {
 public:
  constexpr AttackSpeed() = default;
  constexpr explicit AttackSpeed(TimeUnit coolTime, PartRate rate = PartRate::One) : coolTime_(coolTime), rate_(rate) {}

  [[nodiscard]] float Value() const;
  [[nodiscard]] std::string DisplayValue() const;

 private:
  TimeUnit coolTime_;
  PartRate rate_ = PartRate::One;
};

}  // namespace Vorlan::Domain::InGame::Model
