#pragma once

#include <concepts>
#include <string>
#include <utility>
#include <vector>

#include "App/Modal/Parameters.h"
#include "Core/Format.h"
#include "Domain/Gadget/Model/Gadget.h"
#include "Domain/Item/Model/Item.h"

namespace Vorlan::Domain::Common::Model {

/// Opens the list of what the player has just received.
class ModalAcquireRewardParameters final : public App::Modal::ClosableParameters {
 public:
  static constexpr const char* BaseText = "アイテムを受け取りました";
  static constexpr const char* OverFormat = "{0}\n一部アイテム所持上限に達しているため受け取れませんでした";

  ModalAcquireRewardParameters(std::vector<Item::Model::Reward> rewards, std::string message, std::function<void()> onClose = {})
      : ClosableParameters(std::move(onClose)), Rewards(std::move(rewards)), Message(std::move(message)) {}
  /// `isOver` adds that some items were refused, as the player holds the most allowed.
  ModalAcquireRewardParameters(std::vector<Item::Model::Reward> rewards, std::same_as<bool> auto isOver,
                               std::function<void()> onClose = {})
      : ModalAcquireRewardParameters(std::move(rewards), isOver ? Format(OverFormat, BaseText) : BaseText, std::move(onClose)) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/ModalAcquireReward"; }

  /// The sub-skills among the rewards, which the presenter looks up.
  [[nodiscard]] const Gadget::Model::GadgetSubSkillList& GadgetSubSkills() const { return subSkills_; }
  void SetGadgetSubSkills(Gadget::Model::GadgetSubSkillList subSkills) { subSkills_ = std::move(subSkills); }

  const std::vector<Item::Model::Reward> Rewards;
  const std::string Message;

 private:
  Gadget::Model::GadgetSubSkillList subSkills_;
};

inline bool IsGadgetSubSkill(const Item::Model::Reward& reward) {
  return reward.Item && reward.Item->ItemType() == Item::Model::ItemType::GadgetSubSkill;
}

}  // namespace Vorlan::Domain::Common::Model
