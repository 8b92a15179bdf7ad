#pragma once

#include <vector>

#include "App/PopupTextSystem/IPopupTextSystem.h"
#include "App/Time/IGameTime.h"
#include "App/TouchSystem/ITouchEnableManager.h"
#include "Domain/AdReward/UseCase/IAdRewardRenderable.h"
#include "Domain/Home/UseCase/BattleResultPorts.h"
#include "Domain/Home/UseCase/HomeShellPorts.h"
#include "Domain/Home/UseCase/IHomeService.h"
#include "Domain/Home/UseCase/RecoverStamina.h"
#include "Domain/Menu/CycleEventMenu/Model/CycleEvent.h"
#include "Domain/Menu/CycleEventMenu/UseCase/CycleEventPorts.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestRenderPorts.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestStart.h"
#include "Domain/Quest/UseCase/IQuestService.h"
#include "Domain/Team/UseCase/TeamPorts.h"
#include "Domain/Unit/Model/UnitSort.h"
#include "Domain/Unit/UseCase/UnitDisplayers.h"
#include "Domain/Unit/UseCase/UnitPorts.h"
#include "Domain/UsefulPass/UseCase/UsefulPassPorts.h"
#include "Presentation/Menu/QuestMenu/Presenter/Interface/QuestMenuViews.h"
#include "Presentation/Modal/Presenter/ModalPresenter.h"
#include "Presentation/Team/Presenter/TeamPresenters.h"
#include "Presentation/Unit/View/UnitList.h"

/// The presenters of the last two pages before a battle, the quest's detail and the deck selection, and of the modals that
/// they open. Each is built once by the quest menu's container.
namespace Vorlan::inline Core {
class FrameLoop;
}

namespace Vorlan::Presentation::Menu::QuestMenu::Presenter {

/// Gives every hero that the quest menu holds the event bonus that it earns in the quest: a share for a cycle event's quest,
/// and none (-1) for any other.
class EventBonuses {
 public:
  EventBonuses(Domain::Unit::UseCase::IUnitService& units, Domain::Unit::Model::IUnitSort& unitSort,
               Domain::Menu::CycleEventMenu::Model::ICycleEvent& event)
      : units_(units), unitSort_(unitSort), event_(event) {}

  void Apply(const Domain::Quest::Model::Quest& quest) const;
  /// The same for the heroes of one team.
  void Apply(const Domain::Quest::Model::Quest& quest, const Domain::Team::Model::Team& team) const;
  /// The bonus of one hero in the quest.
  [[nodiscard]] int Of(const Domain::Quest::Model::Quest& quest, std::int64_t unitId) const;
  /// The team's sum; -1 outside a cycle event.
  [[nodiscard]] int OfTeam(const Domain::Quest::Model::Quest& quest, const Domain::Team::Model::Team& team) const;

 private:
  Domain::Unit::UseCase::IUnitService& units_;
  Domain::Unit::Model::IUnitSort& unitSort_;
  Domain::Menu::CycleEventMenu::Model::ICycleEvent& event_;
};

/// One quest before the player commits to it: its particulars, and the ways on to a battle, an auto run or a skip.
class QuestDetail final : public Subscriber, public Domain::Menu::QuestMenu::UseCase::IQuestDetailRenderable {
 public:
  struct Modals {
    Domain::Menu::QuestMenu::UseCase::QuestMissionDisplayer& missions;
    Domain::Menu::QuestMenu::UseCase::QuestDropSubSkillDisplayer& subSkills;
    Domain::Menu::QuestMenu::UseCase::StageDetailDisplayer& stage;
    Domain::Menu::QuestMenu::UseCase::AutoQuestTimeDetailDisplayer& lapTimes;
    Domain::Menu::QuestMenu::UseCase::QuestSkipDisplayer& skip;
    Domain::Unit::UseCase::IEnemyListDisplayer& enemies;
    Domain::Menu::QuestMenu::UseCase::IExpBoostRenderable& expBoost;
    Domain::Menu::QuestMenu::UseCase::IAutoQuestCancelRenderable& autoCancel;
    Domain::Home::UseCase::IAutoBattleResultDisplayer& autoResult;
    Domain::AdReward::UseCase::IAdRewardRenderable& adverts;
  };
  struct Player {
    Domain::User::Model::UserAttribute& attribute;
    Domain::User::Model::AutoQuestBattle& autoQuestBattle;
    Domain::User::Model::ExpBoost& expBoost;
    Domain::Team::Model::ITeams& teams;
    App::Time::IGameTime& gameTime;
  };
  struct Services {
    Domain::Quest::UseCase::IQuestService& quests;
    Domain::Menu::QuestMenu::UseCase::IQuestService& requests;
    Domain::Menu::CycleEventMenu::UseCase::ICycleEventService& events;
    Domain::UsefulPass::UseCase::IUsefulPassService& passes;
    Domain::Home::UseCase::IExpBoostService& expBoost;
  };

