/*
 * Draws the gadget menu's list, status pages and sub-skill modals, and turns taps into streams for
 * the presenters. A row in the gadget list passes its tap to the gadget it shows, and GadgetSelect
 * listens to the gadgets instead of the rows. In the sub-skill modal, changes of sort, order and
 * filter are written to the sorter from the parameters, and ShowList then rebuilds the groups from
 * the full set.
 */
#include "Presentation/Menu/GadgetMenu/View/GadgetMenuViews.h"

#include "Core/Format.h"
#include "Core/Log.h"

namespace Vorlan::Presentation::Menu::GadgetMenu::View {

VORLAN_COMPONENT(GadgetRank);
VORLAN_COMPONENT(GadgetSelectItemSubSkill);
VORLAN_COMPONENT(GadgetStatusTabGroup);
VORLAN_COMPONENT(GadgetSelectItem);
VORLAN_COMPONENT(GadgetSelect);
VORLAN_COMPONENT(GadgetSort);
VORLAN_COMPONENT(GadgetSelectSortGroup);
VORLAN_COMPONENT(GadgetSelectScrollViewInitializer);
VORLAN_COMPONENT_AS(OrderButton, "GadgetOrderButton");
VORLAN_COMPONENT(GadgetStatus);
VORLAN_COMPONENT(GadgetFilter);
VORLAN_COMPONENT(GadgetSubSkillRarityIcon);
VORLAN_COMPONENT(GadgetSubSkillScrollSubject);
VORLAN_COMPONENT(GadgetSubSkillScrollView);
VORLAN_COMPONENT(ModalSubSkillSet);
VORLAN_COMPONENT(ModalSubSkillSetConfirm);
VORLAN_COMPONENT(ModalSubSkillFinalConfirm);

namespace {

/// The sprite for a number from 1, or null.
Engine::SpritePtr SpriteOf(const std::vector<Engine::SpritePtr>& sprites, int number) {
  // With 5 sprites, 1 gives the first and 5 the last, while 0 and 6 give null. Testing for at
  // least 1 keeps the subtraction from going below zero.
  return number >= 1 && number <= static_cast<int>(sprites.size()) ? sprites[static_cast<std::size_t>(number - 1)] : nullptr;
}

}  // namespace

void GadgetRank::SetRank(int rank) {
  auto sprite = SpriteOf(*rankSprites_, rank);
  // A rank without a sprite leaves the image as it was.
  if (!sprite) return Log::Warning("ガジェットランク画像設定。ランク{0}の画像が見つかりませんでした。", rank);
  rankImage_->SetSprite(std::move(sprite));
}

void GadgetSelectItemSubSkill::SetSubSKillRariry(int rank, bool isEmpty, bool isLock) {
  lockIcon_->SetActive(isLock);
  // An empty slot skips the lookup, so the rank passed with it has no effect. Without a sprite the
  // image object is hidden, so that a row shown again for another gadget keeps no old rank.
  auto sprite = isEmpty ? nullptr : SpriteOf(*rankSprites_, rank);
  subSkillRank_->Object().SetActive(sprite != nullptr);
  if (sprite) subSkillRank_->SetSprite(std::move(sprite));
}

void GadgetSelectItem::Awake() {
  // A gadget shown outside the list has no button.
  if (auto* button = Object().GetComponent<Engine::Button>()) {
    // The gadget is read at the tap, so this one subscription serves whichever gadget the row
    // shows at that time. Before the first Show there is none.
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
  // Runs over the row's own slot views, not the gadget's slots: with 3 views and 2 slots the third
  // is drawn locked, and slots beyond the views are not drawn.
  for (std::size_t i = 0; i < subSkills_.size(); ++i) {
    // A slot that the gadget lacks shows as locked.
    if (i >= slots.size()) {
      subSkills_[i].SetSubSKillRariry(1, true, true);
      continue;
    }
    const auto& slot = slots[i];
    // A slot may hold no sub-skill, so its rank is read only after the test; 1 just fills the
    // argument.
    subSkills_[i].SetSubSKillRariry(slot.SubSkill ? static_cast<int>(slot.SubSkill->Rank) : 1, slot.IsEmpty(), slot.IsLock());
  }
}

void GadgetSelect::Show(const GadgetList& gadgets) {
  // Ends the subscriptions of the previous list. Without this, a gadget shown in two calls would
  // send its tap twice. The new lifetime is needed for the subscriptions made below.
  gadgetLifetime_.End();
  gadgetLifetime_ = Lifetime();
  SetShown(true);
  for (const GadgetPtr& gadget : gadgets)
    gadget->OnClick().Subscribe(gadgetLifetime_, [this](const GadgetPtr& tapped) { clicked_.OnNext(tapped); });
  scrollView_->SetUp(gadgets);
}

void GadgetSelectScrollViewInitializer::SetUp(const GadgetList& gadgets) {
  emptyText_->SetActive(gadgets.empty());
  Object().Require<App::ScrollRect::LoopScrollView>().SetUp(cell_.Get(), gadgets);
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
    // Nothing is sent if no sort is current or its object has no GadgetSort. The stream's own
    // number is ignored in favour of that component's type.
    auto* current = sortGroup_->CurrentSort();
    if (auto* sort = current ? current->Object().GetComponent<GadgetSort>() : nullptr) sorted_.OnNext(sort->SortType());
  });
}

