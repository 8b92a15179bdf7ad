#pragma once

#include "Domain/Gadget/Model/Gadget.h"
#include "Engine/Ui/Button.h"

namespace Vorlan::Presentation::Gadget::View {

/// A sub-skill's name and effect, on a plate that its template colours by rank.
class SubSkillItem final : public Engine::Component {
 public:
  void SetSubSkill(Domain::Gadget::Model::GadgetSubSkillPtr subSkill);
  [[nodiscard]] Stream<Domain::Gadget::Model::GadgetSubSkillPtr> OnClick() const {
    return Object().Require<Engine::Button>().OnClick().Select([this] { return subSkill_; });
  }

 private:
  Engine::Ref<Engine::Label> skillName_{this, "skillName"};
  Engine::Ref<Engine::Label> skillDetail_{this, "skillDetail"};
  Domain::Gadget::Model::GadgetSubSkillPtr subSkill_;
};

/// A sub-skill with the number that the player owns.
class UserSubSkillItem final : public Engine::Component {
 public:
  void SetSubSkill(const Domain::Gadget::Model::GadgetSubSkillPtr& subSkill);
  [[nodiscard]] Stream<Domain::Gadget::Model::GadgetSubSkillPtr> OnClick() const { return subSkillItem_->OnClick(); }

 private:
  Engine::Ref<SubSkillItem> subSkillItem_{this, "subSkillItem"};
  Engine::Ref<Engine::Label> countText_{this, "countText"};
};

}  // namespace Vorlan::Presentation::Gadget::View
