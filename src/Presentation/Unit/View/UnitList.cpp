/*
 * Builds the unit list's cells, passes their taps on to the list's own streams, and runs the sort
 * buttons and the cells of the choosing lists. Units enter by Ready or ShowUnits, which both go
 * through Build; a tap leaves through the cell's stream into selected_ or removed_. ShowUnits
 * reuses the present cells only if readied_ still matches its units and no remove unit is set. The
 * sort buttons only announce a key or an order, and the sorting itself is left to whoever listens.
 */
#include "Presentation/Unit/View/UnitList.h"

#include "Core/Format.h"
#include "Core/FrameLoop.h"
#include "Domain/InGame/Model/Value/UnitVocabulary.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::Presentation::Unit::View {

VORLAN_COMPONENT(UnitListCell);
VORLAN_COMPONENT(UnitList);
VORLAN_COMPONENT(SortButtons);
VORLAN_COMPONENT(PushUnitIcon);
VORLAN_COMPONENT(SelectedPushUnitIcon);

void UnitListCell::Awake() {
  button_->OnClick().Subscribe(lifetime_, [this] { tapped_.OnNext(unit_); });
}

void UnitListCell::SetUnit(const UnitPtr& unit) {
  unit_ = unit;
  // A null unit leaves the old texts and pictures standing, though a tap now reports null.
  if (!unit) return;
  const auto& total = unit->TotalStatus();
  icon_->SetUnit(unit);
  if (arousalLevel_) arousalLevel_->SetArousalLevel(unit->TotalStatus().Rarity());
  const Color color = Domain::InGame::Model::GetColor(unit->Status().Attribute());
  if (nameBackground_) nameBackground_->SetColor(color);
  if (frame_) frame_->SetColor(color);
  nameText_->SetText(unit->Profile().SummaryDetailName());
  levelText_->SetText(std::to_string(total.Level()));
  costText_->SetText(std::to_string(total.Cost()));
  // A bonus of 0 is shown as "0"; only a negative one hides the mark.
  eventBonusObject_->SetActive(unit->EventBonus() >= 0);
  eventBonusText_->SetText(std::to_string(unit->EventBonus()));
  if (attackBonusObject_) attackBonusObject_->SetActive(false);
  if (*isRemoveCell_) return;

  if (totalPowerText_) totalPowerText_->SetText(std::to_string(total.TotalPower()));
  if (attackText_) attackText_->SetText(std::to_string(total.Attack()));
  if (blockText_) blockText_->SetText(std::to_string(total.BlockLevel()));
  if (attackTypeText_) attackTypeText_->SetText(std::string(Domain::InGame::Model::GetName(unit->Status().AttackPowerType())));
  if (newMark_) newMark_->SetActive(unit->Profile().IsNew);
  Object().SetName(Format("UnitListCell{0}", unit->Profile().UnitID));
}

void UnitList::Awake() {
  if (closeButton_) closeButton_->OnClick().Subscribe(lifetime_, [this] { Hide(); });
}

void UnitList::OnDestroy() {
  for (Subject<UnitPtr>* stream : {&selected_, &removed_}) stream->Dispose();
  shown_.Dispose();
  hidden_.Dispose();
}

void UnitList::AddCell(const Engine::TemplateRef& cell, const UnitPtr& unit, Subject<UnitPtr>& forward) {
  auto& view = cell->Instantiate<UnitListCell>(*content_);
  view.SetUnit(unit);
  // The stream is held by reference, so it must outlive the cell. Both streams passed in are
  // members of this list, and the subscription is bound to the cell's own lifetime.
  view.OnTap().Subscribe(view.GetLifetime(), [&forward](const UnitPtr& tapped) { forward.OnNext(tapped); });
}

void UnitList::Build(const Domain::Unit::Model::UnitList& units, const UnitPtr& remove) {
  content_->DestroyChildren();
  if (remove) {
    const auto same = [&remove](const UnitPtr& unit) { return unit && unit->Profile().UnitID == remove->Profile().UnitID; };
    // The remove unit takes the bonus of its twin in the list, and this must come before AddCell,
    // which writes the bonus into the cell. The caller's unit itself is changed.
    if (const auto found = std::ranges::find_if(units, same); found != units.end()) remove->SetEventBonus((*found)->EventBonus());
    AddCell(removeCell_, remove, removed_);
    for (const UnitPtr& unit : units) {
      // The twin is left out, so the unit doesn't show twice. With units 5, 7 and 9 and 7 to
      // remove, the cells are remove 7, then 5 and 9.
      if (unit && !same(unit)) AddCell(cell_, unit, selected_);
    }
  } else {
    for (const UnitPtr& unit : units) {
      if (unit) AddCell(cell_, unit, selected_);
    }
  }
  // The remove cell counts as a child, so the empty text stays hidden when it is the only cell.
  if (emptyText_) emptyText_->SetActive(content_->ChildCount() == 0);
}

