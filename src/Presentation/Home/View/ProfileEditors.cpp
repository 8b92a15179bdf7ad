/*
 * Three profile dialogs, for name and emblems, favourite unit and play info, that share one plan.
 * OnInitialize connects the buttons and the list's cells; Show copies the card into
 * afterProfileData_, stores the callbacks, fills the list and makes the dialog visible. Each
 * choice changes only that copy and redraws from it, and the card reaches decAction_ when the
 * decision button is tapped. The cells are connected as the list creates them, so OnInitialize has
 * to run before Show.
 */
#include "Presentation/Home/View/ProfileEditors.h"

#include "Core/Format.h"
#include "Core/Text.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Presentation::Home::View {

using Domain::Item::Model::Emblem;
using Domain::Profile::Model::PlayInfo;
using Domain::Unit::Model::ListUnit;
using Domain::Unit::Model::UnitPtr;

namespace {

// Makes an empty slot and an emblem of id 0 compare alike.
int IdOf(const std::optional<Emblem>& emblem) { return emblem ? emblem->EmblemId : 0; }

}  // namespace

void ModalUserNameEmblemEdit::OnInitialize(Domain::Menu::HomeMenu::Model::ModalProfileUserNameEmblemEditParameters&) {
  list_->OnCreated<EmblemListCell>().Subscribe(lifetime_, [this](EmblemListCell* cell) {
    // Bound to the cell's lifetime and not the dialog's, so the subscription ends with the cell.
    cell->OnTap().Subscribe(cell->GetLifetime(), [this](const EmblemEntry& emblem) { ChooseEmblem(emblem); });
    cell->OnLongPress().Subscribe(cell->GetLifetime(), [this](const EmblemEntry& emblem) {
      if (longPressAction_) longPressAction_(emblem);
    });
  });
  for (EmblemListCell& slot : emblemListCells_) {
    slot.OnEquipTap().Subscribe(lifetime_, [this](int index) { SelectSlot(index); });
    slot.OnLongPress().Subscribe(lifetime_, [this](const EmblemEntry& emblem) {
      if (longPressAction_) longPressAction_(emblem);
    });
  }
  nameEditBtn_->OnClick().Subscribe(lifetime_, [this] { nameInputField_->Focus(); });
  nameInputField_->OnEndEdit().Subscribe(lifetime_, [this](const std::string& text) { EndNameEdit(text); });
  decBtn_->OnClick().Subscribe(lifetime_, [this] {
    // An empty name is reported on its own stream and nothing is saved.
    if (afterProfileData_.UserName.empty()) return emptyName_.OnNext();
    if (decAction_) decAction_(afterProfileData_);
  });
}

void ModalUserNameEmblemEdit::Show(const Card& profile, std::vector<EmblemEntry> emblemDataList, SaveAction decAction,
                                   LongPressAction longPressAction, std::function<std::string(std::string)> conversionNgWord) {
  afterProfileData_ = profile;
  emblemDataList_ = std::move(emblemDataList);
  decAction_ = std::move(decAction);
  longPressAction_ = std::move(longPressAction);
  conversion_ = std::move(conversionNgWord);
  nameInputField_->SetTextWithoutNotify(profile.UserName);
  disabledOkButton_->SetActive(profile.UserName.empty());
  // Reads both the card and the emblem list, so it must follow their assignment above. Each
  // opening starts with the first slot selected.
  SelectSlot(0);
  list_->SetUp(cell_.Get(), emblemDataList_);
  Object().SetActive(true);
}

void ModalUserNameEmblemEdit::EndNameEdit(const std::string& text) {
  // Line breaks go first and the ends are trimmed after, so " Ann \n" becomes "Ann".
  std::string name(Text::Trim(Text::Replace(text, "\n", "")));
  // The emptiness check below sees the converted name, so a conversion that leaves nothing also
  // counts as an empty name.
  if (conversion_) name = conversion_(std::move(name));
  afterProfileData_.UserName = name;
  // Puts the cleaned name back in the field without raising another edit event.
  nameInputField_->SetTextWithoutNotify(name);
  disabledOkButton_->SetActive(name.empty());
}