void OrderButton::Awake() {
  order_->OnOrderButton().Subscribe(lifetime_, [this](int order) {
    // The number is cast as it is, so the button's values have to match those of OrderType.
    const auto type = static_cast<Domain::OrderType>(order);
    order_->SetText(type == Domain::OrderType::Descending ? "降順" : "昇順");
    ordered_.OnNext(type);
  });
}

void GadgetStatus::Show(const GadgetPtr& gadget, int index) {
  gadget_ = gadget;
  Object().SetActive(true);
  for (Engine::SceneObject& root : gadgetStatusRoots_) root.SetActive(true);
  gadgetIcon_->LoadImage(gadget->ImageName());
  gadgetName_->SetText(gadget->Name());
  ChangeView(index);
}

void GadgetStatus::Hide() {
  for (Engine::SceneObject& root : gadgetStatusRoots_) root.SetActive(false);
  Object().SetActive(false);
}

// Hides every page before showing one, so at most one is visible. An index outside the pages, such
// as -1, or 3 with 3 pages, leaves them all hidden.
void GadgetStatus::ChangeView(int index) {
  for (auto& view : views_) view.Hide();
  if (index >= 0 && static_cast<std::size_t>(index) < views_.size()) views_[static_cast<std::size_t>(index)].Show();
}

void GadgetFilter::Awake() {
  if (auto* button = Object().GetComponent<Common::View::SortButton>())
    button->SetText(std::string(Domain::Gadget::Model::GetName(FilterType())));
}

void ModalSubSkillSet::OnInitialize(Domain::Menu::GadgetMenu::Model::ModalSubSkillSetParameters& parameters) {
  scrollView_->OnClick().Subscribe(lifetime_, [this](const auto& tapped) { clicked_.OnNext(tapped); });
  // The sorter and the sub-skills have to be in place before ShowList at the end, which reads
  // both. Choices made in the modal are written to this sorter.
  sort_ = parameters.GadgetSubSkillSort;
  subSkills_ = parameters.GadgetSubSkills;
  sortGroup_->OnSortButton().Subscribe(lifetime_, [this](int) {
    auto* current = sortGroup_->CurrentSort();
    // Without a GadgetSort the key stays as it was, and the list is still redrawn.
    if (auto* sort = current ? current->Object().GetComponent<GadgetSort>() : nullptr) sort_->SetSortType(sort->SortType());
    ShowList();
  });
  order_->OnOrderButton().Subscribe(lifetime_, [this](int order) {
    const auto type = static_cast<Domain::OrderType>(order);
    order_->SetText(type == Domain::OrderType::Descending ? "降順" : "昇順");
    sort_->SetOrderType(type);
    ShowList();
  });
  filterGroup_->OnFilterButton().Subscribe(lifetime_, [this](int) {
    auto* current = filterGroup_->CurrentFilter();
    auto* filter = current ? current->Object().GetComponent<GadgetFilter>() : nullptr;
    // Unlike the sort key, a missing filter has a fallback: the list returns to All.
    sort_->SetFilterType(filter ? filter->FilterType() : Domain::Gadget::Model::FilterType::All);
    ShowList();
  });
  // The button starts with the sorter's present order, which the presenter sets before opening the
  // modal.
  order_->SetText(sort_->OrderType() == Domain::OrderType::Descending ? "降順" : "昇順");
  ShowList();
}

