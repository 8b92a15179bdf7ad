/*
 * Registers the two reward cells and reveals a cell by switching on its content, with or without
 * the effect.
 */
#include "Presentation/Item/View/AcquireRewardItem.h"

namespace Vorlan::Presentation::Item::View {

VORLAN_COMPONENT(AcquireRewardItem);
VORLAN_COMPONENT(AcquireRewardSubSkillItem);

void IAcquireRewardItem::Reveal(bool hasEffect) {
  effect_->SetActive(hasEffect);
  rewardRoot_->SetActive(true);
}

}  // namespace Vorlan::Presentation::Item::View
