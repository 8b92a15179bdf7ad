#pragma once

#include "Domain/Home/Model/BattleResultParameters.h"
#include "Domain/Home/UseCase/BattleResultPorts.h"
#include "Domain/Menu/CycleEventMenu/Model/CycleEvent.h"
#include "Domain/Menu/CycleEventMenu/UseCase/CycleEventPorts.h"
#include "Domain/Notification/UseCase/PopUpQueues.h"
#include "Domain/Quest/UseCase/IQuestService.h"
#include "Domain/Unit/UseCase/UnitPorts.h"
#include "Presentation/Modal/Presenter/ModalPresenter.h"

namespace Vorlan::Presentation::Home::Presenter {

/// Shows the victory of battles that nobody watched, an ended auto run's or a skip's, in a modal on the home screen. For a
/// cycle event's quest it first fetches the event again, so that the result shows the team's event bonuses. Built once by the
/// home scene's container.
class UnwatchedVictory : public Subscriber {
 public:
  struct Services {
    Modal::Presenter::IModalRenderable& modals;
    Domain::Menu::CycleEventMenu::UseCase::ICycleEventService& events;
    Domain::Menu::CycleEventMenu::Model::ICycleEvent& event;
    Domain::Unit::UseCase::IUnitService& units;
    Domain::Quest::UseCase::IQuestService& quests;
    /// Held back from the answer until the result's rewards show, as after a battle that was watched.
    Domain::Notification::UseCase::IUnitNewGetNotificationDisplayer& newUnits;
    Domain::Notification::UseCase::IGadgetAwakingLevelUpNotificationDisplayer& gadgetLevels;
  };

 protected:
  /// `isQuestReread`: an event quest is looked up again after the fetch, and its missions' flags taken from that.
  /// `container` is the scene's, with which the victory's views are made.
  UnwatchedVictory(const Services& services, Container& container, bool isQuestReread)
      : use_(services), container_(container), isQuestReread_(isQuestReread) {}

  void Display(Domain::Home::UseCase::VictoryResult result);
  virtual void Open(Domain::Home::UseCase::VictoryResult result) = 0;

  /// Opens the modal over the victory.
  template <class Parameters>
  void Render(const std::shared_ptr<Parameters>& parameters, const Domain::Home::UseCase::VictoryResult& result);

 private:
  void ApplyEventBonuses(const Domain::Team::Model::Team& team) const;
  void HoldPopUps(bool isHeld) const {
    use_.newUnits.SetIsActive(!isHeld);
    use_.gadgetLevels.SetIsActive(!isHeld);
  }

  Services use_;
  Container& container_;
  bool isQuestReread_;
  /// The battle of the last result.
  Domain::SceneDTO::ToInGameDTO toInGameDto_;
};

class AutoBattleResultDisplayer final : public UnwatchedVictory, public Domain::Home::UseCase::IAutoBattleResultDisplayer {
 public:
  AutoBattleResultDisplayer(const Services& services, Container& container) : UnwatchedVictory(services, container, true) {}
  void DisplayVictoryResult(const Domain::Home::UseCase::VictoryResult& result) override { Display(result); }

 private:
  void Open(Domain::Home::UseCase::VictoryResult result) override;
};

class SkipBattleResult final : public UnwatchedVictory, public Domain::Home::UseCase::ISkipBattleResultrenderable {
 public:
  SkipBattleResult(const Services& services, Container& container) : UnwatchedVictory(services, container, false) {}
  void DisplayVictoryResult(const Domain::Home::UseCase::VictoryResult& result) override { Display(result); }

 private:
  void Open(Domain::Home::UseCase::VictoryResult result) override;
};

}  // namespace Vorlan::Presentation::Home::Presenter