// Redraws both slots from the edited card and marks the given one. ChooseEmblem calls it with the
// index unchanged, just to redraw.
void ModalUserNameEmblemEdit::SelectSlot(int slot) {
  selectIndex_ = slot;
  const std::optional<Emblem>* worn[] = {&afterProfileData_.EmblemData1, &afterProfileData_.EmblemData2};
  for (std::size_t i = 0; i < emblemListCells_.size() && i < std::size(worn); ++i) {
    const std::optional<Emblem>& emblem = *worn[i];
    // An empty slot finds the leading entry of none; an emblem of id 0 finds nothing.
    const auto found = std::ranges::find_if(emblemDataList_, [&emblem](const EmblemEntry& entry) {
      return entry ? emblem && entry->Emblem.EmblemId == emblem->EmblemId : !emblem;
    });
    // A worn emblem that is not in the list is drawn as an empty entry, but the card still keeps
    // it.
    const EmblemEntry shown = found == emblemDataList_.end() ? EmblemEntry{} : *found;
    emblemListCells_[i].SetSelectEmblem(shown, static_cast<int>(i), static_cast<int>(i) == slot);
  }
}

// Puts the chosen emblem in the selected slot and keeps the same emblem out of both. If the other
// slot wears it, the two swap: with 5 and 7 worn and the first slot selected, choosing 7 gives 7
// and 5. It works on copies of the slots and writes them back at the end.
void ModalUserNameEmblemEdit::ChooseEmblem(const EmblemEntry& chosen) {
  auto first = afterProfileData_.EmblemData1;
  auto second = afterProfileData_.EmblemData2;
  auto& selected = selectIndex_ == 0 ? first : second;
  // Must come before the swap tests: IdOf gives 0 for an empty slot, so a choice of id 0 would
  // match it and move the other emblem.
  if (!chosen || chosen->Emblem.EmblemId == 0) {
    selected = Emblem{};
  } else if (selectIndex_ == 0 && IdOf(second) == chosen->Emblem.EmblemId) {
    second = first;
    first = chosen->Emblem;
  } else if (selectIndex_ == 1 && IdOf(first) == chosen->Emblem.EmblemId) {
    first = second;
    second = chosen->Emblem;
  } else {
    selected = chosen->Emblem;
  }
  // An emblem of id 0 stands for an empty slot on the wire and in the card.
  const auto clean = [](std::optional<Emblem> emblem) { return IdOf(emblem) == 0 ? std::nullopt : emblem; };
  // Both slots are cleaned, not just the selected one, because a swap may have carried an id of 0
  // across.
  afterProfileData_.EmblemData1 = clean(first);
  afterProfileData_.EmblemData2 = clean(second);
  SelectSlot(selectIndex_);
}

void ModalFavoriteUnitEdit::OnInitialize(Domain::Menu::HomeMenu::Model::ModalFavoriteUnitEditParameters&) {
  list_->OnCreated<Unit::View::PushUnitIcon>().Subscribe(lifetime_, [this](Unit::View::PushUnitIcon* cell) {
    cell->OnTap().Subscribe(cell->GetLifetime(), [this](const UnitPtr& unit) {
      // A cell without a unit takes the tap and does nothing.
      if (unit) Choose(unit);
    });
  });
  decBtn_->OnClick().Subscribe(lifetime_, [this] {
    if (decAction_) decAction_(afterProfileData_);
  });
}

void ModalFavoriteUnitEdit::Show(const Card& profile, const Domain::Unit::Model::UnitList& units, SaveAction decAction) {
  afterProfileData_ = profile;
  unitList_ = units;
  decAction_ = std::move(decAction);
  // The large icon and the list's mark are set separately: this draws the icon, and Rows works out
  // the mark from the same card.
  if (profile.FavoriteUnit) {
    selectUnitIcon_->Show(ListUnit{profile.FavoriteUnit, true});
  } else {
    selectUnitIcon_->ShowEmpty();
  }
  list_->SetUp(cell_.Get(), Rows());
  Object().SetActive(true);
}

