#pragma once

#include <map>
#include <string>

#include "Domain/InGame/Model/Combat/VfxNames.h"
#include "Domain/InGame/Model/Effect/EffectCodes.h"
#include "Domain/InGame/Model/Value/TimeUnit.h"

namespace Vorlan::Domain::InGame::Model {

/// How a kind of effect looks and sounds. A name is empty where the kind has none.
struct EffectVfxNames {
  /// The sprite shown on the unit while the effect lasts.
  std::string IconPath;
  /// Played for as long as the effect lasts.
  VfxNames InEffectVfxNames;
  /// Played once each time the effect fires.
  VfxNames ActivationVfxNames;

  bool operator==(const EffectVfxNames&) const = default;
};

/// Lets the views present any effect or ailment without knowing its kind.
class IEffectVfxNameGetter {
 public:
  virtual ~IEffectVfxNameGetter() = default;
  /// The same object for every effect of a kind.
  [[nodiscard]] virtual const Model::EffectVfxNames& EffectVfxNames() const = 0;
};

/// Asks the views to play an effect's activation, after a delay in battle time.
struct PlayActivationVfxOrder {
  Model::VfxNames VfxNames;
  TimeUnit Delay = TimeUnit::Zero;

  bool operator==(const PlayActivationVfxOrder&) const = default;
};

/// The fixed presentation of every kind of effect. Each table also has an empty entry for `None`.
namespace ConstantEffectVfxs {

const std::map<BuffDebuffType, EffectVfxNames>& BuffDebuffDict();
const std::map<StatusUpDownType, EffectVfxNames>& StatusUpDownDict();
const std::map<EnchantAttackType, EffectVfxNames>& EnchantAttackEffectDict();
const std::map<CriticalTargetingType, EffectVfxNames>& CriticalTargetingEffectDict();
const std::map<DisorderType, EffectVfxNames>& DisorderDict();
const std::map<DamageSkillEffectType, EffectVfxNames>& DamageSkillEffectDict();

// These fail for a number that is no member of its enumeration.
const EffectVfxNames& GetEffectVfxNames(BuffDebuffType type);
const EffectVfxNames& GetEffectVfxNames(StatusUpDownType type);
const EffectVfxNames& GetEffectVfxNames(EnchantAttackType type);
const EffectVfxNames& GetEffectVfxNames(CriticalTargetingType type);
const EffectVfxNames& GetEffectVfxNames(DisorderType type);
const EffectVfxNames& GetEffectVfxNames(DamageSkillEffectType type);

/// All names are empty for a code of no family.
const EffectVfxNames& GetEffectVfxNames(Skill::Model::EffectType code);

}  // namespace ConstantEffectVfxs

}  // namespace Vorlan::Domain::InGame::Model
