/*
 * Connects the gadget and sub-skill ports of the domain to their repositories. Both services keep
 * no data of their own: queries return what the repository gives, and requests hand over the
 * caller's lifetime and completions, through which the outcome comes back.
 */
#pragma once

#include "Data/Repository/Player/GadgetRepositories.h"
#include "Domain/Gadget/UseCase/IGadgetService.h"
#include "Domain/Menu/SubSkillMixedMenu/UseCase/SubSkillMixedMenu.h"

namespace Vorlan::Service::Gadget {

namespace Model = Domain::Gadget::Model;
using Domain::Menu::SubSkillMixedMenu::Model::SubSkillCounts;

/// Serves the domain's questions about gadgets and sub-skills.
class GadgetService final : public Domain::Gadget::UseCase::IGadgetService {
 public:
  // The repository is kept by reference and must outlive the service.
  explicit GadgetService(Data::Repository::GadgetRepository& gadgets) : gadgets_(gadgets) {}

  // The pointer is passed on unchecked, so whatever the repository gives for an unknown id reaches
  // the caller as it is.
  [[nodiscard]] Model::GadgetPtr RequestGetGadget(int gadgetId) const override { return gadgets_.GetUserGadget(gadgetId); }
  [[nodiscard]] Model::GadgetList RequestGetGadgets() const override { return gadgets_.GetUserGadgets(); }
  [[nodiscard]] Model::GadgetSubSkillPtr RequestGetGadgetSubSkill(int subSkillId) const override {
    return gadgets_.GetGadgetSubSkill(subSkillId);
  }
  [[nodiscard]] Model::GadgetSubSkillList RequestGetGadgetSubSkills() const override { return gadgets_.GetGadgetSubSkills(); }
  // Returns no result itself; the caller learns the outcome from the completions. The three ids
  // are all plain ints, so the compiler will not notice if their order is mixed up: gadget,
  // sub-skill, slot.
  void RequestEquipGadgetSubSkill(Lifetime& lifetime, int gadgetId, int subSkillId, int slotId, Completion<> succeeded,
                                  Completion<> failed) override {
    gadgets_.RequestEquipGadgetSubSkill(lifetime, gadgetId, subSkillId, slotId, succeeded, failed);
  }
  [[nodiscard]] bool HasAttachment(int gadgetId) const override { return gadgets_.HasAttachment(gadgetId); }
  [[nodiscard]] bool HasAttachmentsWithRarityHigher(int rarity) const override {
    return gadgets_.HasAttachmentsWithRarityHigher(rarity);
  }

 private:
  Data::Repository::GadgetRepository& gadgets_;
};

/// Serves the mixing menu.
class SubSkillMixedService final : public Domain::Menu::SubSkillMixedMenu::UseCase::ISubSkillMixedService {
 public:
  // As above, the repository must outlive the service.
  explicit SubSkillMixedService(Data::Repository::SubSkillMixedRepository& mixing) : mixing_(mixing) {}

  [[nodiscard]] Model::GadgetSubSkillList GetUserSubSkills() const override { return mixing_.GetUserSubSkills(); }
  void RequestSubSkillMix(Lifetime& lifetime, Model::GadgetSubSkillRank rarity, const SubSkillCounts& useSubSkillMap,
                          Completion<Model::GadgetSubSkillList> succeeded, Completion<> failed) override {
    // The one conversion in these services: the domain speaks of a rank, while the repository
    // takes its number. The counts and both completions go on unchanged.
    mixing_.RequestSubSkillMix(lifetime, ToNumber(rarity), useSubSkillMap, succeeded, failed);
  }

 private:
  Data::Repository::SubSkillMixedRepository& mixing_;
};

}  // namespace Vorlan::Service::Gadget
