/*
 * Carries the player from a quest's detail to the deck selection and the start of a battle, and
 * handles skips, auto runs and the exp boost on the way. Constructors wire view events to the
 * presenters, so control arrives through those subscriptions and through Show, Ready and Hide. The
 * detail applies the event bonuses to the heroes, readies the deck page in the background, then
 * hides itself and hands the quest over. The deck selection keeps its own tabs and the team
 * editor's tabs on the same team, and both pages share the current team through the team list.
 * Show must come before the steps that read the stored quest.
 */
#include "Presentation/Menu/QuestMenu/Presenter/QuestStart.h"

#include <algorithm>

#include "App/Modal/AbstractModal.h"
#include "Core/Format.h"
#include "Core/FrameLoop.h"
#include "Core/Log.h"

namespace Vorlan::Presentation::Menu::QuestMenu::Presenter {

using Domain::Master::Model::QuestType;
using Domain::Quest::Model::QuestPtr;
using namespace Domain::Menu::QuestMenu::Model;

namespace {

// These three texts answer taps on locked buttons: auto opens once all the quest's missions are
// achieved, skip opens once the quest is cleared, and a start needs at least one hero in the team.
constexpr const char* CanNotAutoText = "クエストミッションを全て達成すると解放されます";
constexpr const char* CanNotSkipText = "クエストをクリアすると解放されます";
constexpr const char* EmptyTeamText = "１体以上設定してください";

bool IsEvent(const Domain::Quest::Model::Quest& quest) { return quest.QuestType() == QuestType::CycleEvent; }

}  // namespace

// Outside a cycle event the service is not asked at all. Inside one, the bonus depends on the hero
// and on the event's buff group; while no event data is held, group -1 is passed in its place.
int EventBonuses::Of(const Domain::Quest::Model::Quest& quest, std::int64_t unitId) const {
  if (!IsEvent(quest)) return Domain::Unit::Model::Unit::NoEventBonus;
  const int group = event_.EventData ? event_.EventData->PointBuffUnitSettingGroupId : -1;
  return units_.RequestUnitEventBonus(unitId, group);
}

// Non-event quests go through here too: they write NoEventBonus to each hero, which clears what an
// event quest shown earlier has left on it.
void EventBonuses::Apply(const Domain::Quest::Model::Quest& quest) const {
  for (const auto& unit : unitSort_.GetUnits()) {
    units_.RequestUpdateUnitEventBonus(*unit, Of(quest, unit->Profile().UnitID));
  }
}

// Free slots have no unit and are passed over.
void EventBonuses::Apply(const Domain::Quest::Model::Quest& quest, const Domain::Team::Model::Team& team) const {
  for (const auto& slot : team.Slots()) {
    if (const auto& unit = slot->Unit()) units_.RequestUpdateUnitEventBonus(*unit, Of(quest, unit->Profile().UnitID));
  }
}

// An event team without heroes sums to 0, which differs from the -1 of a quest that is no event.
// Heroes bringing 10, 0 and 20 give 30. Every entry of DeckSlots must hold a hero, since DeckUnit
// is read without a check.
int EventBonuses::OfTeam(const Domain::Quest::Model::Quest& quest, const Domain::Team::Model::Team& team) const {
  if (!IsEvent(quest)) return Domain::Unit::Model::Unit::NoEventBonus;
  int total = 0;
  for (const auto& slot : team.DeckSlots()) total += Of(quest, slot.DeckUnit->Profile().UnitID);
  return total;
}

QuestDetail::QuestDetail(IQuestDetailRenderer& view, IQuestDetailObservable& events,
                         Domain::Menu::QuestMenu::UseCase::IDeckSelectRenderable& deck, IDeckSelectObservable& deckEvents,
                         const Modals& modals, const Player& player, const Services& services, const EventBonuses& bonuses,
                         Domain::Home::UseCase::IMenuTransition& menus, App::PopupTextSystem::IPopupTextSystem& popups,
                         App::TouchSystem::ITouchEnableManager& touch, const FrameLoop& loop)
    : view_(view),
      deck_(deck),
      modals_(modals),
      player_(player),
      services_(services),
      bonuses_(bonuses),
      popups_(popups),
      touch_(touch),
      loop_(loop) {
  // A plain start and an auto run take the same way to the team choice; the flag alone tells the
  // deck page which of the two was tapped.
  events.OnClick().Subscribe(lifetime_, [this](const QuestPtr& quest) { OpenDeck(quest, false); });
  events.OnAutoClick().Subscribe(lifetime_, [this](const QuestPtr& quest) { OpenDeck(quest, true); });
  events.OnCanNotAuto().Subscribe(lifetime_, [this](Engine::SceneObject* at) { popups_.Show(*at, CanNotAutoText); });
  events.OnCanNotSkip().Subscribe(lifetime_, [this](Engine::SceneObject* at) { popups_.Show(*at, CanNotSkipText); });
  // The skip can finish after this presenter is gone, so its callback is guarded by the
  // presenter's lifetime.
  events.OnSkip().Subscribe(lifetime_,
                            [this](const QuestPtr& quest) { modals_.skip.Do(quest, lifetime_.Guard([this] { Refresh(); })); });
  // The quest on screen is ignored here, because the auto run may belong to another one;
  // OnAutoCancel looks up the run's own quest.
  events.OnAutoCancelClick().Subscribe(lifetime_, [this](const QuestPtr&) { OnAutoCancel(); });
  events.OnExpBoostClick().Subscribe(lifetime_, [this] { OnExpBoost(); });
  events.OnTapEnemyDetail().Subscribe(lifetime_, [this](const QuestPtr& quest) { modals_.enemies.Do(quest->Enemies); });
  events.OnTapQuestMissionDetail().Subscribe(lifetime_,
                                             [this](const QuestPtr& quest) { modals_.missions.Do(quest->QuestMissions); });
  events.OnTapSubSkillDetail().Subscribe(lifetime_,
                                         [this](const QuestPtr& quest) { modals_.subSkills.Do(quest->SubSkillGroups); });
  events.OnTapBestTimeDetail().Subscribe(lifetime_, [this](const QuestPtr& quest) { modals_.lapTimes.Do(quest); });
  events.OnTapStageDetail().Subscribe(lifetime_, [this](const QuestPtr& quest) { modals_.stage.Do(quest); });
  events.OnBackHome().Subscribe(lifetime_, [&menus] { menus.Transition(App::Menu::Home); });
  // Coming back from the deck does not pass through QuestDetail::Show: the view reappears with the
  // quest it had, and the deck still counts as readied, so the next tap does not ready it again.
  deckEvents.OnBack().Subscribe(lifetime_, [this] {
    deck_.Hide();
    view_.Show();
  });
  deckEvents.OnBackHome().Subscribe(lifetime_, [&menus] { menus.Transition(App::Menu::Home); });
  // Loaded ahead for the exp boost, which plays the ad of this same use in OnExpBoost.
  modals_.adverts.PreLoadAd(App::Ad::AdUseID::QuestDetail);
}

// The quest must not be null. Ending opening_ drops a tap still waiting from the quest shown
// before, which would otherwise open the deck for that old quest, and gives the touch input back.
void QuestDetail::Show(const QuestPtr& quest) {
  quest_ = quest;
  opening_.Clear();
  bonuses_.Apply(*quest);
  view_.Show(quest);
  // Not in the frames that open the detail, which make its own pictures; the team choice opens at a tap, later.
  readying_.Clear();
  isDeckReadied_ = false;
  loop_.After(ReadyDeckAfterFrames).Subscribe(readying_, [this] {
    isDeckReadied_ = true;
    deck_.Ready();
  });
}

// Both waits end with the page: the deck is not readied behind a page that has gone, and a pending
// tap neither opens it nor keeps the input locked.
void QuestDetail::Hide() {
  readying_.Clear();
  opening_.Clear();
  view_.Hide();
}

// Does nothing before the first Show. It redraws the view alone, without applying the bonuses
// again or restarting the readying of the deck.
void QuestDetail::Refresh() {
  if (quest_) view_.Show(quest_);
}

// A tap that comes as soon as the detail shows finds the team choice still being readied, a part a frame: shown then, its first
// frame would begin the rest of its pixels and wait for them. The detail stays, and the input waits, until the readying has
// ended and what it began has been made, which on a busy machine takes some frames more.
void QuestDetail::OpenDeck(const QuestPtr& quest, bool isAuto) {
  // A second call replaces the wait of the first. Ending the old lifetime runs its OnEnd, so the
  // lock is released before it may be taken again below.
  opening_.Clear();
  // The tap came before the delayed readying. That one is cancelled and done now, so that the deck
  // is not readied twice for one showing of the detail.
  if (!isDeckReadied_) {
    readying_.Clear();
    isDeckReadied_ = true;
    deck_.Ready();
  }
  if (deck_.FramesToReady() <= 0) return ShowDeck(quest, isAuto);
  touch_.Disable(OpenDeckLock);
  // The unlock hangs on the lifetime rather than on the success path, so every way out of the
  // wait, be it ready, timed out, hidden or shown anew, enables the input again.
  opening_.OnEnd([this] { touch_.Enable(OpenDeckLock); });
  // Unscaled time keeps the limit in real seconds whatever the game speed. A tap at 10.0 waits
  // until 10.5 at the latest, and then the deck shows even if some frames of readying remain.
  const double until = loop_.UnscaledTime() + MostOpenDeckWait;
  loop_.OnUpdate().Subscribe(opening_, [this, quest, isAuto, until] {
    if (deck_.FramesToReady() > 0 && loop_.UnscaledTime() < until) return;
    opening_.Clear();
    ShowDeck(quest, isAuto);
  });
}

// Hide comes first, so the detail and its pending waits are gone before the deck page appears.
void QuestDetail::ShowDeck(const QuestPtr& quest, bool isAuto) {
  Hide();
  deck_.Show(quest, isAuto);
}

void QuestDetail::OnAutoCancel() {
  // The run's type, chapter and quest are copied now, because the answer to the event request
  // arrives later and must still speak of the run that was tapped.
  const auto& run = player_.autoQuestBattle;
  const QuestType type = run.QuestType.Value();
  const int chapterId = run.ChapterId.Value();
  const int questId = run.QuestId.Value();
  // A run with time left is still going; one whose remaining time is zero or less has ended and
  // can be collected.
  const bool isRunning = run.GetTime(player_.gameTime.Now()) > TimeSpan();
  // Kept as a function because it is asked twice: now, and again after the event fetch, which may
  // have made the quest known.
  const auto lookUp = [this, type, chapterId, questId] { return services_.quests.GetQuest(type, chapterId, questId); };
  const auto openCancel = [this](const QuestPtr& autoQuest) {
    modals_.autoCancel.Render(std::make_shared<AutoQuestCancelParameters>(autoQuest, lifetime_.Guard([this] { Refresh(); })));
  };
  // An ended run is collected at once. A running event's run opens its cancel only after the event has been fetched again,
  // and so does an ended one whose quest is not known until then.
  const QuestPtr known = lookUp();
  if (!isRunning && known) return CollectAutoRun(known);
  if (type == QuestType::CycleEvent) {
    // For an event's run the chapter id is what the event is requested by.
    services_.events.RequestCycleEventData(
        lifetime_, chapterId,
        [this, lookUp, openCancel, isRunning](const auto&) {
          const QuestPtr autoQuest = lookUp();
          if (isRunning && autoQuest) return openCancel(autoQuest);
          if (isRunning) return Log::Error("The quest of the auto run is unknown, even after the event was fetched again.");
          CollectAutoRun(autoQuest);
        },
        {});
    return;
  }
  if (isRunning && known) return openCancel(known);
  if (isRunning) return Log::Error("No quest {} {} {} for the auto run.", type, chapterId, questId);
  CollectAutoRun(known);
}

// The quest may be null, when it could not be found. The stamina cost is then 0 and the mission
// list stays empty.
void QuestDetail::CollectAutoRun(const QuestPtr& autoQuest) {
  // Experience, stamina and boost are recorded before the request is sent, because the result
  // shows them as they were before the rewards.
  Domain::Home::UseCase::VictoryResult result{
      .PrevPlayerExp = player_.attribute.TotalExp.Value(),
      .PrevPlayerStamina = player_.attribute.GetNowStamina(),
      .StaminaCost = autoQuest ? autoQuest->Cost : 0,
      .IsExpBoost = player_.expBoost.IsBoostOn(),
      .Quest = autoQuest,
      .Team = player_.teams.TeamList() ? player_.teams.TeamList()->FindCurrentTeam() : nullptr};
  if (autoQuest) {
    // One entry for each mission, in the quest's order: cleared, open, cleared becomes 1, 0, 1.
    for (const auto& mission : autoQuest->QuestMissions.Missions) result.ClearMissions.push_back(mission.IsCleared ? 1 : 0);
  }
  // The lambda holds its own copy of the record and is mutable so that it can add the battle's
  // info when the answer comes.
  const auto shown = [this, result](const Domain::BattleResult::Model::BattleResultInfo& info) mutable {
    result.BattleResultInfo = info;
    // Without its quest the result cannot be shown; the run is collected all the same.
    if (result.Quest) {
      modals_.autoResult.DisplayVictoryResult(result);
    } else {
      Log::Error("The ended auto run's quest is unknown, so its result is not shown.");
    }
    Refresh();
  };
  services_.requests.RequestAutoBattleResult(lifetime_, player_.autoQuestBattle.QuestType.Value(), shown, {});
}

void QuestDetail::OnExpBoost() {
  if (!player_.expBoost.IsBoostAvailable()) return;
  // Read once, so that what the modal announces and what its confirmation does agree: with the ad
  // skip the boost is requested directly, and otherwise the request is handed to the ad player.
  const bool isAdSkip = services_.passes.IsAdSkip();
  auto parameters = std::make_shared<ExpBoostConfirmParameters>(isAdSkip);
  // Both callbacks redraw the detail, so it shows the boost's present state whichever way the
  // request ends.
  const auto request = [this] { services_.expBoost.RequestExpBoost(lifetime_, [this] { Refresh(); }, [this] { Refresh(); }); };
  parameters->OnConfirmed().Subscribe(lifetime_, [this, isAdSkip, request] {
    if (isAdSkip) return request();
    modals_.adverts.PlayAdWithAutoLoad(lifetime_, App::Ad::AdUseID::QuestDetail, request);
  });
  modals_.expBoost.Render(parameters);
}

DeckSelect::DeckSelect(IDeckSelectRenderer& view, IDeckSelectObservable& events, Domain::Team::Model::ITeams& teams,
                       Domain::Menu::QuestMenu::UseCase::IQuestStart& start,
                       Domain::Menu::QuestMenu::UseCase::QuestWarningDisplayer& warning,
                       Domain::Home::UseCase::IRecoverStaminaDisplayer& recoverStamina,
                       Domain::Menu::QuestMenu::UseCase::AutoQuestSettingDisplayer& autoSetting, const EventBonuses& bonuses,
                       const TeamEditing& editing, const TeamSelect& select, App::PopupTextSystem::IPopupTextSystem& popups)
    : view_(view), teams_(teams), bonuses_(bonuses), editing_(editing), select_(select), popups_(popups) {
  // Stamina recovery comes before the check of the team. Without a current team, or with a type
  // missing from it, the warning opens in place of the start.
  events.OnClick().Subscribe(lifetime_, [this, &start, &warning, &recoverStamina](const QuestPtr& quest) {
    if (!quest->CanStartQuest()) return recoverStamina.Do();
    const auto team = CurrentTeam();
    if (team && HasRequiredTypes(*quest, *team)) {
      start.Do(quest);
    } else {
      warning.Do(quest);
    }
  });
  events.OnAutoClick().Subscribe(lifetime_, [&autoSetting, &recoverStamina](const QuestPtr& quest) {
    if (!quest->CanStartQuest()) return recoverStamina.Do();
    autoSetting.Do(quest);
  });
  events.OnCanNotQuest().Subscribe(lifetime_, [&popups](Engine::SceneObject* at) { popups.Show(*at, EmptyTeamText); });
  events.OnStartEdit().Subscribe(lifetime_, [this] { StartEdit(); });
  events.OnEndEdit().Subscribe(lifetime_, [this] { EndEdit(); });
  events.OnChangeShowMode().Subscribe(lifetime_, [this](int mode) {
    showMode_ = mode;
    view_.ChangeShowMode(mode);
  });
  // A slot of the team, a free one above all, is where a player looks to choose a hero: while the heroes are shown, it opens
  // the editor on that slot's choice, as a tap on the slot there does.
  select_.bridge.TeamRenderer().OnSelectSlot().Subscribe(lifetime_, [this](const Domain::Team::Model::SlotPtr& slot) {
    // While gadgets (2) or unisons (3) are shown, a tap on a slot does not open the editor.
    // StartEdit runs first, so the editor already shows this team when the slot is selected in it.
    if (showMode_ != 1 || !slot) return;
    StartEdit();
    editing_.deck.SelectSlot(slot);
  });
  events.OnTappedGadgetLock().Subscribe(lifetime_, [this](Engine::SceneObject* at) {
    using Team::Presenter::Team;
    const auto quest =
        select_.quests.GetQuest(Team::GadgetUnlockQuestType, Team::GadgetUnlockChapterId, Team::GadgetUnlockQuestId);
    // The text needs the quest's name, so no popup appears if the quest is not found.
    if (quest) {
      popups_.Show(*at, Format("この強化項目は{0}をクリアする事で解放されます", quest->QuestFullName()),
                   App::PopupTextSystem::PopupPlace::Beside);
    }
  });
  // The two tab groups follow each other; each re-raises a tap only for another tab, so the echo ends there.
  select_.bridge.TeamTabGroupObservable().OnTapped().Subscribe(lifetime_, [this](int index) {
    SelectTeam(index);
    editing_.tabs.ChangeTab(index);
  });
  // Making the team current is left to the other group: changing its tab raises its own tap, which
  // runs SelectTeam. The bonus is shown here directly.
  editing_.tabs.OnTapped().Subscribe(lifetime_, [this](int index) {
    ShowEditedBonus(index);
    select_.bridge.TeamTabGroup().ChangeTab(index);
  });
  // A save, a rename among them, shows on the deck selection at once.
  editing_.update.OnSucceeded().Subscribe(lifetime_, [this](const auto&) {
    // Saves can arrive before the deck selection was first shown; ShowTeam reads quest_ without a
    // check, so they are passed over until then.
    if (quest_) Reload();
  });
}

Domain::Team::Model::TeamPtr DeckSelect::CurrentTeam() const {
  const auto& teams = teams_.TeamList();
  return teams ? teams->FindCurrentTeam() : nullptr;
}

// Takes a position in the list, counted from 0. With five teams, 0 to 4 give a team, while -1, 5
// or a missing list give null.
Domain::Team::Model::TeamPtr DeckSelect::TeamAt(int index) const {
  const auto& teams = teams_.TeamList();
  if (!teams || index < 0 || index >= static_cast<int>(teams->Value().size())) return nullptr;
  return teams->Value()[static_cast<std::size_t>(index)];
}

std::vector<std::string> DeckSelect::TeamNames() const {
  std::vector<std::string> names;
  if (const auto& teams = teams_.TeamList()) {
    for (const auto& team : teams->Value()) names.push_back(team->Name());
  }
  return names;
}

void DeckSelect::Show(const QuestPtr& quest, bool isAuto) {
  // Stored first, since the team and bonus steps that follow a tab change read it without a check.
  quest_ = quest;
  bonuses_.Apply(*quest);
  view_.Show(quest, isAuto);
  editing_.sort.SetBonusButtonActive(IsEvent(*quest));
  const auto current = CurrentTeam();
  auto& tabs = select_.bridge.TeamTabGroup();
  // Teams are renamed in the editor, not here.
  tabs.SetActiveEdit(false);
  tabs.HideEdit();
  // Team ids count from 1 and tabs from 0, so team 3 opens tab 2; without a current team the first
  // tab opens. This matches TeamAt as long as the list is in the order of the ids.
  tabs.Initialize(current ? current->ID() - 1 : 0);
  tabs.SetTabTexts(TeamNames());
  SetGadgetLock();
}

void DeckSelect::Ready() {
  // The page opens at a tap, in whose frame its slots' pictures and marks would otherwise be made.
  if (const auto current = CurrentTeam()) select_.bridge.TeamRenderer().SetTeam(current, false);
  view_.Prefetch();
}

void DeckSelect::SetGadgetLock() {
  using Team::Presenter::Team;
  // Three states: still locked, unlocked but not yet seen, and unlocked and seen. In the middle
  // one this page plays the unlock while the editor's tab stays locked, until a later Show finds
  // it seen.
  if (select_.checkTabLock.Do(Team::GadgetUnlockQuestType, Team::GadgetUnlockChapterId, Team::GadgetUnlockQuestId)) {
    editing_.deck.SetLockTab(true);
    view_.SetLockTab(true);
  } else if (!select_.checkViewdTabUnlock.Do()) {
    // The unlock plays once, here rather than in the editor.
    editing_.deck.SetLockTab(true);
    view_.UnlockTab();
  } else {
    editing_.deck.SetLockTab(false);
    view_.SetLockTab(false);
  }
}

// An index without a team changes nothing. The team is made current before it is drawn, as the
// start button checks the current team rather than the tab.
void DeckSelect::SelectTeam(int index) {
  const auto team = TeamAt(index);
  if (!team) return;
  teams_.TeamList()->SetCurrentTeam(team);
  ShowTeam(team);
  select_.bridge.UnisonRenderer().SetUnisonList(select_.teamService.RequestGetUnisonUnitsList(*team));
}

// Reads the tab back from the group after its reload and draws that team, without making it
// current.
void DeckSelect::Reload() {
  auto& tabs = select_.bridge.TeamTabGroup();
  tabs.Reload();
  tabs.SetTabTexts(TeamNames());
  if (const auto team = TeamAt(tabs.GetCurrentTabIndex())) ShowTeam(team);
}

// The bonuses are written to the heroes before the view receives the team, so that it draws them
// with this quest's values.
void DeckSelect::ShowTeam(const Domain::Team::Model::TeamPtr& team) {
  bonuses_.Apply(*quest_, *team);
  select_.bridge.TeamRenderer().SetTeam(team, false);
  ShowBonus(*team);
}

// The deck page and the editor get the same total, so the number does not change when the player
// moves between them.
void DeckSelect::ShowBonus(const Domain::Team::Model::Team& team) {
  const bool isEvent = IsEvent(*quest_);
  const int total = bonuses_.OfTeam(*quest_, team);
  select_.bridge.TeamRenderer().SetEventBonus(isEvent, total);
  editing_.deck.SetEventBonus(isEvent, total);
}

void DeckSelect::StartEdit() {
  if (!quest_) return;
  // The editor opens on the team chosen here, whichever tab it showed last.
  const auto current = CurrentTeam();
  // Without a current team the editor opens on team id 1, which is tab 0 in the next line.
  editing_.screen.Show(true, current ? current->ID() : 1, static_cast<int>(quest_->QuestType()));
  ShowEditedBonus(current ? current->ID() - 1 : 0);
  view_.ChangeTeamEditMode(true);
}

void DeckSelect::EndEdit() {
  view_.ChangeTeamEditMode(false);
  editing_.screen.Hide();
}

// Reached from taps on the editor's tabs too, so the index may have no team and is checked here.
void DeckSelect::ShowEditedBonus(int index) {
  const auto team = TeamAt(index);
  if (quest_ && team) ShowBonus(*team);
}

// One hero is enough for each type, and a quest that names no types passes with any team. If types
// A and B are called for, a team of two A heroes fails, and one of A and B passes.
bool DeckSelect::HasRequiredTypes(const Domain::Quest::Model::Quest& quest, const Domain::Team::Model::Team& team) {
  const auto slots = team.DeckSlots();
  return std::ranges::all_of(quest.QuestInformation.UnitTypes, [&slots](auto type) {
    return std::ranges::any_of(slots, [type](const auto& slot) { return slot.DeckUnit->ClassStatus().UnitType() == type; });
  });
}

void StageDetail::Render(std::shared_ptr<StageDetailParameters> parameters) {
  App::Modal::AbstractModal* modal = modals_.Open(parameters);
  auto* events = dynamic_cast<IStageDetailObservable*>(modal);
  // A cast from a null modal is null as well, so this covers both a modal that did not open and a
  // view that does not tell of gimmicks.
  if (!events) return;
  // The modal can outlive this presenter, which goes with the home scene.
  events->OnOpenGimmickDetail().Subscribe(
      modal->GetLifetime(), lifetime_.Guard([this, parameters] { gimmicks_.Do(parameters->Quest->GimmickGroup()); }));
}

// The subscription ends with the modal, and the guard covers a presenter that goes first. The
// captured parameters keep the quest at hand until the start button is pressed.
void QuestWarning::Render(std::shared_ptr<QuestWarningParameters> parameters) {
  App::Modal::AbstractModal* modal = modals_.Open(parameters);
  auto* events = dynamic_cast<IQuestWarningObservable*>(modal);
  if (!events) return;
  events->OnQuestStart().Subscribe(modal->GetLifetime(), lifetime_.Guard([this, parameters] { warning_.Do(parameters->Quest); }));
}

}  // namespace Vorlan::Presentation::Menu::QuestMenu::Presenter