  QuestDetail(IQuestDetailRenderer& view, IQuestDetailObservable& events,
              Domain::Menu::QuestMenu::UseCase::IDeckSelectRenderable& deck, IDeckSelectObservable& deckEvents,
              const Modals& modals, const Player& player, const Services& services, const EventBonuses& bonuses,
              Domain::Home::UseCase::IMenuTransition& menus, App::PopupTextSystem::IPopupTextSystem& popups,
              App::TouchSystem::ITouchEnableManager& touch, const FrameLoop& loop);

  /// The team choice behind the detail is readied this many frames after the detail shows.
  static constexpr int ReadyDeckAfterFrames = 2;
  /// Held from a tap that opens the team choice until it shows.
  static constexpr const char* OpenDeckLock = "QuestDetailOpenDeck";
  /// The longest, in seconds, that a tap waits for the team choice to be ready, so that a picture that does not come holds
  /// the detail for no longer.
  static constexpr float MostOpenDeckWait = 0.5F;

  void Show(const Domain::Quest::Model::QuestPtr& quest) override;
  void Ready(const Domain::Quest::Model::QuestPtr& quest) override { view_.Prefetch(quest); }
  void Hide() override;

 private:
  /// Shows the team choice once it is ready: at once when its readying has ended and its pictures are made, and otherwise in
  /// the frame after.
  void OpenDeck(const Domain::Quest::Model::QuestPtr& quest, bool isAuto);
  void ShowDeck(const Domain::Quest::Model::QuestPtr& quest, bool isAuto);
  /// Shows the quest on screen again, with everything that may have changed.
  void Refresh();
  void OnAutoCancel();
  void CollectAutoRun(const Domain::Quest::Model::QuestPtr& autoQuest);
  void OnExpBoost();

  IQuestDetailRenderer& view_;
  Domain::Menu::QuestMenu::UseCase::IDeckSelectRenderable& deck_;
  Modals modals_;
  Player player_;
  Services services_;
  EventBonuses bonuses_;
  App::PopupTextSystem::IPopupTextSystem& popups_;
  App::TouchSystem::ITouchEnableManager& touch_;
  const FrameLoop& loop_;
  Domain::Quest::Model::QuestPtr quest_;
  Lifetime readying_;
  Lifetime opening_;
  bool isDeckReadied_ = false;  ///< Whether the team choice has been readied since the detail last showed.
};

/// The last page before a battle: the teams, the checks that lead to the start, and team editing in place.
class DeckSelect final : public Subscriber, public Domain::Menu::QuestMenu::UseCase::IDeckSelectRenderable {
 public:
  /// The quest menu's own team editor, which the deck selection opens over itself.
  struct TeamEditing {
    Domain::Team::UseCase::ITeamRenderable& screen;
    Team::Presenter::ITeamDeckRenderer& deck;
    Team::Presenter::ITeamTabGroupObservable& tabs;
    Unit::View::ISortRenderer& sort;
    Domain::Team::UseCase::TeamUpdate& update;
  };
  /// The deck selection's own team view, tabs and unisons, and what they show.
  struct TeamSelect {
    ITeamSelectBridge& bridge;
    const Domain::Team::UseCase::ITeamService& teamService;
    Domain::Team::UseCase::ICheckTabLock& checkTabLock;
    Domain::Team::UseCase::ICheckViewdTabUnlock& checkViewdTabUnlock;
    const Domain::Quest::UseCase::IQuestService& quests;
  };

