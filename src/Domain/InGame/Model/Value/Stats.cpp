/*
 * Turns stats into the text that the screens show and derives the attack speed from the cool time.
 */
#include "Domain/InGame/Model/Value/Stats.h"

#include "Core/Format.h"

namespace Vorlan::Domain::InGame::Model {

std::string StatText(double value) { return FormatNumber(value, "N0"); }

std::string HP::DisplayValue() const {
  if (Value() == 0) return "0";
  return Value() < 1 ? "1" : std::to_string(LongValue());
}

std::string Speed::DisplayValue() const { return ToText(Value()); }

float AttackSpeed::Value() const {
  // Keeps a cool time of zero from dividing by zero.
  if (coolTime_.Milliseconds() < 1) return 0;
  // 2000 ms at a rate of 1.5 give 750.
  return 1 / static_cast<float>(coolTime_.Milliseconds()) * rate_.Normalized() * 1'000'000;
}

std::string AttackSpeed::DisplayValue() const { return coolTime_.Milliseconds() < 1 ? "-" : StatText(Value()); }

}  // namespace Vorlan::Domain::InGame::Model
