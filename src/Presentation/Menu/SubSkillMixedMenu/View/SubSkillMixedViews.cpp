/*
 * Draws the mixing menu and turns its taps into streams for the presenters. A plus or minus tap
 * climbs from the count button to its panel and on to the list, which passes on the sub-skill; the
 * presenters change the pick and answer through SetPanelSelectedCount, which sets the counts and
 * buttons of the panels. The list's own streams stay the same while panels are rebuilt, so a
 * presenter subscribes once. The result and shortage modals are filled from the parameters they
 * are opened with.
 */
#include "Presentation/Menu/SubSkillMixedMenu/View/SubSkillMixedViews.h"

#include "App/Behaviours/LongPressButton.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

namespace Vorlan::Presentation::Menu::SubSkillMixedMenu::View {

VORLAN_COMPONENT(SubSkillMixedTop);
VORLAN_COMPONENT(RaritySelectButton);
VORLAN_COMPONENT(RaritySelect);
VORLAN_COMPONENT(SubSkillPanel);
VORLAN_COMPONENT(SubSkillCountButton);
VORLAN_COMPONENT(SubSkillList);
VORLAN_COMPONENT(ModalSubSkillMixConfirm);
VORLAN_COMPONENT(ModalSubSkillMixResult);
VORLAN_COMPONENT(ModalSubSkillMixShortage);
VORLAN_COMPONENT(ModalSubSkillMixedPrecautions);

namespace {

constexpr Color NoneColor{0.5F, 0.5F, 0.5F, 1};
constexpr Color SomeColor{1, 235.0F / 255, 4.0F / 255, 1};

void WriteCount(Engine::Label& label, int count) {
  label.SetText(std::to_string(count));
  label.SetColor(count == 0 ? NoneColor : SomeColor);
}

}  // namespace

void SubSkillMixedTop::SetSelectedCountText(int count) { WriteCount(*selectedCountText_, count); }

void RaritySelect::Awake() {
  for (RaritySelectButton& button : rarityButtons_)
    button.OnClick().Subscribe(lifetime_, [this](GadgetSubSkillRank rank) { ChangeRarity(rank); });
}

void RaritySelect::OpenPulldown() {
  pullDownAnimator_->SetTrigger("Open");
  // ClosePulldown leaves this flag set, so it has to be taken back at each opening.
  pullDownAnimator_->SetBool("CloseMenu", false);
}

void RaritySelect::ChangeRarity(GadgetSubSkillRank rarity) {
  selected_.OnNext(rarity);
  static constexpr const char* Names[] = {"Common", "Rare", "HighRare", "UltraRare"};
  const int number = ToNumber(rarity);
  // Rank numbers count from 1, hence the minus one below. Sprites and names have separate bounds:
  // with three sprites, rank 4 shows "UltraRare" without an icon, and a number outside 1 to 4
  // shows no name.
  const bool hasSprite = number >= 1 && number <= std::ssize(*raritySprites_);
  currentRarityIcon_->SetSprite(hasSprite ? (*raritySprites_)[static_cast<std::size_t>(number - 1)] : nullptr);
  currentRarityText_->SetText(number >= 1 && number <= 4 ? Names[number - 1] : "");
  for (RaritySelectButton& button : rarityButtons_) button.Object().SetActive(button.Rank() != rarity);
}

Stream<> SubSkillCountButton::OnClickButton() const {
  Engine::Button& button = Button();
  auto* held = Object().GetComponent<App::Behaviours::LongPressButton>();
  if (!held) return button.OnClick();
  // Interactable is asked again at each repeat: when a held plus reaches the limit, SetCountText
  // turns the button off and further repeats are dropped.
  return Stream<>::Merge({button.OnClick(), held->OnLongPress().Where([&button] { return button.Interactable(); })});
}

void SubSkillPanel::Awake() {
  addButton_->OnClickButton().Subscribe(lifetime_, [this] { added_.OnNext(data_); });
  removeButton_->OnClickButton().Subscribe(lifetime_, [this] { removed_.OnNext(data_); });
}

void SubSkillPanel::Show(const GadgetSubSkillPtr& subSkill) {
  // Has to be set before SetCountText below, which reads the owned amount from it.
  data_ = subSkill;
  subSkillView_->SetSubSkill(subSkill);
  subSkillView_->HideNewIcon();
  SetCountText(0, false);
}

void SubSkillPanel::SetCountText(int count, bool isMax) {
  WriteCount(*countText_, count);
  // With 3 owned, plus answers at counts 0 to 2 and goes off at 3, or sooner if the whole pick is
  // at its cap. Without a sub-skill it stays off.
  addButton_->SetInteractable(!isMax && data_ && count < data_->Amount);
  removeButton_->SetInteractable(count > 0);
}

void SubSkillList::Show(const Model::GadgetSubSkillList& subSkills) {
  // Ends the forwarding from the old panels before they are destroyed; the fresh lifetime carries
  // that of the panels built below.
  panelLifetime_.End();
  panelLifetime_ = Lifetime();
  rootContent_->DestroyChildren();
  panels_.clear();
  for (const GadgetSubSkillPtr& subSkill : subSkills) {
    auto& panel = panel_->Instantiate(*rootContent_).Require<SubSkillPanel>();
    panel.Object().SetName(fmt::format("SubSkillPanel{}", subSkill->GadgetSubSkillId));
    panel.Show(subSkill);
    panel.OnClickAddButton().Subscribe(panelLifetime_, [this](const GadgetSubSkillPtr& picked) { added_.OnNext(picked); });
    panel.OnClickRemoveButton().Subscribe(panelLifetime_, [this](const GadgetSubSkillPtr& picked) { removed_.OnNext(picked); });
    panels_.emplace_back(panel);
  }
  rootObject_->SetActive(true);
  emptyTextObject_->SetActive(false);
}

void SubSkillList::Hide() {
  panelLifetime_.End();
  panelLifetime_ = Lifetime();
  rootContent_->DestroyChildren();
  panels_.clear();
  rootObject_->SetActive(false);
  emptyTextObject_->SetActive(true);
}

void SubSkillList::SetPanelSelectedCount(const Model::SubSkillCounts& counts, bool isMax) {
  // Zeroed first, since a panel whose id is missing from counts would otherwise keep its old
  // number. The cap reaches just the panels whose id is in counts.
  for (auto& panel : panels_) {
    if (panel) panel->SetCountText(0, false);
  }
  for (const auto& [id, count] : counts) {
    for (auto& panel : panels_) {
      if (!panel || !panel->Data() || panel->Data()->GadgetSubSkillId != id) continue;
      panel->SetCountText(count, isMax);
      break;
    }
  }
}

void ModalSubSkillMixResult::OnPlayOpenAnimation() {
  Object().Require<ZqLibrary::Utilities::AnimatorHelper>().SetFirstFrame(OpenStateName);
  ModalView::OnPlayOpenAnimation();
}

void ModalSubSkillMixResult::SetMixedSubSkills(const std::vector<GadgetSubSkillPtr>& subSkills) {
  // Panels start hidden and come back with their items: three results show items 0 to 2 and, by
  // item / 2, panels 0 and 1.
  for (Engine::SceneObject& panel : panels_) panel.SetActive(false);
  for (std::size_t item = 0; item < subSkillItems_.size(); ++item) {
    const bool has = item < subSkills.size();
    subSkillItems_[item].Object().SetActive(has);
    if (has) {
      subSkillItems_[item].SetSubSkill(subSkills[item]);
      // A draw carries no number owned: a "0" beside it would read as if the player had none.
      if (subSkills[item]->Amount <= 0) subSkillItems_[item].HideAmount();
    }
    // Each panel holds two rows.
    if (has && item / 2 < panels_.size()) panels_[item / 2].SetActive(true);
  }
}

void ModalSubSkillMixShortage::OnInitialize(Model::ModalSubSkillMixShortageParameters& parameters) {
  // The missing number and the unit come ready in the parameters; nothing is worked out here.
  selectedCountText_->SetText(std::to_string(parameters.SelectedCount));
  shortageText_->SetText(fmt::format("サブスキルの選択数が不足しています(あと{}個)\n※{}個単位で合成が可能です",
                                     parameters.RemainCount, parameters.RollableCount));
}

}  // namespace Vorlan::Presentation::Menu::SubSkillMixedMenu::View
