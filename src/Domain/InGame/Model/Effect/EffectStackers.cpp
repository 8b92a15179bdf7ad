/*
 * Admits an effect to the queue only if its kind acts at once, copying the targets so that the
 * item outlives the caller's span.
 */
#include "Domain/InGame/Model/Effect/EffectStackers.h"

#include "Core/Log.h"
#include "Domain/InGame/Model/Effect/BuffDebuff.h"

namespace Vorlan::Domain::InGame::Model {

void DirectlyEffectStacker::Add(SkillTargetSpan targets, std::shared_ptr<const IOriginalBuffDebuff> buffDebuff) {
  if (!IsDirectly(buffDebuff->Type())) Fail("即時効果以外が追加されました");
  Push({SkillTargets(targets.begin(), targets.end()), std::move(buffDebuff)});
}

}  // namespace Vorlan::Domain::InGame::Model
