/*
 * Collects the sub-skills among the rewards into the parameters, then opens the modal with them.
 */
#include "Presentation/Common/Presenter/ModalAcquireReward.h"

#include "Presentation/Common/View/ModalAcquireReward.h"

namespace Vorlan::Presentation::Common::Presenter {

void ModalAcquireReward::Render(std::shared_ptr<Domain::Common::Model::ModalAcquireRewardParameters> parameters) {
  Domain::Gadget::Model::GadgetSubSkillList subSkills;
  for (const auto& reward : parameters->Rewards) {
    if (!Domain::Common::Model::IsGadgetSubSkill(reward)) continue;
    // A sub-skill that the lookup does not find is left out of the list.
    if (auto subSkill = gadgets_.RequestGetGadgetSubSkill(static_cast<int>(reward.Item->ItemID()))) subSkills.push_back(subSkill);
  }
  parameters->SetGadgetSubSkills(std::move(subSkills));
  // The cast gives null for any other view, which then gets no sound player.
  if (auto* view = dynamic_cast<View::ModalAcquireReward*>(Open(parameters))) view->SetSoundPlayer(sounds_);
}

}  // namespace Vorlan::Presentation::Common::Presenter
