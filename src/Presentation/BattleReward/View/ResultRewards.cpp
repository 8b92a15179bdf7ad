/*
 * Runs the result of a won battle as one routine of two pages. The first shows the header and the
 * units and waits for the next button; the second shows the rewards and then the buttons that fit
 * the kind of result. The next button is locked while a page is filling, so a press cannot skip
 * ahead.
 */
#include "Presentation/BattleReward/View/ResultRewards.h"

#include "Core/Format.h"
#include "Engine/Scene/Stage.h"

namespace Vorlan::Presentation::BattleReward::View {

VORLAN_COMPONENT(ResultRankCell);
VORLAN_COMPONENT(ResultRewards);

std::string WonBattle::StageName() const {
  return fmt::format("{}_{}_{}", Battle.Quest->QuestTypeProperty(), Battle.Quest->ChapterIdProperty(),
                     Battle.Quest->QuestIdProperty());
}

// `won` is read again after the waits, so it must stay alive while the routine runs.
Routine ResultRewards::ShowAsync(const WonBattle& won) {
  nextButton_->SetInteractable(false);
  Object().SetActive(true);
  ShowHeader(won);
  co_await unitList_->Show(won.Detail);
  co_await Next(Loop().Timer(0.5F));
  nextButton_->SetInteractable(true);
  co_await Next(nextButton_->OnClick());

  nextButton_->SetInteractable(false);
  unitList_->Object().SetActive(false);
  co_await ShowRewards(won);
  ShowFinalButtons(won);
  finished_.OnNext();
  CallIfPresent(backClose_);
  Engine::SceneObject::Create("Stage_Complete_Animation_" + won.StageName(), GetStage().ActiveScene());
  Engine::SceneObject::Create("Stage_Complete_Animation", GetStage().ActiveScene());

  // The press also ends the wait below, so the flag records which way out was taken.
  toQuestSelectButton_->OnClick().Subscribe(lifetime_, [this] { isReturnToQuestSelect_ = true; });
  // The re-battle button is not among these: a press on it leaves the routine waiting.
  co_await Next(nextButton_->OnClick()
                    .Merge(toHomeButton_->OnClick())
                    .Merge(closeButton_->OnClick())
                    .Merge(toQuestSelectButton_->OnClick()));
}

void ResultRewards::ShowHeader(const WonBattle& won) {
  const auto missions = won.Quest ? won.Quest->QuestMissions.Missions : std::vector<Domain::Quest::Model::QuestMission>();
  // A mark without a mission counts as not cleared, so with three marks and two missions the third
  // shows as not cleared.
  for (std::size_t i = 0; i < ranks_.size(); ++i) ranks_[i].Show(i < missions.size() && missions[i].IsCleared);
  questName_->SetText(won.Quest ? won.Quest->Name : "");
  // A battle that was not watched has no time of its own: its callers pass none, which would read as a clear in no time.
  clearTime_->SetText(won.Detail.IsContinue || isHomeResult_ ? "--:--" : ClockText(won.Detail.LatestRecord));
  newRecord_->SetActive(won.IsNewRecord());
  warningRecord_->SetActive(won.Detail.IsContinue);
  // The quest pointer is copied into the handler, which can run after `won` is gone.
  helpButton_->OnClick().Subscribe(lifetime_, [this, quest = won.Battle.Quest] {
    missions_->Do(quest->QuestTypeProperty(), quest->ChapterIdProperty(), quest->QuestIdProperty());
  });
}

Routine ResultRewards::ShowRewards(const WonBattle& won) {
  const BattleResultInfo& result = won.Detail.BattleResultInfo;
  co_await rewardItemList_->ShowAsync(result);
  const bool hasSubSkills = !result.Rewards.SubSkillIds.empty();
  // With neither sub-skills nor points the items stay in view and the switch button is not turned
  // on. With both, the sub-skills take the second view and the points are not shown.
  if (!hasSubSkills && result.Rewards.EventPoint == 0) co_return;

  rewardItemList_->Object().SetActive(false);
  switchViewButton_->SetInteractable(false);
  switchViewButton_->Object().SetActive(true);
  if (hasSubSkills) {
    co_await rewardSubskillList_->ShowAsync(result.Rewards.SubSkillIds, result.Rewards.NewSubSkillIds);
  } else {
    point_->Show(result, won.Battle);
  }
  co_await Next(Loop().Timer(0.5F));
  switchViewButton_->SetInteractable(true);
  switchViewButton_->OnClick().Subscribe(
      lifetime_, [&items = rewardItemList_->Object(), &other = hasSubSkills ? rewardSubskillList_->Object() : point_->Object()] {
        // The order matters: `other` takes the state of the items before it flips. The other way
        // round, both would end up on or both off.
        other.SetActive(items.ActiveSelf());
        items.SetActive(!items.ActiveSelf());
      });
}

void ResultRewards::ShowFinalButtons(const WonBattle& won) {
  // A story leaves only the next button, and a home result only the close button; any other win
  // gets the three buttons below.
  const bool hasStory = !isHomeResult_ && !won.Battle.QuestEndScenarioParameters.IsEmpty();
  nextButton_->Object().SetActive(hasStory);
  nextButton_->SetInteractable(true);
  closeButton_->Object().SetActive(isHomeResult_);
  if (hasStory || isHomeResult_) return;

  for (Engine::Button* button : {&*toHomeButton_, &*reBattleButton_, &*toQuestSelectButton_}) button->Object().SetActive(true);
  if (!won.Quest || !won.Quest->HasLimitCount()) return;
  const bool isUsedUp = won.Quest->LimitCount < 1;
  remainingReBattleRoot_->SetActive(true);
  remainingReBattleCount_->SetText(Format(isUsedUp ? REMAINING_REBATTLE_LIMIT_FORMAT : REMAINING_REBATTLE_FORMAT,
                                          won.Quest->LimitCount, won.Quest->LimitCountMax));
  disabledReBattleButton_->SetActive(isUsedUp);
}

}  // namespace Vorlan::Presentation::BattleReward::View
