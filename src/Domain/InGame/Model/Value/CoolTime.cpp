/*
 * Restarts a ready countdown from its full total and keeps its speed rate.
 */
#include "Domain/InGame/Model/Value/CoolTime.h"

#include "Core/Log.h"

namespace Vorlan::Domain::InGame::Model {

CoolTime CoolTime::Start() const {
  if (IsInCoolTime()) Fail("Already in cool time");
  return {total_, total_, speedRate_};
}

}  // namespace Vorlan::Domain::InGame::Model