void ModalFavoriteUnitEdit::Choose(const UnitPtr& unit) {
  afterProfileData_.FavoriteUnit = unit;
  selectUnitIcon_->Show(ListUnit{unit, true});
  list_->UpdateScroll(Rows());
}

// Builds the list anew with the favourite marked. Units are matched by UnitID and not by pointer,
// so a favourite held in another object is still found; a null unit stays in the list, unmarked.
std::vector<ListUnit> ModalFavoriteUnitEdit::Rows() const {
  const auto& favourite = afterProfileData_.FavoriteUnit;
  std::vector<ListUnit> rows;
  for (const UnitPtr& unit : unitList_) {
    rows.push_back({unit, favourite && unit && unit->Profile().UnitID == favourite->Profile().UnitID});
  }
  return rows;
}

void PlayInfoListCell::Awake() {
  // The toggle's new value is ignored: the row only says which info was tapped, and the dialog
  // decides from its own card whether that selects or deselects it.
  toggle_->OnValueChanged().Subscribe(lifetime_, [this](bool) { tapped_.OnNext(info_); });
}

void PlayInfoListCell::Show(const PlayInfo& info) {
  info_ = info;
  // Set without notifying, since a redraw would otherwise count as a tap and toggle the choice
  // again.
  toggle_->SetIsOnWithoutNotify(info.IsSelect);
  nameText_->SetText(info.Name);
  valueText_->SetText(FormatNumber(info.Value, "N0"));
}

void ModalPlayInfoEdit::OnInitialize(Domain::Menu::HomeMenu::Model::ModalPlayInfoEditParameters&) {
  list_->OnCreated<PlayInfoListCell>().Subscribe(lifetime_, [this](PlayInfoListCell* cell) {
    cell->OnTap().Subscribe(cell->GetLifetime(), [this](const PlayInfo& info) { Toggle(info); });
  });
  decBtn_->OnClick().Subscribe(lifetime_, [this] {
    if (decAction_) decAction_(afterProfileData_);
  });
}

void ModalPlayInfoEdit::Show(const Card& profile, SaveAction decAction) {
  afterProfileData_ = profile;
  decAction_ = std::move(decAction);
  list_->SetUp(cell_.Get(), Rows());
  // Depends on whether the card has any play info at all, not on how many are selected, so an
  // empty selection can be saved.
  decBtn_->SetInteractable(!profile.PlayInfos.empty());
  Object().SetActive(true);
}

// Removes the type if it is selected and appends it if not. Selecting again puts it last: from 1
// and 3, tapping 1 twice leaves 3 and 1.
void ModalPlayInfoEdit::Toggle(const PlayInfo& info) {
  auto& types = afterProfileData_.PlayInfoTypes;
  if (std::ranges::count(types, info.ID) > 0) {
    std::erase(types, info.ID);
  } else {
    types.push_back(info.ID);
  }
  // Rows are reused, so each is drawn again from the choice being edited rather than from the card as it came.
  list_->UpdateScroll(Rows());
}

std::vector<PlayInfo> ModalPlayInfoEdit::Rows() const {
  std::vector<PlayInfo> rows = afterProfileData_.PlayInfos;
  // Overwrites the IsSelect that came with the card; PlayInfoTypes alone decides what is shown as
  // selected.
  for (PlayInfo& row : rows) row.IsSelect = std::ranges::count(afterProfileData_.PlayInfoTypes, row.ID) > 0;
  return rows;
}

VORLAN_COMPONENT(ModalUserNameEmblemEdit);
VORLAN_COMPONENT(ModalFavoriteUnitEdit);
VORLAN_COMPONENT(PlayInfoListCell);
VORLAN_COMPONENT(ModalPlayInfoEdit);

}  // namespace Vorlan::Presentation::Home::View
