/*
 * Gives the rest of the program one place to ask for gadgets and sub-skills and to send the
 * requests that change them. Reads go straight to the shared gadget translation or the owned store
 * and return at once. Requests go to a connector, and their outcome comes back through the
 * completions.
 */
#pragma once

#include "Core/Callback.h"
#include "Core/OrderedMap.h"
#include "Data/Translation/Gadget.h"

namespace Vorlan::Data::Api::Connector {
// Forward declarations are enough here because the classes below hold just references; the source
// file includes the connectors to call them.
class GadgetApi;
class SubSkillMixedApi;
}  // namespace Vorlan::Data::Api::Connector

namespace Vorlan::Data::Repository {

/// The player's gadgets, and the request that sets a sub-skill into one.
class GadgetRepository {
 public:
  GadgetRepository(const Owned::Gadgets& owned, Api::Connector::GadgetApi& api, const Translation::Gadget& gadgets)
      : owned_(owned), api_(api), gadgets_(gadgets) {}

  [[nodiscard]] auto GetUserGadget(int gadgetId) const { return gadgets_.TranslateUserGadget(gadgetId); }
  [[nodiscard]] auto GetUserGadgets() const { return gadgets_.TranslateUserGadgets(); }
  [[nodiscard]] auto GetGadgetSubSkill(int subSkillId) const { return gadgets_.TranslateGadgetSubSkill(subSkillId); }
  [[nodiscard]] auto GetGadgetSubSkills() const { return gadgets_.TranslateGadgetSubSkills(); }
  // Looks at the store alone and translates nothing, so it is the cheaper question when just the
  // presence of a gadget matters.
  [[nodiscard]] bool HasAttachment(int gadgetId) const { return owned_.GetData(gadgetId) != nullptr; }
  [[nodiscard]] bool HasAttachmentsWithRarityHigher(int rarity) const;

  void RequestEquipGadgetSubSkill(Lifetime& lifetime, int gadgetId, int subSkillId, int slotId, Completion<> succeeded,
                                  Completion<> failed);

 private:
  // The repository owns none of these three, so they must outlive it.
  const Owned::Gadgets& owned_;
  Api::Connector::GadgetApi& api_;
  const Translation::Gadget& gadgets_;
};

/// The player's sub-skills, and the request that mixes them into new ones.
class SubSkillMixedRepository {
 public:
  SubSkillMixedRepository(Api::Connector::SubSkillMixedApi& api, const Translation::Gadget& gadgets)
      : api_(api), gadgets_(gadgets) {}

  // The same translation that `GadgetRepository::GetGadgetSubSkills` uses, so both show the same
  // list.
  [[nodiscard]] auto GetUserSubSkills() const { return gadgets_.TranslateGadgetSubSkills(); }
  void RequestSubSkillMix(Lifetime& lifetime, int rarity, const OrderedMap<int, int>& useSubSkillMap,
                          Completion<GadgetModel::GadgetSubSkillList> succeeded, Completion<> failed);

 private:
  Api::Connector::SubSkillMixedApi& api_;
  const Translation::Gadget& gadgets_;
};

}  // namespace Vorlan::Data::Repository