// Sorts from the full set each time, so entries left out by one filter can come back under the
// next.
void ModalSubSkillSet::ShowList() { scrollView_->Show(sort_->Sort(subSkills_)); }

void GadgetSubSkillRarityIcon::SetIcon(Domain::Gadget::Model::GadgetSubSkillRank rank) {
  using Rank = Domain::Gadget::Model::GadgetSubSkillRank;
  // A rank without a sprite keeps the icon as it was, but the line is still coloured; ranks other
  // than Rare, SR and UR get the common colour.
  if (auto sprite = SpriteOf(*sprites_, static_cast<int>(rank))) icon_->SetSprite(std::move(sprite));
  const char* color = rank == Rank::Rare ? RColor : rank == Rank::SR ? HRColor : rank == Rank::UR ? URColor : CommonColor;
  // The result is dereferenced at once, so the colour constants have to be strings that ParseHtml
  // accepts.
  line_->SetColor(*Color::ParseHtml(color));
}

void GadgetSubSkillScrollSubject::SetText(const std::string& text) {
  text_->SetText(text);
  // A group without a subject hides its heading but keeps its rows.
  subjectRoot_->SetActive(!text.empty());
}

void GadgetSubSkillScrollView::Show(const std::vector<Domain::Gadget::Model::SortedGadgetSubSkill>& groups) {
  Object().SetActive(true);
  // The empty text is optional in this view, so it is tested first.
  if (emptyText_) emptyText_->SetActive(groups.empty());
  // The rows' subscriptions end with the rows.
  content_->DestroyChildren();
  for (const auto& group : groups) {
    auto& subject = subject_->Instantiate(*content_).Require<GadgetSubSkillScrollSubject>();
    subject.SetText(group.Subject);
    // The icon takes the rank of the group's first sub-skill, and an empty group has no first one
    // to read.
    if (!group.SortedList.empty()) subject.SetRarityIcon(group.SortedList.front()->Rank);
    for (const auto& subSkill : group.SortedList) {
      auto& item = subject.AddItem(*row_).Require<Gadget::View::GadgetSubSkillScrollItem>();
      item.SetSubSkill(subSkill);
      // Bound to the row's lifetime, not the view's, or each redraw would add subscriptions that
      // stay until the view itself ends.
      item.OnClick().Subscribe(item.GetLifetime(), [this](const auto& tapped) { clicked_.OnNext(tapped); });
    }
    // Comes after the last row is added, so the layout takes in the whole group.
    subject.UpdateLayout();
  }
}

void GadgetSubSkillScrollView::Hide() {
  content_->DestroyChildren();
  Object().SetActive(false);
}

void ModalSubSkillSetConfirm::OnInitialize(Domain::Menu::GadgetMenu::Model::ModalSubSkillSetConfirmParameters& parameters) {
  gadgetSelectItem_->Object().SetActive(parameters.Gadget != nullptr);
  if (parameters.Gadget) gadgetSelectItem_->Show(parameters.Gadget);
  afterSkillItem_->SetSubSkill(parameters.AfterSubSkill);
  // The amount and the new icon are hidden after SetSubSkill, so that nothing it draws for them
  // stays visible.
  afterSkillItem_->HideAmount();
  afterSkillItem_->HideNewIcon();
  const bool hasBefore = parameters.BeforeSubSkill != nullptr;
  beforeSkillItem_->Object().SetActive(hasBefore);
  beforeEmpty_->SetActive(!hasBefore);
  // An empty slot shows beforeEmpty_ in place of the item, and returning here keeps a null
  // sub-skill from reaching SetSubSkill.
  if (!hasBefore) return;
  beforeSkillItem_->SetSubSkill(parameters.BeforeSubSkill);
  beforeSkillItem_->HideAmount();
  beforeSkillItem_->HideNewIcon();
}

void ModalSubSkillFinalConfirm::OnStart() {
  ModalView::OnStart();
  setButton_->OnClick().Subscribe(lifetime_, [this] {
    // Confirm runs before the stream sends, because the listener's answer leads on to the
    // replacement and to closing the modals behind this one.
    Confirm();
    set_.OnNext();
  });
}

}  // namespace Vorlan::Presentation::Menu::GadgetMenu::View