void UnitList::Ready(const Domain::Unit::Model::UnitList& units) {
  // A list on show keeps its cells, since rebuilding them would replace what the player is looking
  // at.
  if (panel_->ActiveSelf()) return;
  Build(units, nullptr);
  readied_ = units;
  // Not in the frame that makes the cells, and a few cells a frame: their labels are made on this thread, and the whole list's
  // took longer than a frame may. The list shows where it is readied, so its portraits' pixels cut to their rounded frames are
  // begun too.
  readying_.Clear();
  constexpr Engine::Readying Readying{.parts = 8, .mostFrames = 10, .cuts = true, .twice = true};
  Vorlan::Start(readying_, Engine::PrefetchOverFrames(*panel_, Readying));
}

void UnitList::ShowUnits(const Domain::Unit::Model::UnitList& units) {
  panel_->SetActive(true);
  readying_.Clear();
  // Readied cells never include a remove cell, so a remove unit forces a build. With nothing
  // readied, the empty optional differs from any list, even an empty one, and the cells are built
  // too.
  if (removeUnit_ || readied_ != units) Build(units, removeUnit_);
  // Cells are taken up once; without this, a later showing of an equal list would keep cells whose
  // values may have changed since.
  readied_.reset();
  shown_.OnNext();
}

void UnitList::Hide() {
  panel_->SetActive(false);
  hidden_.OnNext();
}

void SortButtons::Awake() {
  for (std::size_t i = 0; i < sortButtons_.size(); ++i) {
    // The button's place in the list is cast straight to the sort key, so the two orders must
    // agree.
    sortButtons_[i].Button().OnClick().Subscribe(lifetime_, [this, i] {
      Light(i);
      sorted_.OnNext(static_cast<SortType>(i));
    });
  }
  orderButton_->OnClick().Subscribe(lifetime_, [this] {
    orderType_ = orderType_ == Domain::OrderType::Ascending ? Domain::OrderType::Descending : Domain::OrderType::Ascending;
    // The new order is stored before it is announced, and RefreshOrder reads the field again, so a
    // listener that calls Initialize meanwhile still gets the right icon.
    ordered_.OnNext(orderType_);
    RefreshOrder();
  });
}

void SortButtons::Light(std::size_t index) {
  for (std::size_t i = 0; i < sortButtons_.size(); ++i) sortButtons_[i].SetActive(i == index);
}

void SortButtons::RefreshOrder() {
  const bool isAscending = orderType_ == Domain::OrderType::Ascending;
  if (orderIcon_) orderIcon_->PlayAnimation(isAscending);
  if (ascendingText_) ascendingText_->SetActive(isAscending);
  if (descendingText_) descendingText_->SetActive(!isAscending);
}

void SortButtons::Initialize(SortType sortType, Domain::OrderType orderType) {
  Light(static_cast<std::size_t>(sortType));
  orderType_ = orderType;
  RefreshOrder();
}

void SortButtons::SetBonusButtonActive(bool isActive) {
  const auto bonus = static_cast<std::size_t>(SortType::EventBonus);
  // The check lets a screen have a shorter row of buttons without one for the bonus.
  if (bonus < sortButtons_.size()) sortButtons_[bonus].Object().SetActive(isActive);
}

void PushUnitIcon::Show(const Domain::Unit::Model::ListUnit& row) {
  if (row.IsRemove) {
    row_ = row;
    SetUnit(row.UnitData);
    // Must follow SetUnit, which turns the pictures on for any unit. The unit stays stored, so a
    // tap on the remove mark still reports it.
    SetActive(false);
    statusObj_->SetActive(false);
    grayOutObj_->SetActive(false);
    selectObj_->SetActive(false);
    removeObj_->SetActive(true);
    return;
  }
  // The call is virtual: in a SelectedPushUnitIcon it also brings up the slot's empty place.
  if (!row.UnitData) return ShowEmpty();
  row_ = row;
  SetUnit(row.UnitData);
  if (levelText_) levelText_->SetText(Format("Lv.{0}", row.UnitData->TotalStatus().Level()));
  statusObj_->SetActive(true);
  grayOutObj_->SetActive(false);
  removeObj_->SetActive(false);
  SetSelect(row.IsSelect);
}

void PushUnitIcon::ShowEmpty() {
  row_.reset();
  SetUnit(nullptr);
  statusObj_->SetActive(false);
  removeObj_->SetActive(false);
  grayOutObj_->SetActive(false);
  selectObj_->SetActive(false);
}

void PushUnitIcon::HideSelect() {
  selectObj_->SetActive(false);
  grayOutObj_->SetActive(false);
}

void SelectedPushUnitIcon::Show(const Domain::Unit::Model::ListUnit& row) {
  // Hidden before the base call, because a row without a unit ends in ShowEmpty, which turns this
  // area on again. The other way round, an empty slot would show nothing.
  emptyAreaObj_->SetActive(false);
  PushUnitIcon::Show(row);
}

void SelectedPushUnitIcon::ShowEmpty() {
  PushUnitIcon::ShowEmpty();
  emptyAreaObj_->SetActive(true);
}

std::int64_t SelectedPushUnitIcon::GetUnitId() const {
  const UnitPtr unit = GetUnit();
  return unit ? unit->Profile().UnitID : 0;
}

}  // namespace Vorlan::Presentation::Unit::View
