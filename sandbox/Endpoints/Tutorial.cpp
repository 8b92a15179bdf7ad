// Noting finished tutorials, and the choice of a hero that ends the first ones.

#include "sandbox/Game/Endpoint.h"
#include "sandbox/Game/Inventory.h"
#include "sandbox/Game/Progress.h"
#include "sandbox/Game/Quest.h"

namespace Vorlan::Sandbox {
namespace {

void NoteLessons(Call& call, Json::Value&) {
  for (const Row& lesson : call.data["Lessons"].Where({{"Path", call.path}})) {
    const Int quest = lesson.Number("QuestId");
    if (quest == 0 || Quest(call, MainKind, 1, quest).RecordTime()) MarkDone(call, Lesson(lesson.Number("TutorialId")));
  }
}

Json::Value ChooseHero(Call& call) {
  const Int hero = call.Number("FirstSelectUnitId");
  Require(call.data["FirstSelectUnits"].Find({{"UnitId", hero}}), "that hero is not on offer");
  Require(!IsDone(call, Lesson::HeroChoice), "a hero has been chosen already");
  Grant(call, {ItemType(call.data.Code("Hero5")), 1, hero});
  return {};
}

const After EveryRequest{"", NoteLessons};
const Endpoint Endpoints[] = {{Method::Post, "Unit/FirstSelectUnit", ChooseHero}};

}  // namespace
}  // namespace Vorlan::Sandbox
