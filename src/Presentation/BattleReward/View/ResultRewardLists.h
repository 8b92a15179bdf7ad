/*
 * Declares the panels that show a win's rewards. Each is handed its services through `Construct`
 * and keeps them as plain pointers, which its show method follows without a check, so `Construct`
 * has to come first. The cells are instantiated under `iconParent_` and none is removed, so a
 * further call adds to what is there.
 */
#pragma once

#include <vector>

#include "App/Sound/ISoundPlayer.h"
#include "Domain/BattleResult/Model/BattleResult.h"
#include "Domain/Gadget/UseCase/IGadgetService.h"
#include "Domain/Menu/CycleEventMenu/UseCase/CycleEventPorts.h"
#include "Domain/SceneDTO/ToInGameDTO.h"
#include "Domain/Unit/UseCase/UnitPorts.h"
#include "Domain/UsefulPass/UseCase/UsefulPassPorts.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Label.h"

/// The panels of the result's second page. Each shows itself.
namespace Vorlan::Presentation::BattleReward::View {

using Domain::BattleResult::Model::BattleResultInfo;

/// The items, which appear one after another.
class ResultRewardItemList final : public Engine::Component {
 public:
  // Keeps addresses only: both services must outlive the panel.
  void Construct(const Domain::UsefulPass::UseCase::IUsefulPassService& passes, App::Sound::ISoundPlayer& sounds) {
    passes_ = &passes;
    sounds_ = &sounds;
  }
  // Ends after the last cell has appeared and a short pause, or at once when there is no cell to
  // show.
  Routine ShowAsync(const BattleResultInfo& result);

 private:
  Engine::TemplateRef cell_{this, "itemCell"};
  Engine::Ref<Engine::SceneObject> iconParent_{this, "iconParent"};
  Engine::Ref<Engine::SceneObject> passArea_{this, "passArea"};
  Engine::Ref<Engine::SceneObject> empty_{this, "empty"};
  const Domain::UsefulPass::UseCase::IUsefulPassService* passes_ = nullptr;
  App::Sound::ISoundPlayer* sounds_ = nullptr;
};

/// The sub-skills, which appear together.
class ResultRewardSubskillList final : public Engine::Component {
 public:
  void Construct(const Domain::Gadget::UseCase::IGadgetService& gadgets, App::Sound::ISoundPlayer& sounds) {
    gadgets_ = &gadgets;
    sounds_ = &sounds;
  }
  // `newIds` only marks cells: an id in it that is not in `ids` shows nothing, and an id given
  // twice is marked in both cells.
  Routine ShowAsync(const std::vector<int>& ids, const std::vector<int>& newIds);

 private:
  /// By rank.
  Engine::TemplateList cells_{this, "subSkillCells"};
  Engine::Ref<Engine::SceneObject> iconParent_{this, "iconParent"};
  const Domain::Gadget::UseCase::IGadgetService* gadgets_ = nullptr;
  App::Sound::ISoundPlayer* sounds_ = nullptr;
};

/// An event's points, and the heroes whose bonus added to them.
class ResultPoint final : public Engine::Component {
 public:
  void Construct(const Domain::Menu::CycleEventMenu::UseCase::ICycleEventService& events,
                 const Domain::Unit::UseCase::IUnitService& units) {
    events_ = &events;
    units_ = &units;
  }
  // Not a routine, so the caller adds its own pause. `battle` must hold a quest and a deck, as
  // both are read without a check.
  void Show(const BattleResultInfo& result, const Domain::SceneDTO::ToInGameDTO& battle);

 private:
  Engine::Ref<Engine::Label> totalBonusText_{this, "totalBonusText"};
  Engine::Ref<Engine::Label> getPointText_{this, "getPointText"};
  Engine::Ref<Engine::Label> bonusPointText_{this, "bonusPointText"};
  Engine::Ref<Engine::Label> afterPointText_{this, "afterPointText"};
  Engine::TemplateRef cell_{this, "bonusCell"};
  Engine::Ref<Engine::SceneObject> iconParent_{this, "iconParent"};
  Engine::Ref<Engine::SceneObject> empty_{this, "empty"};
  const Domain::Menu::CycleEventMenu::UseCase::ICycleEventService* events_ = nullptr;
  const Domain::Unit::UseCase::IUnitService* units_ = nullptr;
};

}  // namespace Vorlan::Presentation::BattleReward::View
