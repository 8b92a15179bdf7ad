/*
 * Declares the presenters behind gadget equipping, each tied to its view by subscriptions that end
 * with its lifetime. The panel's presenter hands a tapped place to the list displayer, and the
 * list's presenter turns the player's picks into changes of the slots. They reach the domain and
 * the views through references, so the objects behind these must outlive them.
 */
#pragma once

#include "App/PopupTextSystem/IPopupTextSystem.h"
#include "Domain/Common/UseCase/CommonModals.h"
#include "Domain/Team/UseCase/TeamEdit.h"
#include "Presentation/Modal/Presenter/ModalPresenter.h"
#include "Presentation/Team/View/GadgetEquipViews.h"

namespace Vorlan::Presentation::Team::Presenter {

/// The panel of a unit's three gadgets: clearing them, the recommended ones, and the list for one place.
class GadgetEquip final : public Domain::Team::UseCase::IGadgetEquipRenderable,
                          public Domain::Team::UseCase::IGadgetEquipObservable,
                          public Subscriber {
 public:
  // Passed by const reference and copied into services_, so the struct itself may be a temporary;
  // what its members refer to may not.
  struct Services {
    Domain::Team::Model::ITeams& teams;
    Domain::Team::Model::IGadgetSort& sort;
    Domain::Team::Model::IGadgetAutoEdit& autoEdit;
    Domain::Team::UseCase::IGadgetListDisplayer& list;
    View::TeamDeck& deck;
    View::TeamTabGroup& tabs;
    Domain::Common::UseCase::IConfirmMessageRenderable& confirm;
    App::PopupTextSystem::IPopupTextSystem& popups;
  };

  // Subscribes to the view right away, so the view's events can arrive before the first Show,
  // while slot_ is still null.
  GadgetEquip(View::EquippedGadgetSlots& view, const Services& services);

  void Show(const Domain::Team::Model::UnitPtr& unit, const Domain::Team::Model::SlotPtr& slot) override;
  void Hide() override { view_.Hide(); }
  [[nodiscard]] Stream<> OnShow() const override { return view_.OnShow(); }
  [[nodiscard]] Stream<> OnHide() const override { return view_.OnHide(); }
  // Null before the first Show. Hide leaves it set, so it then gives the slot shown last.
  [[nodiscard]] const Domain::Team::Model::SlotPtr& Slot() const { return slot_; }

 private:
  // Asks first and empties the places only on a yes.
  void Clear(Engine::SceneObject* anchor);
  // Runs the automatic choice for slot_ within the current team.
  void Recommend(Engine::SceneObject* anchor);

  View::EquippedGadgetSlots& view_;
  Services services_;
  Domain::Team::Model::SlotPtr slot_;
};

/// The modal that confirms moving a gadget from the unit that carries it.
using GadgetReplaceConfirm = Modal::Presenter::ModalOpener<Domain::Team::Model::GadgetReplaceConfirmParameters>;

/// The list of gadgets for one place of the edited unit, and equipping the one picked.
class GadgetList final : public Domain::Team::UseCase::IGadgetListRenderable,
                         public Domain::Team::UseCase::IGadgetListObservable,
                         public Subscriber {
 public:
  // The panel is not stored as a member; it is only redrawn when the list closes.
  GadgetList(View::GadgetList& view, View::EquippedGadgetSlots& panel,
             Domain::Team::UseCase::IGadgetReplaceConfirmRenderable& confirm);

  // Sets the slots to search for a gadget's present holder. It replaces the earlier ones and does
  // not fill the list; the overload below does that.
  void Show(const std::vector<Domain::Team::Model::SlotPtr>& slots) override;
  void Show(const Domain::Team::Model::GadgetList& gadgets) override { view_.ShowGadgets(gadgets); }
  // Chooses the place that the next Equip fills, and draws it in the view.
  void SetSlot(const Domain::Team::Model::SlotPtr& slot, const Domain::Team::Model::GadgetSlotPtr& gadgetSlot) override;
  void Hide() override { view_.Hide(); }
  [[nodiscard]] Stream<> OnShow() const override { return view_.OnShow(); }
  [[nodiscard]] Stream<> OnHide() const override { return view_.OnHide(); }

 private:
  void Equip();
  // Moves the picked gadget to the picked place. A null from means that no other place has to give
  // it up.
  void Put(const Domain::Team::Model::GadgetSlotPtr& from);

  View::GadgetList& view_;
  Domain::Team::UseCase::IGadgetReplaceConfirmRenderable& confirm_;
  // The slot being edited, which the confirmation shows as the new holder.
  Domain::Team::Model::SlotPtr slot_;
  std::vector<Domain::Team::Model::SlotPtr> slots_;
  // The places of slots_ in one row. Show rebuilds both together, and they must stay in step:
  // Equip finds the place here and then its slot there.
  std::vector<Domain::Team::Model::GadgetSlotPtr> gadgetSlots_;
  // The last pick reported by the view; null blocks Equip.
  Domain::Team::Model::GadgetPtr selectGadget_;
  // Set by SetSlot and by picks in the view, whichever came last.
  Domain::Team::Model::GadgetSlotPtr selectGadgetSlot_;
};

/// Sorts the gadget list again at each key that the player chooses.
class GadgetSortButton final : public Subscriber {
 public:
  GadgetSortButton(Domain::Team::Model::IGadgetSort& sort, Domain::Team::UseCase::IGadgetListRenderable& list,
                   View::GadgetList& view);
};

using IGadgetSortButton = GadgetSortButton;

}  // namespace Vorlan::Presentation::Team::Presenter
