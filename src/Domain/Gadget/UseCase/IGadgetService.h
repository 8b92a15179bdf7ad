#pragma once

#include "Core/Callback.h"
#include "Domain/Gadget/Model/Gadget.h"

namespace Vorlan::Domain::Gadget::UseCase {

/// The player's gadgets and sub-skills, built anew at each call. What cannot be built is null, or left out of a list.
class IGadgetService {
 public:
  virtual ~IGadgetService() = default;
  [[nodiscard]] virtual Model::GadgetPtr RequestGetGadget(int gadgetId) const = 0;
  [[nodiscard]] virtual Model::GadgetList RequestGetGadgets() const = 0;
  /// Any sub-skill, owned or not, with an amount of 0.
  [[nodiscard]] virtual Model::GadgetSubSkillPtr RequestGetGadgetSubSkill(int subSkillId) const = 0;
  [[nodiscard]] virtual Model::GadgetSubSkillList RequestGetGadgetSubSkills() const = 0;
  /// `slotId` counts from 1.
  virtual void RequestEquipGadgetSubSkill(Lifetime& lifetime, int gadgetId, int subSkillId, int slotId, Completion<> succeeded,
                                          Completion<> failed) = 0;
  [[nodiscard]] virtual bool HasAttachment(int gadgetId) const = 0;
  /// Whether an owned gadget has this rank or a higher one.
  [[nodiscard]] virtual bool HasAttachmentsWithRarityHigher(int rarity) const = 0;
};

}  // namespace Vorlan::Domain::Gadget::UseCase
