#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "App/Modal/Parameters.h"
#include "App/ScrollRect/ItemList.h"
#include "Domain/Gadget/Model/GadgetSort.h"

namespace Vorlan::Domain::Menu::GadgetMenu::Model {

using Gadget::Model::GadgetList;
using Gadget::Model::GadgetPtr;
using Gadget::Model::GadgetSubSkillList;
using Gadget::Model::GadgetSubSkillPtr;

/// The gadgets that the menu lists.
class GadgetSelect {
 public:
  [[nodiscard]] const GadgetList& Gadgets() const { return gadgets_; }
  void SetGadgets(GadgetList gadgets) { gadgets_ = std::move(gadgets); }

 private:
  GadgetList gadgets_;
};
using IGadgetSelect = GadgetSelect;
using GadgetSelectScrollItem = App::ScrollRect::ItemList<GadgetPtr>;

/// The sub-skills that the menu offers.
class GadgetSubSkillSelect {
 public:
  [[nodiscard]] const GadgetSubSkillList& GadgetSubSkills() const { return subSkills_; }
  void SetSubSkills(GadgetSubSkillList subSkills) { subSkills_ = std::move(subSkills); }

 private:
  GadgetSubSkillList subSkills_;
};
using IGadgetSubSkillSelect = GadgetSubSkillSelect;

/// What the player has picked so far while changing a gadget's sub-skill.
class GadgetSubSkillReplace {
 public:
  [[nodiscard]] const GadgetPtr& SelectGadget() const { return gadget_; }
  void SetSelectGadget(GadgetPtr gadget) { gadget_ = std::move(gadget); }
  /// Counts from 0, unlike a slot's id.
  [[nodiscard]] int SelectSlotIndex() const { return slotIndex_; }
  void SetSelectSlotIndex(int index) { slotIndex_ = index; }
  [[nodiscard]] const GadgetSubSkillPtr& AfterSubSkill() const { return afterSubSkill_; }
  void SetAfterSubSkill(GadgetSubSkillPtr subSkill) { afterSubSkill_ = std::move(subSkill); }

 private:
  GadgetPtr gadget_;
  int slotIndex_ = 0;
  GadgetSubSkillPtr afterSubSkill_;
};
using IGadgetSubSkillReplace = GadgetSubSkillReplace;

/// Opens the list from which the player picks a sub-skill. It shares the menu's sort, since a modal can outlive its menu.
struct ModalSubSkillSetParameters final : App::Modal::ClosableParameters {
  ModalSubSkillSetParameters(GadgetSubSkillList subSkills, Gadget::Model::IGadgetSubSkillSort& sort)
      : GadgetSubSkills(std::move(subSkills)), GadgetSubSkillSort(sort.shared_from_this()) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/GadgetMenu/ModalSubSkillSet"; }

  const GadgetSubSkillList GadgetSubSkills;
  const std::shared_ptr<Gadget::Model::IGadgetSubSkillSort> GadgetSubSkillSort;
};
using IModalSubSkillSetParameters = ModalSubSkillSetParameters;

/// Opens the comparison of a slot's sub-skill, if it has one, with the picked one.
struct ModalSubSkillSetConfirmParameters final : App::Modal::ClosableParameters {
  ModalSubSkillSetConfirmParameters(GadgetPtr gadget, GadgetSubSkillPtr before, GadgetSubSkillPtr after,
                                    std::function<void()> onClose)
      : Gadget(std::move(gadget)),
        BeforeSubSkill(std::move(before)),
        AfterSubSkill(std::move(after)),
        OnClose(std::move(onClose)) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/GadgetMenu/ModalSubSkillSetConfirm"; }

  const GadgetPtr Gadget;
  const GadgetSubSkillPtr BeforeSubSkill;
  const GadgetSubSkillPtr AfterSubSkill;
  /// Closes the list behind. The screen runs it after a confirmation; `Close` does not.
  const std::function<void()> OnClose;
};
using IModalSubSkillSetConfirmParameters = ModalSubSkillSetConfirmParameters;

/// Opens the last question before a sub-skill is set.
class ModalSubSkillFinalConfirmParameters final : public App::Modal::ClosableParameters {
 public:
  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/GadgetMenu/ModalSubSkillFinalConfirm"; }

  [[nodiscard]] Stream<> OnSetSubSkill() const { return confirmed_; }
  void SetSubSkill() { confirmed_.OnNext(); }

 private:
  Subject<> confirmed_;
};
using IModalSubSkillFinalConfirmParameters = ModalSubSkillFinalConfirmParameters;

}  // namespace Vorlan::Domain::Menu::GadgetMenu::Model
