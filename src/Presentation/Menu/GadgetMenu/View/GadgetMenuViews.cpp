#include "Presentation/Menu/GadgetMenu/View/GadgetMenuViews.h"

#include "Core/Format.h"

namespace Vorlan::Presentation::Menu::GadgetMenu::View {

VORLAN_COMPONENT(GadgetSelectItem);
VORLAN_COMPONENT(GadgetSelect);
VORLAN_COMPONENT(GadgetSort);
VORLAN_COMPONENT(GadgetSelectSortGroup);
VORLAN_COMPONENT(GadgetStatus);
VORLAN_COMPONENT(GadgetFilter);
VORLAN_COMPONENT(ModalSubSkillSet);
VORLAN_COMPONENT(ModalSubSkillSetConfirm);
VORLAN_COMPONENT(ModalSubSkillFinalConfirm);

namespace {

void LoadPicture(Common::View::ContentImage& image, const std::string& name) {
  image.Load({Format(GadgetImagePathFormat, name), name});
}

std::string RankText(int rank) { return fmt::format("覚醒Lv{}", rank); }

}  // namespace

void GadgetSelectItem::Awake() {
  Object().Require<Engine::Button>().OnClick().Subscribe(lifetime_, [this] {
    if (gadget_) gadget_->OnSelect();
  });
}

void GadgetSelectItem::Show(const GadgetPtr& gadget) {
  gadget_ = gadget;
  Object().SetName("GadgetItemCell");
  LoadPicture(*gadgetIcon_, gadget->ImageName());
  nameText_->SetText(gadget->Name());
  rankText_->SetText(RankText(gadget->Rank()));
  conditionText_->SetText(gadget->MainSkill().TargetName);
  mainSkillDetailText_->SetText(gadget->MainSkill().EffectDetail);
  newIconObject_->SetActive(gadget->IsNew());
  const auto& slots = gadget->SubSkillSlots();
  for (std::size_t i = 0; i < subSkillRanks_.size(); ++i) {
    const auto* slot = i < slots.size() ? &slots[i] : nullptr;
    const bool isLock = !slot || slot->IsLock();
    if (i < lockIcons_.size()) lockIcons_[i].SetActive(isLock);
    subSkillRanks_[i].Object().SetActive(slot && !slot->IsEmpty());
    if (slot && slot->SubSkill) subSkillRanks_[i].SetText(std::string(EnumName(slot->SubSkill->Rank)));
  }
}

void GadgetSelect::Show(const GadgetList& gadgets) {
  gadgetLifetime_.End();
  gadgetLifetime_ = Lifetime();
  SetShown(true);
  for (const GadgetPtr& gadget : gadgets)
    gadget->OnClick().Subscribe(gadgetLifetime_, [this](const GadgetPtr& tapped) { clicked_.OnNext(tapped); });
  emptyText_->SetActive(gadgets.empty());
  scrollView_->SetUp(cell_.Get(), gadgets);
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
  order_->OnOrderButton().Subscribe(lifetime_, [this](int order) {
    const auto type = static_cast<Domain::OrderType>(order);
    order_->SetText(type == Domain::OrderType::Descending ? "降順" : "昇順");
    ordered_.OnNext(type);
  });
}

void GadgetStatus::Awake() {
  for (std::size_t i = 0; i < slots_.size(); ++i)
    slots_[i].OnClick().Subscribe(lifetime_, [this, i] { slotClicked_.OnNext(static_cast<int>(i)); });
}

void GadgetStatus::Show(const GadgetPtr& gadget, int index) {
  gadget_ = gadget;
  Object().SetActive(true);
  for (Engine::SceneObject& root : gadgetStatusRoots_) root.SetActive(true);
  LoadPicture(*gadgetIcon_, gadget->ImageName());
  gadgetName_->SetText(gadget->Name());
  rankText_->SetText(RankText(gadget->Rank()));
  Fill();
  ChangeView(index);
}

void GadgetStatus::Fill() {
  const auto& skill = gadget_->MainSkill();
  mainSkillName_->SetText(skill.Name);
  mainSkillTarget_->SetText(skill.TargetName);
  mainSkillDetail_->SetText(skill.EffectDetail);
  const auto& slots = gadget_->SubSkillSlots();
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const auto* slot = i < slots.size() ? &slots[i] : nullptr;
    // A locked slot, or one that the gadget lacks, cannot be tapped.
    slots_[i].SetInteractable(slot && !slot->IsLock());
    if (i >= slotNames_.size() || i >= slotDetails_.size()) continue;
    if (!slot || slot->IsLock()) {
      slotNames_[i].SetText(slot ? fmt::format("覚醒Lv{}で解放", slot->ReleaseRank) : "");
      slotDetails_[i].SetText("");
    } else if (slot->IsEmpty()) {
      slotNames_[i].SetText("未装着");
      slotDetails_[i].SetText("タップしてサブスキルを装着");
    } else {
      slotNames_[i].SetText(slot->SubSkill->Name);
      slotDetails_[i].SetText(slot->SubSkill->EffectDetail);
    }
  }
  seriesName_->SetText(gadget_->SeriesName());
  description_->SetText(gadget_->Description());
}

