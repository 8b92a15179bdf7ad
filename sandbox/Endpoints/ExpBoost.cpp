// The experience boost that an advert turns on: the heroes' experience of the next quest clears is ten times as much.

#include "sandbox/Game/Endpoint.h"
#include "sandbox/Game/Progress.h"

namespace Vorlan::Sandbox {
namespace {

constexpr Int BoostsADay = 5;
constexpr Int ClearsABoost = 5;

Json::Value TurnOn(Call& call) {
  Row& boost = DayExpBoost(call);
  Require(boost.Number("DayBoostOnCount") < BoostsADay, "no boost is left today");
  boost.Add("DayBoostOnCount", 1);
  boost["BoostCount"] = ClearsABoost;
  return {};
}

const Endpoint Endpoints[] = {{Method::Post, "ExpBoost", TurnOn}};

}  // namespace
}  // namespace Vorlan::Sandbox
