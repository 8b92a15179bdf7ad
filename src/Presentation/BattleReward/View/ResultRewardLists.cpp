/*
 * Builds the reward cells from templates and reveals them by timers. The two list routines start a
 * timer in each cell and then wait for the cells to appear, with a pause after them, so whoever
 * awaits them goes on once the panel has settled. The points panel has no timers: it works out the
 * base and bonus points and puts up its icons in one go.
 */
#include "Presentation/BattleReward/View/ResultRewardLists.h"

#include <algorithm>

#include "Presentation/Gadget/View/SubSkillItem.h"
#include "Presentation/Item/View/Reward.h"
#include "Presentation/Unit/View/UnitGainIcons.h"

namespace Vorlan::Presentation::BattleReward::View {

namespace {

constexpr float CellInterval = 0.25F;
constexpr float PauseAfterCells = 0.5F;

}  // namespace

/// A cell whose `body` is hidden until its turn.
class ResultCell : public Engine::Component {
 public:
  // Hides only the body, so the cell itself stays active while it waits. The timer is tied to the
  // cell's lifetime, and `sounds` is kept by reference until it fires.
  void ShowDelayAsync(float seconds, App::Sound::ISoundPlayer& sounds) {
    body_->SetActive(false);
    Loop().Timer(seconds).Subscribe(lifetime_, [this, &sounds] {
      body_->SetActive(true);
      sounds.PlaySe(App::Sound::Se::GetNormalRewardItem);
    });
  }

 private:
  Engine::Ref<Engine::SceneObject> body_{this, "body"};
};

/// An item, labelled with what it was given for.
class ResultRewardItem final : public ResultCell {
 public:
  enum class RewardType { Normal, First, Additional, Mission, MissionComplete };

  void SetItem(const Domain::BattleResult::Model::BattleResultRewardData& reward, RewardType type) {
    reward_->Initialize(reward.Item, reward.Amount);
    isFirstLabel_->SetActive(type == RewardType::First);
    isAdditionalLabel_->SetActive(type == RewardType::Additional);
    // A completed set of missions lights every rank label, a single mission only the first, and
    // the other types none.
    for (std::size_t i = 0; i < isClearRankLabels_.size(); ++i)
      isClearRankLabels_[i].SetActive(type == RewardType::MissionComplete || (type == RewardType::Mission && i == 0));
  }

 private:
  Engine::Ref<Item::View::Reward> reward_{this, "reward"};
  Engine::Ref<Engine::SceneObject> isFirstLabel_{this, "isFirstLabel"};
  Engine::Ref<Engine::SceneObject> isAdditionalLabel_{this, "isAdditionalLabel"};
  Engine::RefList<Engine::SceneObject> isClearRankLabels_{this, "isClearRankLabels"};
};

class ResultRewardSubskill final : public ResultCell {
 public:
  void SetItem(Domain::Gadget::Model::GadgetSubSkillPtr subSkill, bool isNew) {
    subSkillItem_->SetSubSkill(std::move(subSkill));
    newEffect_->SetActive(isNew);
  }

