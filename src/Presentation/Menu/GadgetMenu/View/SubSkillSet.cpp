/*
 * Shows owned sub-skills as grouped rows with sort, order and filter buttons, and drives the two
 * dialogs that ask before one is set. Each button of the list dialog changes the shared sort
 * object and then calls ShowList, which rebuilds the rows from the same subSkills_. A tap travels
 * from row to scroll view to dialog, the last two passing the sub-skill on through their own
 * clicked_ subjects. The dialogs only report the choice; none of them sets the sub-skill.
 */
#include "Presentation/Menu/GadgetMenu/View/SubSkillSet.h"

#include "Core/Format.h"
#include "Core/Log.h"

namespace Vorlan::Presentation::Menu::GadgetMenu::View {

VORLAN_COMPONENT(GadgetSubSkillRarityIcon);
VORLAN_COMPONENT(GadgetSubSkillScrollSubject);
VORLAN_COMPONENT(GadgetSubSkillScrollView);
VORLAN_COMPONENT(ModalSubSkillSet);
VORLAN_COMPONENT(ModalSubSkillSetConfirm);
VORLAN_COMPONENT(ModalSubSkillFinalConfirm);

namespace {

/// The sprite for a number from 1, or null.
Engine::SpritePtr SpriteOf(const std::vector<Engine::SpritePtr>& sprites, int number) {
  // With three sprites, number 3 gives index 2, while 0 and 4 give null. The lower bound is tested
  // first, so the cast to size_t never sees a negative index.
  return number >= 1 && number <= static_cast<int>(sprites.size()) ? sprites[static_cast<std::size_t>(number - 1)] : nullptr;
}

}  // namespace

// sort_ shares its object with the parameters, so what the buttons change stays in that object
// after the dialog is gone. Both sort_ and subSkills_ must be filled before ShowList runs.
void ModalSubSkillSet::OnInitialize(Domain::Menu::GadgetMenu::Model::ModalSubSkillSetParameters& parameters) {
  scrollView_->OnClick().Subscribe(lifetime_, [this](const auto& tapped) { clicked_.OnNext(tapped); });
  sort_ = parameters.GadgetSubSkillSort;
  subSkills_ = parameters.GadgetSubSkills;
  sortGroup_->OnSortButton().Subscribe(lifetime_, [this](int) {
    auto* current = sortGroup_->CurrentSort();
    // Without a current button, or a GadgetSort on it, the sort type stays as it was; the filter
    // handler falls back to All instead.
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
    sort_->SetFilterType(filter ? filter->FilterType() : Domain::Gadget::Model::FilterType::All);
    ShowList();
  });
  // The list opens at the order that the lesson or the last visit left, and the button stands at it.
  order_->SetOrder(static_cast<int>(sort_->OrderType()));
  order_->SetText(sort_->OrderType() == Domain::OrderType::Descending ? "降順" : "昇順");
  ShowList();
}

void ModalSubSkillSet::ShowList() { scrollView_->Show(sort_->Sort(subSkills_)); }

void GadgetSubSkillRarityIcon::SetIcon(Domain::Gadget::Model::GadgetSubSkillRank rank) {
  using Rank = Domain::Gadget::Model::GadgetSubSkillRank;
  // A rank with no sprite keeps the icon that is already there, but the line is still coloured.
  if (auto sprite = SpriteOf(*sprites_, static_cast<int>(rank))) icon_->SetSprite(std::move(sprite));
  // The constants' names differ from the ranks: SR takes HRColor, and a rank not tested here takes
  // CommonColor.
  const char* color = rank == Rank::Rare ? RColor : rank == Rank::SR ? HRColor : rank == Rank::UR ? URColor : CommonColor;
  line_->SetColor(*Color::ParseHtml(color));
}

void GadgetSubSkillScrollSubject::SetText(const std::string& text) {
  text_->SetText(text);
  subjectRoot_->SetActive(!text.empty());
}

void GadgetSubSkillScrollView::Show(const std::vector<Domain::Gadget::Model::SortedGadgetSubSkill>& groups) {
  Object().SetActive(true);
  if (emptyText_) emptyText_->SetActive(groups.empty());
  // The rows' subscriptions end with the rows.
  content_->DestroyChildren();
  for (const auto& group : groups) {
    auto& subject = subject_->Instantiate(*content_).Require<GadgetSubSkillScrollSubject>();
    subject.SetText(group.Subject);
    // The first row's rank stands for the whole group, so an empty group leaves the heading's icon
    // alone.
    if (!group.SortedList.empty()) subject.SetRarityIcon(group.SortedList.front()->Rank);
    for (const auto& subSkill : group.SortedList) {
      auto& item = subject.AddItem(*row_).Require<Gadget::View::GadgetSubSkillScrollItem>();
      item.SetSubSkill(subSkill);
      item.OnClick().Subscribe(item.GetLifetime(), [this](const auto& tapped) { clicked_.OnNext(tapped); });
    }
    // The rebuild waits until the group's rows are in, so that it measures all of them.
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
  afterSkillItem_->HideAmount();
  afterSkillItem_->HideNewIcon();
  const bool hasBefore = parameters.BeforeSubSkill != nullptr;
  beforeSkillItem_->Object().SetActive(hasBefore);
  beforeEmpty_->SetActive(!hasBefore);
  // The chosen sub-skill is already drawn by now, so an empty slot can stop here with only
  // beforeEmpty_ showing.
  if (!hasBefore) return;
  beforeSkillItem_->SetSubSkill(parameters.BeforeSubSkill);
  beforeSkillItem_->HideAmount();
  beforeSkillItem_->HideNewIcon();
}

void ModalSubSkillFinalConfirm::OnStart() {
  ModalView::OnStart();
  setButton_->OnClick().Subscribe(lifetime_, [this] {
    // Listeners of OnSetSubSkill run after Confirm has been called, so they must not count on a
    // dialog that is still open.
    Confirm();
    set_.OnNext();
  });
}

}  // namespace Vorlan::Presentation::Menu::GadgetMenu::View
