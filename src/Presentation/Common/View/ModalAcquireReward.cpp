/*
 * Builds rows of reward cells and reveals them one after another. OnInitialize picks the list's
 * height and opening animation by weight, fills the rows, and starts the Reveal routine once the
 * window has opened. Both the routine's end and the skip button lead to FinishReveal, which shows
 * whatever is still hidden. RewardItems keeps a running count of width units, which decides where
 * the next cell goes and whether it fits.
 */
#include "Presentation/Common/View/ModalAcquireReward.h"

#include "App/Sound/ISoundPlayer.h"
#include "Core/FrameLoop.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Template/Element.h"
#include "Presentation/Item/View/AcquireRewardItem.h"

namespace Vorlan::Presentation::Common::View {
namespace {

/// The most cells that are revealed one by one.
constexpr std::size_t PoolMax = 18;
// In width units, not cells: by the default widths a row holds six items or two sub-skills.
constexpr int ColumneMaxCount = 6;
constexpr float UnitWidth = 151;
constexpr float RevealSeconds = 0.25F;
/// How long before a cell's flash its pictures are begun.
constexpr float FlashLeadSeconds = 0.1F;
/// On top of the one that it weighs as a reward.
constexpr std::size_t SubSkillWeight = 3;

}  // namespace

using Domain::Common::Model::ModalAcquireRewardParameters;
using Domain::Gadget::Model::GadgetSubSkillRank;
using Item::View::IAcquireRewardItem;

VORLAN_COMPONENT(RewardItems);
VORLAN_COMPONENT(ModalAcquireReward);

void RewardItems::Show(const Domain::Item::Model::Reward& reward) {
  auto& cell = itemTemplate_->Instantiate<Item::View::AcquireRewardItem>(Object());
  cell.Show(reward);
  AdjustPosition(cell.Object(), itemCount_);
}

void RewardItems::Show(const Domain::Gadget::Model::GadgetSubSkillPtr& subSkill) {
  auto& cell = GetSubSkillItem(subSkill->Rank).Instantiate<Item::View::AcquireRewardSubSkillItem>(Object());
  cell.Show(subSkill);
  AdjustPosition(cell.Object(), gadgetCount_);
}

const Engine::Template& RewardItems::GetSubSkillItem(GadgetSubSkillRank rank) const {
  // Ranks count from 1 and the list from 0. An undefined rank falls back to the first template.
  return *subSkillTemplates_[IsDefined(rank) ? static_cast<std::size_t>(rank) - 1 : 0];
}

void RewardItems::AdjustPosition(Engine::SceneObject& cell, int units) {
  // Placed by the count before it grows, while the row's width uses the count after. With 3 units
  // taken, an item of one unit goes to x = 453 and the row becomes 604 wide.
  cell.SetAnchoredPosition({static_cast<float>(count_) * UnitWidth, 0});
  count_ += units;
  Object().SetWidth(static_cast<float>(count_) * UnitWidth);
}

ModalAcquireReward::GridParameter ModalAcquireReward::GridParameter::Read(const Engine::Element& element) {
  return {element.Get<int>("minCount"), element.Get<float>("height"), element.Get("animationState")};
}

void ModalAcquireReward::OnInitialize(ModalAcquireRewardParameters& parameters) {
  message_->SetText(parameters.Message);
  // Sub-skills are counted among the rewards as well: three items and one sub-skill weigh 4 + 3 *
  // 1 = 7.
  ChooseGrid(static_cast<int>(parameters.Rewards.size() + SubSkillWeight * parameters.GadgetSubSkills().size()));
  SetUp(parameters);
  // Each cell appears in a flash, the first as soon as the window is open: their pictures are made while it opens.
  Loop().After(1).Subscribe(lifetime_, [this] { Engine::PrefetchParticlesWithin(*content_); });

  close_->SetActive(false);
  skipButton_->SetActive(false);
  skipButton_->OnClick().Subscribe(lifetime_, [this] {
    // Stops the routine first, or it would go on showing cells and playing sounds after the skip.
    reveal_.Dispose();
    FinishReveal();
  });
  OnOpened().Subscribe(lifetime_, [this, &parameters] { reveal_ = StartRoutine(Reveal(parameters.Rewards.size())); });
}

void ModalAcquireReward::ChooseGrid(int weight) {
  // Takes the first match, so the records must be in ascending order of minCount. A weight equal
  // to minCount moves on to the next record.
  const auto grid = std::ranges::find_if(gridParameters_, [weight](const GridParameter& size) { return size.minCount > weight; });
  // Too heavy for every record: the height stays as laid out, and the first record gives the
  // animation, so there must be at least one.
  if (grid == gridParameters_.end()) return SetOpenStateName(gridParameters_->at(0).animationState);
  scrollView_->SetHeight(grid->height);
  SetOpenStateName(grid->animationState);
}

void ModalAcquireReward::SetUp(const ModalAcquireRewardParameters& parameters) {
  RewardItems* row = &AddRow();
  const auto add = [&](const auto& entry, bool isItem) {
    // Only the newest row is tried; gaps in earlier rows stay. At 5 of 6 units an item still fits,
    // but a sub-skill of 3 opens a new row.
    if (!row->CanAdd(isItem)) row = &AddRow();
    row->Show(entry);
  };
  for (const auto& subSkill : parameters.GadgetSubSkills()) add(subSkill, false);
  for (const auto& reward : parameters.Rewards) {
    // Sub-skills were added above with cells of their own, so they are left out here.
    if (!Domain::Common::Model::IsGadgetSubSkill(reward)) add(reward, true);
  }
}

RewardItems& ModalAcquireReward::AddRow() {
  auto& row = rewardItemsTemplate_->Instantiate<RewardItems>(*content_);
  row.SetMax(ColumneMaxCount);
  return row;
}

Routine ModalAcquireReward::Reveal(std::size_t rewardCount) {
  skipButton_->SetActive(true);
  close_->SetActive(true);
  const auto cells = Cells();
  // Bounded by the cells too, as a span must not be cut longer than it is. Of 20 rewards with a
  // cell each, 18 appear singly and the last 2 together in FinishReveal.
  const auto revealed = std::span(cells).first(std::min({rewardCount, cells.size(), PoolMax}));
  for (std::size_t index = 0; index < revealed.size(); ++index) {
    revealed[index]->Show();
    if (soundPlayer_) soundPlayer_->PlaySe(App::Sound::Se::AcquireRewardItemGet);
    // The two waits add up to 0.15 + 0.1 = 0.25 seconds per cell, so that 18 cells take about 4.5
    // seconds.
    co_await Next(Loop().Timer(RevealSeconds - FlashLeadSeconds, TimeMode::Unscaled));
    // The flash before has grown past the size at which the next one begins, whose pixels it has let go by now.
    if (index + 1 < revealed.size()) Engine::PrefetchParticlesWithin(revealed[index + 1]->Object());
    co_await Next(Loop().Timer(FlashLeadSeconds, TimeMode::Unscaled));
  }
  FinishReveal();
}

void ModalAcquireReward::FinishReveal() {
  // Also reaches cells that Reveal has already shown, so ForceShow has to bear being called on
  // those.
  for (IAcquireRewardItem* cell : Cells()) cell->ForceShow();
  skipButton_->SetActive(false);
}

std::vector<IAcquireRewardItem*> ModalAcquireReward::Cells() const {
  // Includes inactive objects, so that a cell is found even while it is switched off.
  return content_->GetComponentsInChildren<IAcquireRewardItem>(Engine::Inactive::Include);
}

}  // namespace Vorlan::Presentation::Common::View
