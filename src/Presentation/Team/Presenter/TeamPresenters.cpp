/*
 * Turns taps on the team screen into edits of the current team and redraws the deck, units and
 * unisons. Tabs decide which team is current: SelectTab stores it in the model, and the later
 * copy, reset and automatic edit read it from there. Copying spans several taps, with
 * copyBaseTeam_ holding the source from StartCopy until it is pasted, cancelled or the screen is
 * shown again. Overwriting and resetting wait for a confirmation, whose handlers keep the teams
 * chosen when it opened.
 */
#include "Presentation/Team/Presenter/TeamPresenters.h"

#include "Core/Format.h"

namespace Vorlan::Presentation::Team::Presenter {

using TeamModel::SlotPtr;
using TeamModel::TeamPtr;

namespace {
// Shared by the deck's warning about automatic battle and by a refused paste.
constexpr const char* NoChangeText = "編成の変更は出来ません";
}  // namespace

Team::Team(const Services& services, const Views& views) : services_(services), views_(views) {
  auto& deck = views_.deck;
  deck.OnCopyStart().Subscribe(lifetime_, [this](Engine::SceneObject*) { StartCopy(); });
  deck.OnCopyEnd().Subscribe(lifetime_, [this](Engine::SceneObject* anchor) { Paste(anchor); });
  deck.OnCopyCancel().Subscribe(lifetime_, [this](Engine::SceneObject*) {
    views_.deck.ChangeDefaultMode();
    EndCopy();
  });
  deck.OnReset().Subscribe(lifetime_, [this](Engine::SceneObject* anchor) { Reset(anchor); });
  deck.OnAutoEdit().Subscribe(lifetime_, [this](Engine::SceneObject*) { AutoEdit(); });
  deck.OnUnitReplace().Subscribe(lifetime_, [this](const SlotPtr& slot) {
    if (slot) services_.unitSelect.Do(slot);
  });
  deck.OnGadgetReplace().Subscribe(lifetime_, [this](const SlotPtr& slot) {
    if (slot) ReplaceGadget(slot);
  });
  deck.OnChangeShowMode().Subscribe(lifetime_, [this](int mode) { views_.deck.ChangeShowMode(mode); });
  deck.OnAutoBattleWarning().Subscribe(lifetime_,
                                       [this](Engine::SceneObject* anchor) { services_.popups.Show(*anchor, NoChangeText); });
  views_.tabs.OnTapped().Subscribe(lifetime_, [this](int index) { SelectTab(index); });
  views_.tabs.SetNgWord([this](std::string name) { return services_.ngWord.Do(std::move(name)); });
  deck.OnTappedGadgetLock().Subscribe(lifetime_, [this](Engine::SceneObject* anchor) { TellGadgetLock(anchor); });
}

// Null while the team list is not there, so callers test the result before using it.
TeamPtr Team::CurrentTeam() const {
  const auto& teams = services_.teams.TeamList();
  return teams ? teams->FindCurrentTeam() : nullptr;
}

// Keeps the order of the team list, so that text i belongs to the team that SelectTab(i) picks.
std::vector<std::string> Team::TeamNames() const {
  std::vector<std::string> names;
  if (const auto& teams = services_.teams.TeamList()) {
    for (const TeamPtr& team : teams->Value()) names.push_back(team->Name());
  }
  return names;
}

// Sets the screen back to its normal mode, whichever mode it was left in. The first showing opens
// a given tab; later ones reload the tabs.
void Team::Show(bool isInitialize, int currentTeamIndex, int currentQuestType) {
  // A copy that was under way when the screen went is over.
  copyBaseTeam_.reset();
  if (isInitialize) {
    // Teams count from 1 here and tabs from 0: team 3 opens tab 2.
    views_.tabs.Initialize(currentTeamIndex - 1);
  } else {
    // Set before the reload, so that the SelectTab that follows passes it on to the team view.
    // SelectTab clears it again.
    isReload_ = true;
    views_.tabs.Reload();
  }
  views_.deck.Show();
  views_.deck.ChangeDefaultMode();
  views_.tabs.SetTabTexts(TeamNames());
  views_.tabs.StopEmphasis();
  views_.tabs.ShowEdit();
  views_.tabs.SetActiveEdit(true);
  // A value below 1 keeps the quest type of the earlier showing.
  if (currentQuestType >= 1) currentQuestType_ = currentQuestType;
  views_.deck.SetEventBonus(false, -1);

  // Three cases: still locked; open, with the second check true, which only clears the lock; and
  // open with that check false, which calls UnlockTab instead.
  if (services_.checkTabLock.Do(GadgetUnlockQuestType, GadgetUnlockChapterId, GadgetUnlockQuestId))
    views_.deck.SetLockTab(true);
  else if (services_.checkViewdTabUnlock.Do())
    views_.deck.SetLockTab(false);
  else
    views_.deck.UnlockTab();
}

void Team::SelectTab(int index) {
  const auto& teams = services_.teams.TeamList();
  // With five teams the tabs 0 to 4 pass; -1 and 5 are logged and leave the current team as it
  // was.
  if (!teams || index < 0 || index >= std::ssize(teams->Value())) {
    // Cleared on failure too, or the next ordinary tap would count as a reload.
    isReload_ = false;
    return Log::Error("No team at tab {}.", index);
  }
  const TeamPtr team = teams->Value()[static_cast<std::size_t>(index)];
  // From here on CurrentTeam() gives this team, which the deck's buttons act on.
  teams->SetCurrentTeam(team);
  views_.team.SetTeam(team, isReload_);
  views_.unisons.SetUnisonList(services_.teamService.RequestGetUnisonUnitsList(*team));
  views_.deck.UpdateAutoBattle(team, services_.autoQuestBattle);
  // The flag is true only on the tab of the copy's source. With no copy under way it is false and
  // the name is empty.
  views_.deck.ChangeCopyButton(copyBaseTeam_ && team == copyBaseTeam_, copyBaseTeam_ ? copyBaseTeam_->Name() : std::string());
  isReload_ = false;
}

// The source is the team on the tab shown now. Names cannot be edited during the copy, since the
// player uses the tabs to pick the target.
void Team::StartCopy() {
  copyBaseTeam_ = CurrentTeam();
  if (!copyBaseTeam_) return;
  views_.deck.ChangeCopyMode();
  views_.deck.ChangeCopyButton(true, copyBaseTeam_->Name());
  views_.tabs.PlayEmphasis();
  views_.tabs.HideEdit();
  views_.tabs.SetActiveEdit(false);
}

// Undoes the tabs' side of StartCopy only; callers set the deck back themselves with
// ChangeDefaultMode.
void Team::EndCopy() {
  copyBaseTeam_.reset();
  views_.tabs.StopEmphasis();
  views_.tabs.ShowEdit();
  views_.tabs.SetActiveEdit(true);
}

void Team::Paste(Engine::SceneObject* anchor) {
  const TeamPtr target = CurrentTeam();
  // An own pointer to the source, which the handler below captures: copyBaseTeam_ may be reset
  // while the modal is open.
  const TeamPtr source = copyBaseTeam_;
  if (!target || !source) return;
  // Refused by the team id alone, even while no auto quest runs.
  if (services_.autoQuestBattle.TeamId.Value() == target->ID()) return services_.popups.Show(*anchor, NoChangeText);
  auto parameters = std::make_shared<Domain::Common::Model::ConfirmMessageParameters>(
      "編成上書き確認", Format("{0}の編成で\n{1}を\n上書きしますがよろしいでしょうか？", source->Name(), target->Name()),
      "上書き", "キャンセル");
  Engine::Handle<Engine::SceneObject> at(*anchor);
  parameters->OnConfirmed().Subscribe(lifetime_, [this, target, source, at] {
    // Writes into the captured target, so a change of tab in the meantime does not redirect the
    // copy. The reload comes after it to draw the new units.
    target->Copy(*source);
    views_.deck.ChangeDefaultMode();
    views_.tabs.Reload();
    if (at) services_.popups.Show(*at, Format("{0}の編成を\nコピーしました", source->Name()));
    EndCopy();
  });
  services_.confirm.Render(parameters);
}

// Works on the team that was current at the tap, even if another one is current when the player
// confirms.
void Team::Reset(Engine::SceneObject* anchor) {
  const TeamPtr team = CurrentTeam();
  if (!team) return;
  auto parameters = std::make_shared<Domain::Common::Model::ConfirmMessageParameters>(
      "リセット確認", Format("{0}の編成を\nリセットしますか？", team->Name()), "リセット", "キャンセル");
  Engine::Handle<Engine::SceneObject> at(*anchor);
  parameters->OnConfirmed().Subscribe(lifetime_, [this, team, at] {
    team->Reset();
    views_.tabs.Reload();
    if (at) services_.popups.Show(*at, Format("{0}の編成を\nリセットしました", team->Name()));
  });
  services_.confirm.Render(parameters);
}

void Team::AutoEdit() {
  if (const TeamPtr team = CurrentTeam()) services_.autoEdit.Do(team);
}

// A slot without a unit has nobody to carry gadgets, so the tap is ignored and the deck stays.
void Team::ReplaceGadget(const SlotPtr& slot) {
  if (!slot->Unit()) return;
  services_.gadgets.Do(slot->Unit(), slot);
  views_.deck.Hide();
}

// Names the quest that opens the gadget tab, the same one that Show tests for the lock. If the
// quest is not found, no popup appears.
void Team::TellGadgetLock(Engine::SceneObject* anchor) {
  const auto quest = services_.quests.GetQuest(GadgetUnlockQuestType, GadgetUnlockChapterId, GadgetUnlockQuestId);
  if (quest) {
    services_.popups.Show(*anchor, Format("この強化項目は{0}をクリアする事で解放されます", quest->QuestFullName()),
                          App::PopupTextSystem::PopupPlace::Beside);
  }
}

// The handler keeps a reference to replace, which must outlive this presenter. Replacing runs
// before the panel hides; closing hides it without a change.
UnitReplacement::UnitReplacement(View::ReplacementUnits& view, TeamUseCase::IUnitReplacement& replace) : view_(view) {
  view.OnReplace().Subscribe(lifetime_, [this, &replace] {
    replace.Do();
    Hide();
  });
  view.OnClose().Subscribe(lifetime_, [this] { Hide(); });
}

void RenameCurrentTeam(const TeamModel::TeamsPtr& teams, const std::string& name, TeamUseCase::ITeamUpdate& update,
                       ITeamTabGroup& tabs) {
  const TeamPtr team = teams ? teams->FindCurrentTeam() : nullptr;
  // A team can only be found in a list that exists, so teams is not null past this line.
  if (!team || team->Name() == name) return;
  // Renamed before the update, which is handed the team itself and so carries the new name.
  team->SetName(name);
  update.Do(team);
  std::vector<std::string> names;
  for (const TeamPtr& each : teams->Value()) names.push_back(each->Name());
  tabs.SetTabTexts(names);
}

}  // namespace Vorlan::Presentation::Team::Presenter
