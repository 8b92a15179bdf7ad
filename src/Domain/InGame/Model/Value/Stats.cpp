#include "Domain/InGame/Model/Value/Stats.h"

#include <cmath>

#include "Core/Log.h"

namespace Vorlan::Domain::InGame::Model {

std::string StatText(double value) { return fmt::format("{}", fmt::group_digits(std::llround(value))); }

std::string HP::DisplayValue() const {
  if (Value() == 0) return "0";
  return Value() < 1 ? "1" : std::to_string(LongValue());
}

std::string Speed::DisplayValue() const { return fmt::format("{}", Value()); }

float AttackSpeed::Value() const {
  if (coolTime_.Milliseconds() < 1) return 0;
  return 1 / static_cast<float>(coolTime_.Milliseconds()) * rate_.Normalized() * 1'000'000;
}

std::string AttackSpeed::DisplayValue() const { return coolTime_.Milliseconds() < 1 ? "-" : StatText(Value()); }

}  // namespace Vorlan::Domain::InGame::Model
