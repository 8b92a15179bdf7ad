/*
 * Draws gadgets and the places that hold them, and reports taps as streams without changing the
 * model. EquippedGadget shows one gadget in detail, a slot view joins it with an icon, and both
 * the panel and the list's selector are rows of slot views. The list builds a cell for each
 * gadget, marks the one picked and shows which unit holds it. Skills are lit by the unit id, so
 * after a gadget is set SetUnit has to follow to bring the light up to date.
 */
#include "Presentation/Team/View/GadgetEquipViews.h"

#include "Core/Format.h"
#include "Core/Log.h"
#include "Domain/Unit/Model/AssetPaths.h"

namespace Vorlan::Presentation::Team::View {

VORLAN_COMPONENT_AS(EquippedGadget, "TeamEquippedGadget");
VORLAN_COMPONENT(EquippedGadgetSlot);
VORLAN_COMPONENT(EquippedGadgetSlots);
VORLAN_COMPONENT(EquippedGadgetSelector);
VORLAN_COMPONENT(GadgetSortButtons);
VORLAN_COMPONENT(UserGadgetIconCell);
VORLAN_COMPONENT_AS(GadgetList, "TeamGadgetList");
VORLAN_COMPONENT(ModalGadgetReplaceConfirm);

namespace {

const Color Lit = Color::White();
const Color Unlit{0.5F, 0.5F, 0.5F, 1};

}  // namespace

// One gadget in detail.

void EquippedGadget::SetGadget(const GadgetPtr& gadget, bool isReload) {
  // A null gadget is the empty case, so callers need not tell the two apart.
  if (!gadget) return SetEmpty();
  gadget_ = gadget;
  if (icon_) icon_->SetGadget(gadget, isReload);
  // SetEmpty switches these lines off, so they are switched on again here.
  nameText_->Object().SetActive(true);
  nameText_->SetText(gadget->Name());
  descriptionText_->Object().SetActive(true);
  descriptionText_->SetText(gadget->MainSkill().EffectDetail);
  const auto& slots = gadget->SubSkillSlots();
  for (std::size_t i = 0; i < subSkillParents_.size(); ++i) {
    Engine::SceneObject& parent = subSkillParents_[i];
    // Runs for each parent, even one past the last sub skill slot, so nothing of the previous
    // gadget stays: with three parents and two slots the third ends up bare.
    parent.DestroyChildren();
    if (i >= slots.size()) continue;
    const auto& slot = slots[i];
    if (slot.IsEmpty()) {
      // A slot without a sub skill still shows a blank, with its release rank and whether it is
      // locked.
      subSkillItemBlank_->Instantiate<Gadget::View::SubSkillItemBlank>(parent).SetBlank(slot.ReleaseRank, slot.IsLock());
      continue;
    }
    const int rank = static_cast<int>(slot.SubSkill->Rank);
    // Ranks count from 1 and the prefabs from 0: rank 3 uses subSkillItems_[2]. Rank 0 or 5, or a
    // rank with no prefab, is logged and its place stays bare.
    if (rank < 1 || rank > 4 || static_cast<std::size_t>(rank) > subSkillItems_.size()) {
      Log::Error("Invalid rank: {}", rank);
      continue;
    }
    subSkillItems_[static_cast<std::size_t>(rank - 1)]->Instantiate<Gadget::View::SubSkillItem>(parent).SetSubSkill(
        slot.SubSkill);
  }
}

void EquippedGadget::SetEmpty() {
  gadget_.reset();
  if (icon_) icon_->SetEmpty();
  // No name or skill to show: their lines take no room, so that the empty slot's one line stands at the top.
  nameText_->SetText("");
  nameText_->Object().SetActive(false);
  descriptionText_->SetText("");
  descriptionText_->Object().SetActive(false);
  for (Engine::SceneObject& parent : subSkillParents_) parent.DestroyChildren();
  // One blank in the first place stands for the whole empty slot.
  if (!subSkillParents_.empty())
    subSkillItemBlank_->Instantiate<Gadget::View::SubSkillItemBlank>(subSkillParents_[0]).SetBlank(0, false);
}

// Judges the gadget set last, so call it after SetGadget. The text is white if the main skill
// works for this unit and grey if not, or if there is no gadget.
void EquippedGadget::SetUnit(std::int64_t unitId) {
  const bool suits = gadget_ && gadget_->IsTargetUnit(unitId);
  if (icon_) icon_->SetActiveMainSkill(suits);
  descriptionText_->SetColor(suits ? Lit : Unlit);
}

// A place for a gadget.

void EquippedGadgetSlot::Awake() {
  icon_->OnTap().Subscribe(lifetime_, [this] {
    // Taps are passed on for an empty place too, as long as it has a gadget slot: that is how a
    // first gadget is chosen for it.
    if (gadgetSlot_) selected_.OnNext(gadgetSlot_);
  });
  if (selectedFrame_) selectedFrame_->SetActive(false);
}

// Keeps the slot even when it holds no gadget, so the place stays tappable. SetEmpty drops the
// slot as well, and with it the taps.
void EquippedGadgetSlot::SetGadget(const GadgetSlotPtr& gadgetSlot, bool isReload) {
  gadgetSlot_ = gadgetSlot;
  const GadgetPtr gadget = gadgetSlot ? gadgetSlot->Gadget() : nullptr;
  if (gadget)
    icon_->SetGadget(gadget, isReload);
  else
    icon_->SetEmpty();
  // Only the icon takes the reload flag. A null gadget empties the detail.
  detail_->SetGadget(gadget, false);
}

void EquippedGadgetSlot::SetEmpty() {
  gadgetSlot_.reset();
  icon_->SetEmpty();
  detail_->SetEmpty();
}

void EquippedGadgetSlot::SetUnit(std::int64_t unitId) {
  icon_->SetActiveMainSkill(icon_->Gadget() && icon_->Gadget()->IsTargetUnit(unitId));
  detail_->SetUnit(unitId);
}

void EquippedGadgetSlot::SetSelected(bool isSelected) {
  if (selectedFrame_) selectedFrame_->SetActive(isSelected);
}

// The panel.

void EquippedGadgetSlots::Awake() {
  for (auto& slot : slots_) slot.OnSelectGadget().Subscribe(lifetime_, [this](const GadgetSlotPtr& s) { selected_.OnNext(s); });
  if (replaceButton_) replaceButton_->OnClick().Subscribe(lifetime_, [this] { replace_.OnNext(); });
  // The panel's own object goes along as the anchor for the popup that tells the result.
  clearButton_->OnClick().Subscribe(lifetime_, [this] { clear_.OnNext(&Object()); });
  recommendButton_->OnClick().Subscribe(lifetime_, [this] { recommend_.OnNext(&Object()); });
}

// Ends the streams with the component, so that nothing is sent to subscribers afterwards.
void EquippedGadgetSlots::OnDestroy() {
  for (Subject<>* stream : {&shown_, &hidden_, &replace_}) stream->Dispose();
  clear_.Dispose();
  recommend_.Dispose();
  selected_.Dispose();
}

// A null unit leaves the earlier picture in place, and Reupdate then skips lighting the skills.
void EquippedGadgetSlots::SetUnit(const Domain::Unit::Model::UnitPtr& unit) {
  unit_ = unit;
  if (unit) unitMainView_->LoadImage(unit->Profile().ResourceId.Value);
}

void EquippedGadgetSlots::SetGadgets(const std::vector<GadgetSlotPtr>& gadgetSlots) {
  gadgetSlots_ = gadgetSlots;
  panel_->SetActive(true);
  // Drawn before shown_ fires, so listeners find the panel filled.
  Reupdate(false);
  shown_.OnNext();
}

// Redraws from the gadget slots held since SetGadgets. These are shared with the model, so changes
// made there show up without setting them again.
void EquippedGadgetSlots::Reupdate(bool isReload) {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    auto& view = slots_[i];
    // Views beyond the unit's places are emptied: three views and two places leave the third view
    // blank and without taps.
    if (i >= gadgetSlots_.size()) {
      view.SetEmpty();
      continue;
    }
    const auto& gadgetSlot = gadgetSlots_[i];
    // The reload flag counts only for a place that holds a gadget; an empty one is drawn the same
    // either way.
    view.SetGadget(gadgetSlot, !gadgetSlot->IsEmpty() && isReload);
    if (!gadgetSlot->IsEmpty() && unit_) view.SetUnit(unit_->Profile().UnitID);
  }
}

