#pragma once

#include <functional>
#include <string>
#include <variant>

#include "Core/Log.h"

namespace Vorlan::Domain::InGame::Model {

/// An immutable threshold with a comparison.
class IConditionValue {
 public:
  using Candidate = std::variant<std::monostate, float, int>;

  virtual ~IConditionValue() = default;
  [[nodiscard]] virtual std::string ValueToDisplay() const = 0;
  /// Nothing is converted: a candidate that is absent or of the other numeric type is never valid.
  [[nodiscard]] virtual bool Valid(Candidate candidate) const = 0;
};

/// Accepts a `T` for which `Compare(candidate, threshold)` holds.
template <class T, class Compare>
class ConditionValue : public IConditionValue {
 public:
  explicit ConditionValue(T threshold) : threshold_(threshold) {}

  [[nodiscard]] T Value() const { return threshold_; }
  [[nodiscard]] std::string ValueToDisplay() const override { return fmt::to_string(threshold_); }
  [[nodiscard]] bool Valid(Candidate candidate) const override {
    const T* value = std::get_if<T>(&candidate);
    return value != nullptr && Compare()(*value, threshold_);
  }

 private:
  T threshold_;
};

/// Built from milliseconds; holds and compares whole seconds.
template <class Compare>
class TimeConditionValue : public ConditionValue<int, Compare> {
 public:
  explicit TimeConditionValue(int milliseconds) : ConditionValue<int, Compare>(milliseconds / 1000) {}
};

using GreaterEqualFloatConditionValue = ConditionValue<float, std::greater_equal<>>;
using GreaterFloatConditionValue = ConditionValue<float, std::greater<>>;
using LessEqualFloatConditionValue = ConditionValue<float, std::less_equal<>>;
using LessFloatConditionValue = ConditionValue<float, std::less<>>;
using GreaterEqualIntegerConditionValue = ConditionValue<int, std::greater_equal<>>;
using GreaterIntegerConditionValue = ConditionValue<int, std::greater<>>;
using LessEqualIntegerConditionValue = ConditionValue<int, std::less_equal<>>;
using LessIntegerConditionValue = ConditionValue<int, std::less<>>;
using GreaterEqualTimeConditionValue = TimeConditionValue<std::greater_equal<>>;
using LessEqualTimeConditionValue = TimeConditionValue<std::less_equal<>>;

}  // namespace Vorlan::Domain::InGame::Model
