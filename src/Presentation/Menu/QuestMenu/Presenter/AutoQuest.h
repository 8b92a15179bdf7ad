#pragma once

#include "App/Time/IGameTime.h"
#include "Domain/Analytics/IAnalyticsSender.h"
#include "Domain/Home/UseCase/BattleResultPorts.h"
#include "Domain/Home/UseCase/HomeShellPorts.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestRenderPorts.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestStart.h"
#include "Domain/Quest/UseCase/IQuestService.h"
#include "Domain/Team/UseCase/TeamPorts.h"
#include "Presentation/Modal/Presenter/ModalPresenter.h"

/// The modals of laps that nobody fights: the setting of an auto run, its cancel, the lap times of its ranks, and the skip.
/// Each presenter is built once by its scene's or its menu's container.
namespace Vorlan::Presentation::Menu::QuestMenu::Presenter {

/// What the auto run's setting tells, and the start animation that it plays when told.
class IAutoQuestSettingObservable {
 public:
  virtual ~IAutoQuestSettingObservable() = default;
  /// The lap count confirmed.
  [[nodiscard]] virtual Stream<int> OnAutoStart() const = 0;
  [[nodiscard]] virtual Stream<> OnAutoAnimFinish() const = 0;
  /// Plays the start animation.
  virtual void OnAutoAnimStart() = 0;
  [[nodiscard]] virtual Stream<> OnDetailOpen() const = 0;
};

class IAutoQuestCancelObservable {
 public:
  virtual ~IAutoQuestCancelObservable() = default;
  /// The modal has begun to close, whatever closed it.
  [[nodiscard]] virtual Stream<> OnClose() const = 0;
  [[nodiscard]] virtual Stream<> OnCancelStart() const = 0;
};

class IQuestSkipObservable {
 public:
  virtual ~IQuestSkipObservable() = default;
  /// The skip count confirmed.
  [[nodiscard]] virtual Stream<int> OnSkipStart() const = 0;
};

/// Starts an auto run of the laps that the player chose, and once the server has taken it plays the start and goes home.
class AutoQuestSetting final : public Domain::Menu::QuestMenu::UseCase::IAutoQuestSettingRenderable, public Subscriber {
 public:
  AutoQuestSetting(Modal::Presenter::IModalRenderable& modals, Domain::Menu::QuestMenu::UseCase::IAutoQuestSetting& setting,
                   Domain::Menu::QuestMenu::UseCase::IAutoQuestTimeDetailRenderable& detail,
                   Domain::Home::UseCase::IMenuTransition& menus)
      : modals_(modals), setting_(setting), detail_(detail), menus_(menus) {}

  void Render(std::shared_ptr<Domain::Menu::QuestMenu::Model::AutoQuestSettingParameters> parameters) override;

 private:
  Modal::Presenter::IModalRenderable& modals_;
  Domain::Menu::QuestMenu::UseCase::IAutoQuestSetting& setting_;
  Domain::Menu::QuestMenu::UseCase::IAutoQuestTimeDetailRenderable& detail_;
  Domain::Home::UseCase::IMenuTransition& menus_;
};

/// Shows how far a running auto run has come, and stops it early: the laps that are over are paid out and shown.
class AutoQuestCancel final : public Domain::Menu::QuestMenu::UseCase::IAutoQuestCancelRenderable, public Subscriber {
 public:
  struct Services {
    Domain::Menu::QuestMenu::UseCase::IQuestService& requests;
    Domain::Quest::UseCase::IQuestService& quests;
    Domain::Team::UseCase::ITeamService& teams;
    Domain::Home::UseCase::IAutoBattleResultDisplayer& results;
    Domain::Analytics::IAnalyticsSender& analytics;
  };
  struct Player {
    Domain::User::Model::AutoQuestBattle& autoQuestBattle;
    Domain::User::Model::UserAttribute& attribute;
    Domain::User::Model::ExpBoost& expBoost;
  };

  AutoQuestCancel(Modal::Presenter::IModalRenderable& modals, const Services& services, const Player& player)
      : modals_(modals), services_(services), player_(player) {}

  void Render(std::shared_ptr<Domain::Menu::QuestMenu::Model::AutoQuestCancelParameters> parameters) override;

 private:
  void Cancel(App::Modal::AbstractModal& modal, const std::function<void()>& refresh);

  Modal::Presenter::IModalRenderable& modals_;
  Services services_;
  Player player_;
};

/// The lap ranks of a quest, which needs no more than opening.
using AutoQuestTimeDetail = Modal::Presenter::ModalOpener<Domain::Menu::QuestMenu::Model::AutoQuestTimeDetailParameters>;

/// Spends skip tickets on the count that the player chose. The modal closes at once; the use case shows the result.
class QuestSkip final : public Domain::Menu::QuestMenu::UseCase::IQuestSkipRenderable, public Subscriber {
 public:
  QuestSkip(Modal::Presenter::IModalRenderable& modals, Domain::Menu::QuestMenu::UseCase::IQuestSkip& skip)
      : modals_(modals), skip_(skip) {}

  void Render(std::shared_ptr<Domain::Menu::QuestMenu::Model::QuestSkipParameters> parameters) override;

 private:
  Modal::Presenter::IModalRenderable& modals_;
  Domain::Menu::QuestMenu::UseCase::IQuestSkip& skip_;
};

}  // namespace Vorlan::Presentation::Menu::QuestMenu::Presenter