 private:
  Engine::Ref<Gadget::View::SubSkillItem> subSkillItem_{this, "subSkillItem"};
  Engine::Ref<Engine::SceneObject> newEffect_{this, "newEffect"};
};

VORLAN_COMPONENT(ResultRewardItem);
VORLAN_COMPONENT(ResultRewardSubskill);
VORLAN_COMPONENT(ResultRewardItemList);
VORLAN_COMPONENT(ResultRewardSubskillList);
VORLAN_COMPONENT(ResultPoint);

Routine ResultRewardItemList::ShowAsync(const BattleResultInfo& result) {
  using Type = ResultRewardItem::RewardType;
  Object().SetActive(true);
  passArea_->SetActive(passes_->IsExpBoost());
  const auto& rewards = result.Rewards;
  // Both the time of the next cell and the sign that there is one: it is still 0 at the end only
  // if no cell was made.
  float delay = 0;
  for (const auto& [category, type] : {std::pair(&rewards.ClearRankCompleteRewards, Type::MissionComplete),
                                       {&rewards.ClearRankRewards, Type::Mission},
                                       {&rewards.FirstClearRewards, Type::First},
                                       {&rewards.QuestRewards, Type::Normal},
                                       {&rewards.AdditionalRewards, Type::Additional}}) {
    if (!*category) continue;
    for (const auto& reward : **category) {
      // Sub-skills have a list of their own. They add no delay either, so rewards made up only of
      // them show `empty_`.
      if (reward.ItemType() == Domain::Item::Model::ItemType::GadgetSubSkill) continue;
      auto& cell = cell_->Instantiate<ResultRewardItem>(*iconParent_);
      cell.SetItem(reward, type);
      cell.ShowDelayAsync(delay, *sounds_);
      delay += CellInterval;
    }
  }
  empty_->SetActive(delay == 0);
  // Three cells appear at 0, 0.25 and 0.5 seconds; `delay` is then 0.75, and the wait lasts 1.25.
  if (delay > 0) co_await Next(Loop().Timer(delay + PauseAfterCells));
}

Routine ResultRewardSubskillList::ShowAsync(const std::vector<int>& ids, const std::vector<int>& newIds) {
  Object().SetActive(true);
  for (const int id : ids) {
    const auto subSkill = gadgets_->RequestGetGadgetSubSkill(id);
    if (!subSkill) continue;
    if (!IsDefined(subSkill->Rank)) {
      Log::Error("Invalid rank: {}", subSkill->Rank);
      continue;
    }
    auto& cell = cells_[static_cast<std::size_t>(subSkill->Rank) - 1]->Instantiate<ResultRewardSubskill>(*iconParent_);
    cell.SetItem(subSkill, std::ranges::count(newIds, id) > 0);
    // The same delay for each cell, unlike the items, so they appear together.
    cell.ShowDelayAsync(CellInterval, *sounds_);
  }
  // Counts the ids that were skipped as well: four ids wait 1.5 seconds, none 0.5.
  co_await Next(Loop().Timer(static_cast<float>(ids.size()) * CellInterval + PauseAfterCells));
}

void ResultPoint::Show(const BattleResultInfo& result, const Domain::SceneDTO::ToInGameDTO& battle) {
  Object().SetActive(true);
  const int eventId = battle.Quest->ChapterIdProperty();
  // A negative point value becomes 0 before the cast, which would turn it into a huge unsigned
  // number.
  const auto base =
      static_cast<std::uint64_t>(std::max(0, events_->GetCycleEventQuestPoint(eventId, battle.Quest->QuestIdProperty()))) *
      static_cast<std::uint64_t>(result.Lap);
  getPointText_->SetText(std::to_string(base));
  // The total already holds the base, so the bonus is the rest: 120 with a base of 100 gives 20.
  // The `max` keeps a total below the base from wrapping round; 80 gives 0.
  bonusPointText_->SetText(std::to_string(std::max(result.Rewards.EventPoint, base) - base));
  afterPointText_->SetText(std::to_string(result.Rewards.TotalEventPointFunc(eventId)));

  for (const auto& slot : battle.OutGameDeck->DeckSlots()) {
    if (!slot.DeckUnit) continue;
    if (const auto unit = units_->RequestGetUserUnit(slot.DeckUnit->Profile().UnitID))
      cell_->Instantiate<Unit::View::UnitIconBonus>(*iconParent_).SetUnit({unit, slot.DeckUnit->EventBonus()});
  }
  totalBonusText_->SetText(std::to_string(Domain::Unit::Model::TotalEventBonus(*battle.OutGameDeck)));
  empty_->SetActive(result.Units.empty());
}

}  // namespace Vorlan::Presentation::BattleReward::View