void EquippedGadgetSlots::Hide() {
  panel_->SetActive(false);
  hidden_.OnNext();
}

// The selector of the list.

void EquippedGadgetSelector::Awake() {
  for (auto& view : slots_) {
    // Captures the view by reference, which ties a tap to the row entry it came from.
    view.OnSelectGadget().Subscribe(lifetime_, [this, &view](const GadgetSlotPtr& slot) { SelectGadget(view, slot); });
  }
}

// The shared path of a tap and ForceSelect. The gadget is set before the unit because the light
// depends on both.
void EquippedGadgetSelector::SelectGadget(EquippedGadgetSlot& view, const GadgetSlotPtr& gadgetSlot) {
  view.SetGadget(gadgetSlot, false);
  view.SetUnit(unitId_);
  // Compared by address, so exactly the picked view keeps its frame even if two places look alike.
  for (auto& each : slots_) each.SetSelected(&each == &view);
  selected_.OnNext(gadgetSlot);
}

// Leaves the selection frames alone; SelectGadget moves them.
void EquippedGadgetSelector::SetGadgets(const std::vector<GadgetSlotPtr>& gadgetSlots) {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (i < gadgetSlots.size())
      slots_[i].SetGadget(gadgetSlots[i], false);
    else
      slots_[i].SetEmpty();
  }
}

