#pragma once

#include <span>
#include <vector>

// Forward declarations of the battle's skills, effects and ailments. An `I`
// alias names the role of a class that has no other implementation.
namespace Vorlan::Domain::InGame::Model {

enum class BuffDebuffType;
enum class CriticalTargetingType;
enum class DisorderType;
enum class EnchantAttackType;
enum class StatusUpDownType;

// An effect exists once as a definition (`IOriginal...`), which never runs, and
// as one running copy on each unit that it affects.
class StatusUpDown;
using IStatusUpDown = StatusUpDown;
using IOriginalStatusUpDown = StatusUpDown;

class BuffDebuffBase;
using IBuffDebuff = BuffDebuffBase;
using IOriginalBuffDebuff = BuffDebuffBase;
class Barrier;
class DebuffDisabler;

template <class Kind>
class OnHitEffect;
using IEnchantAttackEffect = OnHitEffect<EnchantAttackType>;
using IOriginalEnchantAttackEffect = IEnchantAttackEffect;
using ICriticalTargetingEffect = OnHitEffect<CriticalTargetingType>;
using IOriginalCriticalTargetingEffect = ICriticalTargetingEffect;

class DamageSkillEffectBase;
class ISkillEffect;
struct EffectVfxNames;
struct PlayActivationVfxOrder;

class DisorderBase;
using IDisorder = DisorderBase;
class StatusCondition;
using IStatusCondition = StatusCondition;
class OnsetPointCollections;

struct BuffResult;
class BuffDebuffStatus;
using IBuffDebuffStatus = BuffDebuffStatus;
using IGutsStatus = BuffDebuffStatus;

class ISkillStatus;
class IUpDownStatus;
class SkillStatus;

template <class Kind>
class OnHitEffectStatus;
using EnchantAttackEffectStatus = OnHitEffectStatus<EnchantAttackType>;
using IEnchantAttackEffectStatus = EnchantAttackEffectStatus;
using CriticalTargetingEffectStatus = OnHitEffectStatus<CriticalTargetingType>;
using ICriticalTargetingEffectStatus = CriticalTargetingEffectStatus;

class IValidCondition;

class ActiveSkill;
using IActiveSkill = ActiveSkill;
class SpecialSkill;
using ISpecialSkill = SpecialSkill;

// The four kinds of automatic skill differ only in where their orders come
// from.
class AutoSkill;
using IAutoSkill = AutoSkill;
using IPassiveSkill = AutoSkill;
using IClassSkill = AutoSkill;
using IGadgetSkill = AutoSkill;
using IUnisonSkill = AutoSkill;

class Gimmick;
using IGimmick = Gimmick;
class SkillFactory;

class ISkillEffectable;
/// The units that a skill has chosen, in order. The battle owns them.
using SkillTargets = std::vector<ISkillEffectable*>;
using SkillTargetSpan = std::span<ISkillEffectable* const>;

}  // namespace Vorlan::Domain::InGame::Model
