#include "Presentation/Gadget/View/SubSkillItem.h"

namespace Vorlan::Presentation::Gadget::View {

VORLAN_COMPONENT(SubSkillItem);

void SubSkillItem::SetSubSkill(Domain::Gadget::Model::GadgetSubSkillPtr subSkill) {
  subSkill_ = std::move(subSkill);
  skillName_->SetText(subSkill_ ? subSkill_->Name : "");
  skillDetail_->SetText(subSkill_ ? subSkill_->EffectDetail : "");
}

}  // namespace Vorlan::Presentation::Gadget::View