void EquippedGadgetSelector::SetUnit(std::int64_t unitId) {
  // Kept for SelectGadget, which lights a place again after the unit was set.
  unitId_ = unitId;
  for (auto& view : slots_) view.SetUnit(unitId);
}

// Looks for the very same slot object. A match acts like a tap and also emits the slot; a null or
// unknown slot changes and emits nothing.
void EquippedGadgetSelector::ForceSelect(const GadgetSlotPtr& gadgetSlot) {
  for (auto& view : slots_) {
    if (gadgetSlot && view.GadgetSlot() == gadgetSlot) return SelectGadget(view, gadgetSlot);
  }
}

// The sort keys.

void GadgetSortButtons::Awake() {
  sortMainSkill_->Button().OnClick().Subscribe(lifetime_, [this] { ForceSelect(SortType::MainSkill); });
  sortSubSkillRare_->Button().OnClick().Subscribe(lifetime_, [this] { ForceSelect(SortType::SubSkillRare); });
  sortSeries_->Button().OnClick().Subscribe(lifetime_, [this] { ForceSelect(SortType::Series); });
}

// Lights one key and puts out the other two. It emits even if the key was already lit, so tapping
// it again sorts again.
void GadgetSortButtons::ForceSelect(SortType type) {
  sortMainSkill_->SetActive(type == SortType::MainSkill);
  sortSubSkillRare_->SetActive(type == SortType::SubSkillRare);
  sortSeries_->SetActive(type == SortType::Series);
  sorted_.OnNext(type);
}

// A cell of the list.

void UserGadgetIconCell::Awake() {
  button_->OnClick().Subscribe(lifetime_, [this] {
    if (gadget_) tapped_.OnNext(gadget_);
  });
  selectedFrame_->SetActive(false);
}

void UserGadgetIconCell::SetGadget(const GadgetPtr& gadget) {
  gadget_ = gadget;
  icon_->SetGadget(gadget, false);
  // Puts the id into the object's name: gadget 12 gives "UserGadgetIconCell12", and no gadget
  // gives 0.
  Object().SetName(Format("UserGadgetIconCell{0}", gadget ? gadget->Id() : 0));
}

void UserGadgetIconCell::SetActiveMainSkill(bool isActive) { icon_->SetActiveMainSkill(isActive); }

void UserGadgetIconCell::SetSelected(bool isSelected) { selectedFrame_->SetActive(isSelected); }

// The unit that holds the gadget. Null hides the holder's icon without touching its picture.
void UserGadgetIconCell::SetUnit(const Domain::Unit::Model::UnitPtr& unit) {
  unit_ = unit;
  holderParent_->SetActive(unit != nullptr);
  if (unit) holderImage_->Load(Domain::Unit::Model::AssetPaths::UnitIcon(unit->Profile().ResourceId));
}

// The list.

void GadgetList::Awake() {
  closeButton_->OnClick().Subscribe(lifetime_, [this] {
    // The list is already hidden when closed_ fires. Hide alone does not fire it, so listeners can
    // tell the player's close from a hide by code.
    Hide();
    closed_.OnNext();
  });
}

void GadgetList::OnDestroy() {
  for (Subject<>* stream : {&shown_, &hidden_, &closed_}) stream->Dispose();
  selected_.Dispose();
}

// Skips references whose cell is gone, so callers can use the pointers without a test.
std::vector<UserGadgetIconCell*> GadgetList::Cells() const {
  std::vector<UserGadgetIconCell*> cells;
  for (const auto& cell : cells_) {
    if (cell) cells.push_back(cell.Get());
  }
  return cells;
}

// 0 stands for no slot or a slot without a unit.
std::int64_t GadgetList::UnitId() const { return slot_ && slot_->Unit() ? slot_->Unit()->Profile().UnitID : 0; }

