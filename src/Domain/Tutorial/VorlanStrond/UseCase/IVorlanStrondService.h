#pragma once

#include <cstdint>
#include <vector>

#include "Core/Callback.h"
#include "Core/Lifetime.h"
#include "Domain/Tutorial/VorlanStrond/Model/VorlanStrondData.h"

namespace Vorlan::Domain::Tutorial::VorlanStrond::UseCase {

/// The first hero selection: who is on offer, and the player's choice.
class IVorlanStrondService {
 public:
  virtual ~IVorlanStrondService() = default;
  virtual void RequestVorlanStrondSelect(Lifetime& lifetime, std::int64_t firstSelectUnitId, Completion<> succeeded,
                                         Completion<> failed) = 0;
  [[nodiscard]] virtual std::vector<Model::VorlanStrondData> GetUnitProfiles() const = 0;
};

}  // namespace Vorlan::Domain::Tutorial::VorlanStrond::UseCase
