#pragma once

#include <optional>
#include <string>
#include <vector>

#include "App/Time/IGameTime.h"
#include "Data/Api/Response/LoginResponses.h"
#include "Data/DataStore/Master/ItemTables.h"
#include "Data/Translation/Vocabulary.h"
#include "Domain/UsefulPass/Model/UsefulPass.h"
#include "Engine/Storage/Preferences.h"

namespace Vorlan::Data::Translation {

namespace PassModel = Domain::UsefulPass::Model;

/// The owned passes and the texts about them. A pass or an effect that the master data lacks is logged and left out.
class UsefulPass {
 public:
  using Passes = std::vector<PassModel::UsefulPassListModel>;

  UsefulPass(const Master::UsefulPasses& passes, const Master::UsefulPassEffectGroups& groups,
             const Master::UsefulPassEffects& effects, const App::Time::IGameTime& time, Engine::Preferences& store)
      : passes_(passes), groups_(groups), effects_(effects), time_(time), store_(store) {}

  [[nodiscard]] static Passes GetUsefulPassList(const std::optional<std::vector<Api::Response::UsefulPass>>& records);
  [[nodiscard]] std::vector<PassModel::UsefulPassCellModel> GetUsefulPassCellList(const Passes& owned) const;
  /// The passes that have gone since the last call, even one of an earlier run, and then those that end within four days.
  [[nodiscard]] std::vector<PassModel::PassExpirationModel> GetPassExpirationList(const Passes& owned) const;
  /// The time left, in words.
  [[nodiscard]] std::string EndDateString(const std::string& endGameDate) const;

 private:
  [[nodiscard]] std::vector<PassModel::UsefulPassEffectDetailModel> GetEffectList(int groupId) const;
  [[nodiscard]] std::vector<std::string> EffectDescriptions(int groupId) const;
  [[nodiscard]] Master::UsefulPassEffects::RowPtr FindEffect(int effectType) const;

  const Master::UsefulPasses& passes_;
  const Master::UsefulPassEffectGroups& groups_;
  const Master::UsefulPassEffects& effects_;
  const App::Time::IGameTime& time_;
  Engine::Preferences& store_;
};

}  // namespace Vorlan::Data::Translation