  DeckSelect(IDeckSelectRenderer& view, IDeckSelectObservable& events, Domain::Team::Model::ITeams& teams,
             Domain::Menu::QuestMenu::UseCase::IQuestStart& start,
             Domain::Menu::QuestMenu::UseCase::QuestWarningDisplayer& warning,
             Domain::Home::UseCase::IRecoverStaminaDisplayer& recoverStamina,
             Domain::Menu::QuestMenu::UseCase::AutoQuestSettingDisplayer& autoSetting, const EventBonuses& bonuses,
             const TeamEditing& editing, const TeamSelect& select, App::PopupTextSystem::IPopupTextSystem& popups);

  void Show(const Domain::Quest::Model::QuestPtr& quest, bool isAuto) override;
  void Ready() override;
  [[nodiscard]] int FramesToReady() const override { return view_.FramesToReady(); }
  void Hide() override { view_.Hide(); }

  /// Whether the team has a hero of every type that the quest calls for.
  [[nodiscard]] static bool HasRequiredTypes(const Domain::Quest::Model::Quest& quest, const Domain::Team::Model::Team& team);

 private:
  void StartEdit();
  void EndEdit();
  /// Makes the team at the tab current and shows it with its bonus and unisons.
  void SelectTeam(int index);
  /// Shows the team at the tab of the deck selection again, after a save.
  void Reload();
  /// The event bonus of the team at the editor's tab, on both team views.
  void ShowEditedBonus(int index);
  void ShowTeam(const Domain::Team::Model::TeamPtr& team);
  void ShowBonus(const Domain::Team::Model::Team& team);
  void SetGadgetLock();
  [[nodiscard]] std::vector<std::string> TeamNames() const;
  [[nodiscard]] Domain::Team::Model::TeamPtr TeamAt(int index) const;
  [[nodiscard]] Domain::Team::Model::TeamPtr CurrentTeam() const;

  IDeckSelectRenderer& view_;
  Domain::Team::Model::ITeams& teams_;
  EventBonuses bonuses_;
  TeamEditing editing_;
  TeamSelect select_;
  App::PopupTextSystem::IPopupTextSystem& popups_;
  Domain::Quest::Model::QuestPtr quest_;
  /// The way the team is shown here: 1 its heroes, 2 their gadgets, 3 its unisons.
  int showMode_ = 1;
};

/// The stage detail modal, and on top of it the gimmicks'.
class StageDetail final : public Domain::Menu::QuestMenu::UseCase::IStageDetailRenderable, public Subscriber {
 public:
  StageDetail(Modal::Presenter::IModalRenderable& modals, Domain::Menu::QuestMenu::UseCase::QuestGimmickDisplayer& gimmicks)
      : modals_(modals), gimmicks_(gimmicks) {}
  void Render(std::shared_ptr<Domain::Menu::QuestMenu::Model::StageDetailParameters> parameters) override;

 private:
  Modal::Presenter::IModalRenderable& modals_;
  Domain::Menu::QuestMenu::UseCase::QuestGimmickDisplayer& gimmicks_;
};

/// The warning about a missing type of hero, whose start button starts the quest all the same.
class QuestWarning final : public Domain::Menu::QuestMenu::UseCase::IQuestWarningRenderable, public Subscriber {
 public:
  QuestWarning(Modal::Presenter::IModalRenderable& modals, Domain::Menu::QuestMenu::UseCase::IQuestWarning& warning)
      : modals_(modals), warning_(warning) {}
  void Render(std::shared_ptr<Domain::Menu::QuestMenu::Model::QuestWarningParameters> parameters) override;

 private:
  Modal::Presenter::IModalRenderable& modals_;
  Domain::Menu::QuestMenu::UseCase::IQuestWarning& warning_;
};

/// What the views of the two modals above tell.
class IStageDetailObservable {
 public:
  virtual ~IStageDetailObservable() = default;
  [[nodiscard]] virtual Stream<> OnOpenGimmickDetail() const = 0;
};

class IQuestWarningObservable {
 public:
  virtual ~IQuestWarningObservable() = default;
  [[nodiscard]] virtual Stream<> OnQuestStart() const = 0;
};

}  // namespace Vorlan::Presentation::Menu::QuestMenu::Presenter