// The first slot that holds the gadget decides. Null if no slot does, or if the holding slot has
// no unit.
Domain::Unit::Model::UnitPtr GadgetList::HolderOf(const GadgetPtr& gadget) const {
  for (const SlotPtr& slot : slots_) {
    if (slot && gadget && slot->FindGadgetSlot(*gadget)) return slot->Unit();
  }
  return nullptr;
}

// Rebuilds the whole list, also after a new sort order. The old cells are dropped first, then each
// gadget gets a fresh one, and at the end the selection is cleared and the holders are looked up.
void GadgetList::ShowGadgets(const Domain::Gadget::Model::GadgetList& gadgets) {
  panel_->SetActive(true);
  cells_.clear();
  content_->DestroyChildren();
  const std::int64_t unitId = UnitId();
  for (const GadgetPtr& gadget : gadgets) {
    if (!gadget) continue;
    auto& cell = cell_->Instantiate<UserGadgetIconCell>(*content_);
    cell.SetGadget(gadget);
    cell.SetActiveMainSkill(gadget->IsTargetUnit(unitId));
    // Bound to the cell's own lifetime, not the list's, so the subscription ends when the cell is
    // destroyed by the next rebuild.
    cell.OnTap().Subscribe(cell.GetLifetime(), [this](const GadgetPtr& tapped) {
      SetSelectGadget(tapped, HolderOf(tapped));
      selected_.OnNext(tapped);
    });
    cells_.emplace_back(cell);
  }
  if (emptyText_) emptyText_->SetActive(cells_.empty());
  // Clears the pick in the view and, with the null sent next, for listeners too. Otherwise a
  // gadget picked before the rebuild could still be equipped with no cell marked.
  SetSelectGadget(nullptr, nullptr);
  selected_.OnNext(nullptr);
  UpdateGadgetUnits();
  // Last, so that listeners see the finished list.
  shown_.OnNext();
}

// Updates the detail, the holder and the cells' frames together. A null gadget empties the detail
// and takes every frame away.
void GadgetList::SetSelectGadget(const GadgetPtr& gadget, const Domain::Unit::Model::UnitPtr& holder) {
  selectedGadget_->SetGadget(gadget, false);
  selectedGadget_->SetUnit(UnitId());
  holderIcon_->SetUnit(holder);
  holderParent_->SetActive(holder != nullptr);
  // Compared by id, so the mark does not depend on both pointers being the same object.
  for (UserGadgetIconCell* cell : Cells()) cell->SetSelected(gadget && cell->Gadget() && cell->Gadget()->Id() == gadget->Id());
}

// Holders are worked out from slots_ each time rather than stored, so calling this after a move is
// enough to correct all the icons.
void GadgetList::UpdateGadgetUnits() {
  for (UserGadgetIconCell* cell : Cells()) cell->SetUnit(HolderOf(cell->Gadget()));
}

// Changes the edited slot without rebuilding the cells: only their light is worked out again for
// the new unit. It also serves to redraw the same slot after a gadget was put in.
void GadgetList::SetSlot(const SlotPtr& slot, const GadgetSlotPtr& gadgetSlot) {
  slot_ = slot;
  const std::int64_t unitId = UnitId();
  if (slot) selector_->SetGadgets(slot->GadgetSlots());
  selector_->SetUnit(unitId);
  // Comes after SetGadgets and SetUnit, since it can only find a place already shown and lights it
  // by the unit stored there.
  selector_->ForceSelect(gadgetSlot);
  for (UserGadgetIconCell* cell : Cells()) cell->SetActiveMainSkill(cell->Gadget() && cell->Gadget()->IsTargetUnit(unitId));
  selectedGadget_->SetUnit(unitId);
}

void GadgetList::Hide() {
  panel_->SetActive(false);
  hidden_.OnNext();
}

// The confirmation of a move.

void ModalGadgetReplaceConfirm::OnInitialize(TeamModel::GadgetReplaceConfirmParameters& parameters) {
  beforeUnitIcon_->SetSlot(parameters.BeforeSlot, false);
  afterUnitIcon_->SetSlot(parameters.AfterSlot, false);
  replaceButton_->OnClick().Subscribe(lifetime_, [this, &parameters] {
    // Tells the parameters first, so the move is carried out before the modal itself confirms. The
    // handler refers to the parameters, which must last as long as lifetime_.
    parameters.Confirm();
    Confirm();
  });
}

}  // namespace Vorlan::Presentation::Team::View
