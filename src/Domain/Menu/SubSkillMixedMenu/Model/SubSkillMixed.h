#pragma once

#include <string>
#include <utility>
#include <vector>

#include "App/Modal/Parameters.h"
#include "Core/OrderedMap.h"
#include "Domain/Gadget/Model/Gadget.h"

namespace Vorlan::Domain::Menu::SubSkillMixedMenu::Model {

using Gadget::Model::GadgetSubSkillList;
using Gadget::Model::GadgetSubSkillRank;

/// How many pieces are picked of each sub-skill id.
using SubSkillCounts = OrderedMap<int, int>;

/// The sub-skills of one rarity that the player has picked to mix into new ones. The screens keep the counts within their limits.
class SubSkillMixed {
 public:
  static constexpr int RequiredToRollCount = 10;
  static constexpr int MaxRollCount = 5;
  static constexpr int MaxSelectCount = RequiredToRollCount * MaxRollCount;

  [[nodiscard]] GadgetSubSkillRank CurrentRarity() const { return rarity_; }
  void SetCurrentRarity(GadgetSubSkillRank rarity) { rarity_ = rarity; }
  [[nodiscard]] const GadgetSubSkillList& UserSubSkills() const { return owned_; }
  void SetUserSubSkills(GadgetSubSkillList subSkills) { owned_ = std::move(subSkills); }

  /// Those of which the player has at least one.
  [[nodiscard]] GadgetSubSkillList GetUserSubSkillsByRarity(GadgetSubSkillRank rarity) const;
  [[nodiscard]] GadgetSubSkillList GetUserSubSkillsByRarity() const { return GetUserSubSkillsByRarity(rarity_); }
  [[nodiscard]] bool IsEmptyUserSubSkill() const { return GetUserSubSkillsByRarity().empty(); }

  /// An id may be there with a count of 0.
  [[nodiscard]] const SubSkillCounts& SelectedSubSkillMap() const { return picked_; }
  [[nodiscard]] int SelectedSubSkillCount() const;
  [[nodiscard]] int GetSelectedSubSkillCount(int id) const;
  [[nodiscard]] bool IsEmptySelectedSubSkill() const { return SelectedSubSkillCount() == 0; }
  [[nodiscard]] bool IsMaxSelectedSubSkill() const { return SelectedSubSkillCount() >= MaxSelectCount; }
  [[nodiscard]] bool IsRollable() const;

  /// Makes the ids pickable; those that are so already keep their counts.
  void RegisterSelectedSubSkill(const std::vector<int>& ids);
  /// Replaces the whole pick.
  void RegisterSelectedSubSkill(SubSkillCounts counts) { picked_ = std::move(counts); }
  /// These two ignore an id that was not registered.
  void AddSelectedSubSkill(int id) { Change(id, 1); }
  void RemoveSelectedSubSkill(int id) { Change(id, -1); }
  /// With `isValueInit` the ids stay, at 0.
  void ClearSelectedSubSkillMap(bool isValueInit);

 private:
  void Change(int id, int by);

  GadgetSubSkillRank rarity_ = GadgetSubSkillRank::UR;
  GadgetSubSkillList owned_;
  SubSkillCounts picked_;
};
using ISubSkillMixed = SubSkillMixed;

/// Opens the question whether to mix the pick.
class ModalSubSkillMixConfirmParameters final : public App::Modal::ClosableParameters {
 public:
  ModalSubSkillMixConfirmParameters(GadgetSubSkillRank rarity, SubSkillCounts picked)
      : Rarity(rarity), SelectedSubSkillMap(std::move(picked)) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/SubSkillMixed/ModalSubSkillMixConfirm"; }

  [[nodiscard]] Stream<> OnMix() const { return confirmed_; }
  void Mix() { confirmed_.OnNext(); }

  const GadgetSubSkillRank Rarity;
  const SubSkillCounts SelectedSubSkillMap;

 private:
  Subject<> confirmed_;
};
using IModalSubSkillMixConfirmParameters = ModalSubSkillMixConfirmParameters;

/// Opens the notes on mixing.
struct ModalSubSkillMixedPrecautionsParameters final : App::Modal::Parameters {
  [[nodiscard]] std::string PrefabName() const override {
    return "Prefabs/App/Modal/SubSkillMixed/ModalSubSkillMixedPrecautions";
  }
};

/// Opens the list of what a mix drew.
struct ModalSubSkillMixResultParameters final : App::Modal::Parameters {
  explicit ModalSubSkillMixResultParameters(GadgetSubSkillList drawn) : ResultSubSkills(std::move(drawn)) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/SubSkillMixed/ModalSubSkillMixResult"; }

  const GadgetSubSkillList ResultSubSkills;
};
using IModalSubSkillMixResultParameters = ModalSubSkillMixResultParameters;

/// Opens the notice of how many pieces the next draw lacks.
struct ModalSubSkillMixShortageParameters final : App::Modal::Parameters {
  explicit ModalSubSkillMixShortageParameters(int selectedCount) : SelectedCount(selectedCount) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/SubSkillMixed/ModalSubSkillMixShortage"; }

  const int SelectedCount;
  const int RollableCount = SubSkillMixed::RequiredToRollCount;
  const int RemainCount = RollableCount - SelectedCount % RollableCount;
};
using IModalSubSkillMixShortageParameters = ModalSubSkillMixShortageParameters;

}  // namespace Vorlan::Domain::Menu::SubSkillMixedMenu::Model
