/*
 * Builds a damage skill effect once its type proves to be a listed kind; `None` and unknown
 * numbers fail instead.
 */
#include "Domain/InGame/Model/Effect/DamageSkillEffect.h"

namespace Vorlan::Domain::InGame::Model {

DamageSkillEffectBase DamageSkillEffectProvider::Get(IAttackable* attacker, DamageSkillEffectType type, PartRate effectValue,
                                                     Guid guid) {
  if (!IsKind(type)) Fail("次のDamageSkillEffectTypeクラスの取得処理を追加する必要があります。- {}", type);
  return {type, guid, effectValue, attacker};
}

}  // namespace Vorlan::Domain::InGame::Model
