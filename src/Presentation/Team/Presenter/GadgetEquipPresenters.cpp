/*
 * Connects the gadget panel, the gadget list and the sort keys to the team model. A tap on a place
 * in the panel opens the list for it; the list remembers the gadget and the place picked last, and
 * equipping joins the two. A gadget that another place already holds moves only after a
 * confirmation. Changes are written to the model first and the views are then redrawn from it.
 */
#include "Presentation/Team/Presenter/GadgetEquipPresenters.h"

#include "Core/Log.h"

namespace Vorlan::Presentation::Team::Presenter {

using Domain::Team::Model::GadgetSlotPtr;
using Domain::Team::Model::SlotPtr;

GadgetEquip::GadgetEquip(View::EquippedGadgetSlots& view, const Services& services) : view_(view), services_(services) {
  view.OnReplace().Subscribe(lifetime_, [] { Log::Info("Replace"); });
  view.OnClear().Subscribe(lifetime_, [this](Engine::SceneObject* anchor) { Clear(anchor); });
  view.OnRecommend().Subscribe(lifetime_, [this](Engine::SceneObject* anchor) { Recommend(anchor); });
  view.OnClose().Subscribe(lifetime_, [this] {
    // The deck lies behind this panel, so its tabs are reloaded to take up the gadgets changed
    // here.
    services_.tabs.Reload();
    services_.deck.Show();
    view_.Hide();
  });
  view.OnSelectGadget().Subscribe(lifetime_, [this](const GadgetSlotPtr& gadgetSlot) {
    if (slot_) services_.list.Do(slot_, gadgetSlot);
  });
}

// The slot must not be null. The unit goes to the view before the gadgets, as SetGadgets redraws
// the places at once and lights their skills by that unit.
void GadgetEquip::Show(const Domain::Team::Model::UnitPtr& unit, const SlotPtr& slot) {
  slot_ = slot;
  services_.sort.SetUnit(unit);
  view_.SetUnit(unit);
  view_.SetGadgets(slot->GadgetSlots());
}

void GadgetEquip::Clear(Engine::SceneObject* anchor) {
  auto parameters = std::make_shared<Domain::Common::Model::ConfirmMessageParameters>("確認", "装備を全てはずしますか？",
                                                                                      "はずす", "キャンセル");
  // The modal may outlast the anchor, so a handle is kept and tested before the popup instead of
  // the raw pointer.
  Engine::Handle<Engine::SceneObject> at(*anchor);
  parameters->OnConfirmed().Subscribe(lifetime_, [this, at] {
    // Reads slot_ at the moment of confirming, not the one that was shown when the modal opened.
    if (!slot_) return;
    slot_->ResetGadgets();
    view_.Reupdate(true);
    services_.tabs.Reload();
    if (at) services_.popups.Show(*at, "装備を全てはずしました");
  });
  services_.confirm.Render(parameters);
}

// Edits at once, without a confirmation, so the anchor can be used directly. Without a shown slot
// or a current team nothing happens.
void GadgetEquip::Recommend(Engine::SceneObject* anchor) {
  const auto& teams = services_.teams.TeamList();
  const auto team = teams ? teams->FindCurrentTeam() : nullptr;
  if (!slot_ || !team) return;
  services_.autoEdit.Execute(*slot_, *team);
  view_.Reupdate(true);
  services_.tabs.Reload();
  services_.popups.Show(*anchor, "おすすめ装備を行いました");
}

GadgetList::GadgetList(View::GadgetList& view, View::EquippedGadgetSlots& panel,
                       Domain::Team::UseCase::IGadgetReplaceConfirmRenderable& confirm)
    : view_(view), confirm_(confirm) {
  view.OnSelect().Subscribe(lifetime_, [this](const Domain::Team::Model::GadgetPtr& gadget) { selectGadget_ = gadget; });
  view.OnSelectSlot().Subscribe(lifetime_, [this](const GadgetSlotPtr& gadgetSlot) { selectGadgetSlot_ = gadgetSlot; });
  view.OnEquip().Subscribe(lifetime_, [this] { Equip(); });
  // Equipping changes the model while the panel still shows the old gadgets; closing the list
  // brings it up to date. The panel must outlive this presenter's subscriptions.
  view.OnClosed().Subscribe(lifetime_, [&panel] { panel.Reupdate(true); });
}

void GadgetList::Show(const std::vector<SlotPtr>& slots) {
  slots_ = slots;
  // Flattens the places of all slots for the search in Equip: two slots with three places each
  // give six entries.
  gadgetSlots_.clear();
  for (const SlotPtr& slot : slots) {
    if (slot) gadgetSlots_.insert(gadgetSlots_.end(), slot->GadgetSlots().begin(), slot->GadgetSlots().end());
  }
  view_.SetSlots(slots);
  view_.Initialize();
}

void GadgetList::SetSlot(const SlotPtr& slot, const GadgetSlotPtr& gadgetSlot) {
  slot_ = slot;
  selectGadgetSlot_ = gadgetSlot;
  view_.SetSlot(slot, gadgetSlot);
}

// Needs a selected place. The old place is emptied before the new one is filled: if both are the
// same place, the gadget ends up back in it, while the reverse order would leave it empty.
void GadgetList::Put(const GadgetSlotPtr& from) {
  if (from) from->ReplaceGadget(nullptr);
  selectGadgetSlot_->ReplaceGadget(selectGadget_);
  view_.SetSlot(slot_, selectGadgetSlot_);
  // Holders have changed, so the icons of the units on the cells are looked up again.
  view_.UpdateGadgetUnits();
}

// Does nothing until both a gadget and a place are picked. A gadget that no place holds is put in
// directly; otherwise confirm_ asks first and Put runs from its answer.
void GadgetList::Equip() {
  if (!selectGadget_ || !selectGadgetSlot_) return;
  // Gadgets are matched by id, not by pointer.
  const auto carrying = std::ranges::find_if(gadgetSlots_, [this](const GadgetSlotPtr& gadgetSlot) {
    return gadgetSlot->Gadget() && gadgetSlot->Gadget()->Id() == selectGadget_->Id();
  });
  if (carrying == gadgetSlots_.end()) return Put(nullptr);

  // Copied out of the vector, since a later Show clears gadgetSlots_ while the confirmation may
  // still hold this place.
  const GadgetSlotPtr from = *carrying;
  const auto before = std::ranges::find_if(
      slots_, [&from](const SlotPtr& slot) { return std::ranges::find(slot->GadgetSlots(), from) != slot->GadgetSlots().end(); });
  auto parameters =
      std::make_shared<Domain::Team::Model::GadgetReplaceConfirmParameters>(before == slots_.end() ? nullptr : *before, slot_);
  // What the player chose when the modal opened is what moves.
  parameters->OnConfirmed().Subscribe(lifetime_, [this, from, gadget = selectGadget_, target = selectGadgetSlot_] {
    selectGadget_ = gadget;
    selectGadgetSlot_ = target;
    Put(from);
  });
  confirm_.Render(parameters);
}

// Keeps no members: the handler holds references to sort and list, so both must live as long as
// this object's subscriptions.
GadgetSortButton::GadgetSortButton(Domain::Team::Model::IGadgetSort& sort, Domain::Team::UseCase::IGadgetListRenderable& list,
                                   View::GadgetList& view) {
  view.SortButtons().OnSort().Subscribe(
      lifetime_, [&sort, &list](Domain::Team::Model::GadgetSortType type) { list.Show(sort.SetSortType(type).GetGadgets()); });
}

}  // namespace Vorlan::Presentation::Team::Presenter
