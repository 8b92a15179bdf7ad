#pragma once

#include "App/PopupTextSystem/IPopupTextSystem.h"
#include "Domain/Apps/UseCase/ConversionNgWord.h"
#include "Domain/Common/UseCase/CommonModals.h"
#include "Domain/Quest/UseCase/IQuestService.h"
#include "Domain/Team/UseCase/TeamEdit.h"
#include "Presentation/Modal/Presenter/ModalPresenter.h"
#include "Presentation/Team/View/ReplacementUnits.h"
#include "Presentation/Team/View/TeamViews.h"
#include "Presentation/Team/View/UnisonList.h"

/// The presenters of team editing, which the team menu and the quest menu each have a set of.
namespace Vorlan::Presentation::Team::Presenter {

namespace TeamModel = Domain::Team::Model;
namespace TeamUseCase = Domain::Team::UseCase;

using ITeamDeckRenderer = View::TeamDeck;
using ITeamDeckObservable = View::TeamDeck;
using ITeamRenderer = View::Team;
using ITeamUnitSelectObservable = View::Team;
using ITeamTabGroup = View::TeamTabGroup;
using ITeamTabGroupObservable = View::TeamTabGroup;
using IUnisonRenderer = View::UnisonList;

/// The team screen: a tab for each team, the deck with its copy, reset and automatic edit, and what a slot's tap leads to.
class Team final : public TeamUseCase::ITeamRenderable, public Subscriber {
 public:
  static constexpr auto GadgetUnlockQuestType = Domain::Master::Model::QuestType::Main;
  static constexpr int GadgetUnlockChapterId = 1;
  static constexpr int GadgetUnlockQuestId = 10;

  struct Views {
    ITeamRenderer& team;
    IUnisonRenderer& unisons;
    ITeamDeckRenderer& deck;
    ITeamTabGroup& tabs;
  };

  struct Services {
    TeamModel::ITeams& teams;
    TeamUseCase::ITeamUnitSelect& unitSelect;
    TeamUseCase::IAutoEditDisplayer& autoEdit;
    TeamUseCase::IGadgetDisplayer& gadgets;
    const TeamUseCase::ITeamService& teamService;
    Domain::Common::UseCase::IConfirmMessageRenderable& confirm;
    App::PopupTextSystem::IPopupTextSystem& popups;
    const Domain::User::Model::AutoQuestBattle& autoQuestBattle;
    const Domain::Apps::UseCase::IConversionNgWord& ngWord;
    const Domain::Quest::UseCase::IQuestService& quests;
    TeamUseCase::ICheckTabLock& checkTabLock;
    TeamUseCase::ICheckViewdTabUnlock& checkViewdTabUnlock;
  };

  Team(const Services& services, const Views& views);

  void Show(bool isInitialize, int currentTeamIndex, int currentQuestType) override;
  void Hide() override { views_.deck.Hide(); }

  [[nodiscard]] const TeamModel::TeamPtr& CopyBaseTeam() const { return copyBaseTeam_; }
  [[nodiscard]] int CurrentQuestType() const { return currentQuestType_; }

 private:
  void SelectTab(int index);
  void StartCopy();
  void Paste(Engine::SceneObject* anchor);
  void EndCopy();
  void Reset(Engine::SceneObject* anchor);
  void AutoEdit();
  void ReplaceGadget(const TeamModel::SlotPtr& slot);
  void TellGadgetLock(Engine::SceneObject* anchor);
  [[nodiscard]] TeamModel::TeamPtr CurrentTeam() const;
  [[nodiscard]] std::vector<std::string> TeamNames() const;

  Services services_;
  Views views_;
  bool isReload_ = false;
  TeamModel::TeamPtr copyBaseTeam_;
  int currentQuestType_ = TeamUseCase::ITeamRenderable::NoQuestType;
};

/// Renames the current team and sends it at once, then shows every name on the tabs. An unchanged name changes and sends
/// nothing.
void RenameCurrentTeam(const TeamModel::TeamsPtr& teams, const std::string& name, TeamUseCase::ITeamUpdate& update,
                       ITeamTabGroup& tabs);

/// Opens the choice of an automatic edit.
using AutoEdit = Modal::Presenter::ModalOpener<TeamModel::AutoEditParameters>;

/// The comparison panel of a slot's unit and the one picked for it.
class UnitReplacement final : public TeamUseCase::IUnitReplacementRenderable, public Subscriber {
 public:
  UnitReplacement(View::ReplacementUnits& view, TeamUseCase::IUnitReplacement& replace);

  void Show(const TeamModel::IUnitsReplacement& replacement) override { view_.SetUnits(replacement); }
  void Hide() override { view_.Hide(); }

 private:
  View::ReplacementUnits& view_;
};

}  // namespace Vorlan::Presentation::Team::Presenter
