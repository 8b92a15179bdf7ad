#include "Presentation/Gadget/View/SubSkillItem.h"

#include "App/Extensions/NumericalExtensions.h"

namespace Vorlan::Presentation::Gadget::View {

VORLAN_COMPONENT(SubSkillItem);
VORLAN_COMPONENT(UserSubSkillItem);

void SubSkillItem::SetSubSkill(Domain::Gadget::Model::GadgetSubSkillPtr subSkill) {
  subSkill_ = std::move(subSkill);
  skillName_->SetText(subSkill_ ? subSkill_->Name : "");
  skillDetail_->SetText(subSkill_ ? subSkill_->EffectDetail : "");
}

void UserSubSkillItem::SetSubSkill(const Domain::Gadget::Model::GadgetSubSkillPtr& subSkill) {
  subSkillItem_->SetSubSkill(subSkill);
  // A sub-skill of a drop table carries no number owned: a "0" there would read as if the player had none.
  countText_->Object().SetActive(subSkill && subSkill->Amount > 0);
  countText_->SetText(subSkill ? App::Extensions::ToStringComma(subSkill->Amount) : "");
}

}  // namespace Vorlan::Presentation::Gadget::View