void GadgetStatus::Hide() {
  for (Engine::SceneObject& root : gadgetStatusRoots_) root.SetActive(false);
  Object().SetActive(false);
}

void GadgetStatus::ChangeView(int index) {
  for (std::size_t i = 0; i < views_.size(); ++i) views_[i].SetActive(static_cast<int>(i) == index);
}

void GadgetFilter::Awake() {
  if (auto* button = Object().GetComponent<Common::View::SortButton>())
    button->SetText(std::string(Domain::Gadget::Model::GetName(FilterType())));
}

void ModalSubSkillSet::OnInitialize(Domain::Menu::GadgetMenu::Model::ModalSubSkillSetParameters& parameters) {
  sort_ = parameters.GadgetSubSkillSort;
  subSkills_ = parameters.GadgetSubSkills;
  sortGroup_->OnSortButton().Subscribe(lifetime_, [this](int) {
    auto* current = sortGroup_->CurrentSort();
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
  order_->SetText(sort_->OrderType() == Domain::OrderType::Descending ? "降順" : "昇順");
  ShowList();
}

void ModalSubSkillSet::ShowList() {
  rowLifetime_.End();
  rowLifetime_ = Lifetime();
  content_->DestroyChildren();
  const auto groups = sort_->Sort(subSkills_);
  emptyText_->SetActive(groups.empty());
  for (const auto& group : groups) {
    subject_->Instantiate(*content_).Require<Engine::Label>().SetText(group.Subject);
    for (const auto& subSkill : group.SortedList) {
      auto& row = row_->Instantiate(*content_);
      row.SetName("SubSkill" + group.Subject);
      auto& item = row.Require<Gadget::View::SubSkillItem>();
      item.SetSubSkill(subSkill);
      item.OnClick().Subscribe(rowLifetime_, [this](const auto& tapped) { clicked_.OnNext(tapped); });
    }
  }
}

void ModalSubSkillSetConfirm::OnInitialize(Domain::Menu::GadgetMenu::Model::ModalSubSkillSetConfirmParameters& parameters) {
  gadgetName_->SetText(parameters.Gadget ? parameters.Gadget->Name() : "");
  afterSkillItem_->SetSubSkill(parameters.AfterSubSkill);
  const bool hasBefore = parameters.BeforeSubSkill != nullptr;
  beforeSkillItem_->Object().SetActive(hasBefore);
  beforeEmpty_->SetActive(!hasBefore);
  if (hasBefore) beforeSkillItem_->SetSubSkill(parameters.BeforeSubSkill);
}

void ModalSubSkillFinalConfirm::OnStart() {
  ModalView::OnStart();
  setButton_->OnClick().Subscribe(lifetime_, [this] {
    Confirm();
    set_.OnNext();
  });
}

}  // namespace Vorlan::Presentation::Menu::GadgetMenu::View
