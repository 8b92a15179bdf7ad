#include "Presentation/Menu/GadgetMenu/View/GadgetSelect.h"

#include "Core/Format.h"
#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::Presentation::Menu::GadgetMenu::View {

VORLAN_COMPONENT(GadgetRank);
VORLAN_COMPONENT(GadgetSelectItemSubSkill);
VORLAN_COMPONENT(GadgetSelectItem);
VORLAN_COMPONENT(GadgetSelect);
VORLAN_COMPONENT(GadgetSort);
VORLAN_COMPONENT(GadgetSelectSortGroup);
VORLAN_COMPONENT(GadgetSelectScrollViewInitializer);
VORLAN_COMPONENT_AS(OrderButton, "GadgetOrderButton");
VORLAN_COMPONENT(GadgetFilter);

namespace {

/// The sprite for a number from 1, or null.
Engine::SpritePtr SpriteOf(const std::vector<Engine::SpritePtr>& sprites, int number) {
  return number >= 1 && number <= static_cast<int>(sprites.size()) ? sprites[static_cast<std::size_t>(number - 1)] : nullptr;
}

}  // namespace

void GadgetRank::SetRank(int rank) {
  auto sprite = SpriteOf(*rankSprites_, rank);
  if (!sprite) return Log::Warning("ガジェットランク画像設定。ランク{0}の画像が見つかりませんでした。", rank);
  rankImage_->SetSprite(std::move(sprite));
}

void GadgetSelectItemSubSkill::SetSubSKillRariry(int rank, bool isEmpty, bool isLock) {
  lockIcon_->SetActive(isLock);
  auto sprite = isEmpty ? nullptr : SpriteOf(*rankSprites_, rank);
  subSkillRank_->Object().SetActive(sprite != nullptr);
  if (sprite) subSkillRank_->SetSprite(std::move(sprite));
}

void GadgetSelectItem::Awake() {
  // A gadget shown outside the list has no button.
  if (auto* button = Object().GetComponent<Engine::Button>()) {
    button->OnClick().Subscribe(lifetime_, [this] {
      if (gadget_) gadget_->OnSelect();
    });
  }
}

void GadgetSelectItem::Show(const GadgetPtr& gadget) {
  gadget_ = gadget;
  // The lessons point at the list's rows by this name, which a row made from the list's template lacks.
  if (Object().GetComponent<Engine::Button>()) Object().SetName("GadgetItemCell");
  gadgetIcon_->LoadImage(gadget->ImageName());
  gadgetRank_->SetRank(gadget->Rank());
  nameText_->SetText(gadget->Name());
  conditionText_->SetText(gadget->MainSkill().TargetName);
  mainSkillDetailText_->SetText(gadget->MainSkill().EffectDetail);
  newIconObject_->SetActive(gadget->IsNew());
  const auto& slots = gadget->SubSkillSlots();
  for (std::size_t i = 0; i < subSkills_.size(); ++i) {
    // A slot that the gadget lacks shows as locked.
    if (i >= slots.size()) {
      subSkills_[i].SetSubSKillRariry(1, true, true);
      continue;
    }
    const auto& slot = slots[i];
    subSkills_[i].SetSubSKillRariry(slot.SubSkill ? static_cast<int>(slot.SubSkill->Rank) : 1, slot.IsEmpty(), slot.IsLock());
  }
}

void GadgetSelect::Show(const GadgetList& gadgets) {
  gadgetLifetime_.End();
  gadgetLifetime_ = Lifetime();
  SetShown(true);
  for (const GadgetPtr& gadget : gadgets)
    gadget->OnClick().Subscribe(gadgetLifetime_, [this](const GadgetPtr& tapped) { clicked_.OnNext(tapped); });
  scrollView_->SetUp(gadgets);
}

void GadgetSelectScrollViewInitializer::SetUp(const GadgetList& gadgets) {
  readying_.Clear();
  emptyText_->SetActive(gadgets.empty());
  Object().SetActive(true);
  auto& list = Object().Require<App::ScrollRect::LoopScrollView>();
  if (std::exchange(isReadied_, false))
    list.UpdateScroll(gadgets);
  else
    list.SetUp(cell_.Get(), gadgets);
}

void GadgetSelectScrollViewInitializer::Ready(const GadgetList& gadgets) {
  Object().SetActive(false);
  Object().Require<App::ScrollRect::LoopScrollView>().SetUp(cell_.Get(), gadgets);
  isReadied_ = true;
  // Not in the frame that makes the cells; and in two, as a picture at rest gets pixels of its own scale from the second frame
  // that asks for them. The list shows where it is readied, so the pixels of its pictures cut to rounded frames are begun too.
  readying_.Clear();
  for (const int frames : {1, 2}) Loop().After(frames).Subscribe(readying_, [this] { Engine::PrefetchSubtree(Object(), true); });
}

void GadgetSelect::SetShown(bool isShown) {
  for (Engine::SceneObject& root : gadgetSelectRoots_) root.SetActive(isShown);
}

void GadgetSort::Awake() {
  if (auto* button = Object().GetComponent<Common::View::SortButton>())
    button->SetText(std::string(Domain::Gadget::Model::GetName(SortType())));
}

void GadgetSelectSortGroup::Awake() {
  sortGroup_->OnSortButton().Subscribe(lifetime_, [this](int) {
    auto* current = sortGroup_->CurrentSort();
    if (auto* sort = current ? current->Object().GetComponent<GadgetSort>() : nullptr) sorted_.OnNext(sort->SortType());
  });
}

void OrderButton::Awake() {
  order_->OnOrderButton().Subscribe(lifetime_, [this](int order) {
    const auto type = static_cast<Domain::OrderType>(order);
    order_->SetText(type == Domain::OrderType::Descending ? "降順" : "昇順");
    ordered_.OnNext(type);
  });
}

void GadgetFilter::Awake() {
  if (auto* button = Object().GetComponent<Common::View::SortButton>())
    button->SetText(std::string(Domain::Gadget::Model::GetName(FilterType())));
}

}  // namespace Vorlan::Presentation::Menu::GadgetMenu::View
