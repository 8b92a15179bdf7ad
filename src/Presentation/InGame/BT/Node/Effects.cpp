/*
 * Turns a node's settings into skill effects and ailment points, in two ways. The Affect nodes
 * give the effect while they run and end with its outcome. The Attach nodes subscribe to the
 * boss's blows or shots through the agent's lifetime, and the callback later finds the hero that
 * was hit and gives the effect then. Both kinds test the type setting before casting it to an
 * enumerator, and both do the giving inside one shared guard that logs exceptions. The callbacks
 * use the node's settings and services, so the node must live as long as its subscriptions.
 */
#include "Core/Log.h"
#include "Domain/InGame/Model/Ailment/OnsetPointCollections.h"
#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Combat/Damage.h"
#include "Domain/InGame/Model/Combat/Projectile.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Domain/InGame/Model/Effect/BuffDebuff.h"
#include "Domain/InGame/Model/Effect/EffectStackers.h"
#include "Domain/InGame/Model/Effect/Guid.h"
#include "Domain/InGame/Model/Effect/SkillEffect.h"
#include "Domain/InGame/Model/Effect/StatusUpDown.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Domain/Skill/Model/SkillVocabulary.h"
#include "Presentation/InGame/BT/Internal/Labels.h"
#include "Presentation/InGame/BT/Vocabulary.h"

// Effects that a boss gives at once, to itself or a hero, and effects that it arms its later blows and projectiles with.
namespace Vorlan::Presentation::InGame::BehaviourTrees {
namespace {

using Battle::EndConditionType;
using Engine::ActionTask;
// Stands for a type that has not been chosen. The type settings are plain integers, so they are
// tested against this before the cast to an enumeration.
constexpr int Unset = -1;

/// Block count up and down, which a hit cannot give.
bool IsBlockCount(int type) {
  using Battle::StatusUpDownType;
  return type == static_cast<int>(StatusUpDownType::BlockCountUp) || type == static_cast<int>(StatusUpDownType::BlockCountDown);
}

/// The settings of a buff, debuff or status change, and the end value of its end condition.
class EffectSettings {
 public:
  // Each member gets `owner`, so the settings belong to the node that holds this object. `end` is
  // the default end condition: the buff nodes here pass None, the status nodes Time.
  EffectSettings(Engine::TreeElement* owner, EndConditionType end)
      : value_(owner, "value"),
        endConditionType_(owner, "endConditionType", end),
        duration_(owner, "duration"),
        normalAttackCount_(owner, "normalAttackCount") {}

  // Picks the one number that fits the end condition and ignores the other. With a duration of 300
  // and a count of 3, Time gives 300, NormalAttackCount gives 3 and None gives 0.
  [[nodiscard]] int EndValue() const {
    switch (endConditionType_.Value()) {
      case EndConditionType::NormalAttackCount:
        return normalAttackCount_.Value();
      case EndConditionType::Time:
        return duration_.Value();
      case EndConditionType::None:
        break;
    }
    return 0;
  }
  [[nodiscard]] Battle::PartRate Value() const { return Battle::PartRate::CreateTenThousand(static_cast<float>(value_.Value())); }
  [[nodiscard]] EndConditionType End() const { return endConditionType_.Value(); }

  Parameter<int> value_;
  Setting<EndConditionType> endConditionType_;
  Parameter<int> duration_;
  Parameter<int> normalAttackCount_;
};

/// Runs `give`, and logs rather than lets through what the effect system refuses; false then.
template <class Give>
bool Safely(const Engine::TreeElement& node, Give give) {
  // The Attach nodes call this inside event callbacks, where an exception would otherwise travel
  // into the code that raises the event. Only exceptions derived from std::exception are caught.
  // The log line carries the node's type and place, so that the setting behind it can be found.
  try {
    give();
    return true;
  } catch (const std::exception& error) {
    Log::Error("{} ({}): {}", node.TypeName(), node.Where().ToString(), error.what());
    return false;
  }
}

/// A label of a node's effect type for a tree's viewer: the bound variable, or the type itself.
template <class Type>
std::string TypeLabel(std::string_view what, const Parameter<int>& type) {
  // A bound type is shown by its variable's name, as the value can change while the tree runs:
  // bound to `Kind`, the second line reads $Kind. An unbound type still at Unset is cast like the
  // others, and the label function has a text for it.
  const std::string shown = type.IsBound() ? "$" + type.BoundName() : [&] {
    // Every type other than DisorderType takes the status labels, so a third kind of effect would
    // need its own branch here.
    if constexpr (std::is_same_v<Type, Battle::DisorderType>) {
      return DisorderTypeExtensions::ColoredLabel(static_cast<Type>(type.Value()));
    } else {
      return StatusUpDownTypeExtensions::ColoredLabel(static_cast<Type>(type.Value()));
    }
  }();
  return std::string(what) + "\n" + shown;
}

Battle::ISkillEffectable* AllyIn(const std::any& value) {
  // Another type in the variable and a null ally pointer both end as null, so callers need a
  // single test. The result points at the unit and not into `value`, so it stays usable when the
  // argument was a temporary.
  const AllyModel* ally = std::any_cast<AllyModel>(&value);
  return ally && *ally ? *ally : nullptr;
}

/// A buff or debuff, to the boss itself or to a hero.
template <bool ToSelf>
class AffectBuffDebuff final : public ActionTask {
 public:
  void Construct(Battle::IDirectlyEffectAdditive& directly, const Battle::BuffDebuffProvider& provider) {
    directly_ = &directly;
    provider_ = &provider;
  }

 private:
  // One test stands for both services, since Construct sets them together.
  std::optional<std::string> OnInit() override { return RequireInjected(provider_); }
  void OnExecute() override {
    const EnemyModel enemy = enemyModel_.Value();
    // The enemy may still be null here; the cast keeps it null, and the test further down catches
    // it.
    Battle::ISkillEffectable* target = ToSelf ? static_cast<Battle::ISkillEffectable*>(enemy) : AllyIn(target_.Value());
    if (!ToSelf && !target) {
      Log::Error("targetがnullです");
      return EndAction(false);
    }
    // Both variants need the enemy, because the provider builds the effect from it even when a
    // hero receives it.
    if (!enemy) {
      Log::Error("{} ({}): EnemyModelが設定されていません", TypeName(), Where().ToString());
      return EndAction(false);
    }
    if (buffDebuffType_.Value() == Unset) {
      Log::Error("{} ({}): バフ・デバフのタイプが未設定です", TypeName(), Where().ToString());
      return EndAction(false);
    }
    EndAction(Safely(*this, [&] {
      // A new id is made at each run, so two runs of one node give effects with different ids. The
      // status nodes keep one id instead.
      const auto effect = provider_->Get(*enemy, static_cast<Battle::BuffDebuffType>(buffDebuffType_.Value()), settings_.Value(),
                                         settings_.End(), settings_.EndValue(), false, Battle::Guid::New());
      Battle::ISkillEffectable* const targets[] = {target};
      Battle::BuffDebuffSkillEffect(*directly_, effect).Execute(targets);
    }));
  }

  Parameter<EnemyModel> enemyModel_{this, "enemyModel", EnemyModelVariable()};
  Parameter<std::any> target_{this, "target"};
  Parameter<int> buffDebuffType_{this, "buffDebuffType", Unset};
  EffectSettings settings_{this, EndConditionType::None};
  Battle::IDirectlyEffectAdditive* directly_ = nullptr;
  const Battle::BuffDebuffProvider* provider_ = nullptr;
};
using AffectBuffDebuffToSelf = AffectBuffDebuff<true>;
using AffectBuffDebuffToAlly = AffectBuffDebuff<false>;

/// Ailment onset points, to the boss itself or to a hero.
template <bool ToSelf>
class AffectDisorder final : public ActionTask {
 public:
  void Construct(Battle::OnsetPointCollections& onsetPoints) { onsetPoints_ = &onsetPoints; }

 private:
  std::optional<std::string> OnInit() override { return RequireInjected(onsetPoints_); }
  void OnExecute() override {
    // Only the variant for the boss itself reads the enemy. Points for a hero need no source, so
    // that variant runs without one.
    Battle::ISkillEffectable* target = ToSelf ? static_cast<Battle::ISkillEffectable*>(enemy_.Value()) : AllyIn(target_.Value());
    if (!target) {
      Log::Error("{} ({}): {}", TypeName(), Where().ToString(), ToSelf ? "EnemyModelが設定されていません" : "targetがnullです");
      return EndAction(false);
    }
    if (disorderType_.Value() == Unset) {
      Log::Error("{} ({}): 状態異常のタイプが未設定です", TypeName(), Where().ToString());
      return EndAction(false);
    }
    EndAction(Safely(*this, [&] {
      // No effect object is built for an ailment: the points go straight into the shared
      // collection, under the index of the unit.
      onsetPoints_->Add(static_cast<Battle::DisorderType>(disorderType_.Value()), target->UnitIndex(),
                        Battle::DisorderOnsetPoint(onsetPoint_.Value()));
    }));
  }
  std::string Info() const override {
    return TypeLabel<Battle::DisorderType>(ToSelf ? "自身に状態異常を付与" : "味方に状態異常を付与", disorderType_);
  }

  Parameter<EnemyModel> enemy_{this, "enemyModel", EnemyModelVariable()};
  Parameter<std::any> target_{this, "target"};
  Parameter<int> disorderType_{this, "disorderType", Unset};
  Parameter<int> onsetPoint_{this, "onsetPoint"};
  Battle::OnsetPointCollections* onsetPoints_ = nullptr;
};
using AffectDisorderToSelf = AffectDisorder<true>;
using AffectDisorderToAlly = AffectDisorder<false>;

/// A status change, to a hero. One node gives the same id every time.
class AffectStatusUpDownToAlly final : public ActionTask {
 public:
  void Construct(const Battle::StatusUpDownProvider& provider) { provider_ = &provider; }

 private:
  std::optional<std::string> OnInit() override { return RequireInjected(provider_); }
  void OnExecute() override {
    Battle::ISkillEffectable* target = AllyIn(target_.Value());
    const int type = statusUpDownType_.Value();
    if (!target) {
      Log::Error("ターゲットがnullです");
      return EndAction(false);
    }
    // Block count changes are turned away before an effect is built, and the node fails.
    if (IsBlockCount(type)) {
      Log::Error("使用できないタイプです");
      return EndAction(false);
    }
    if (type == Unset) {
      Log::Error("ステータス上昇・減少のタイプが未設定です");
      return EndAction(false);
    }
    EndAction(Safely(*this, [&] {
      const auto effect = provider_->Get(static_cast<Battle::StatusUpDownType>(type), settings_.Value(), settings_.End(),
                                         settings_.EndValue(), false, effectGuid_);
      Battle::ISkillEffectable* const targets[] = {target};
      Battle::StatusUpDownSkillEffect(effect).Execute(targets);
    }));
  }
  std::string Info() const override { return TypeLabel<Battle::StatusUpDownType>("味方のステータスを変える", statusUpDownType_); }

  Parameter<EnemyModel> enemyModel_{this, "enemyModel", EnemyModelVariable()};
  Parameter<std::any> target_{this, "target"};
  Parameter<int> statusUpDownType_{this, "statusUpDownType", Unset};
  EffectSettings settings_{this, EndConditionType::Time};
  // Belongs to this node object: a second node with the same settings has another id.
  Battle::Guid effectGuid_ = Battle::Guid::New();
  const Battle::StatusUpDownProvider* provider_ = nullptr;
};

/// The hero hit by one of the boss's own blows: not a fort or the bastion.
Battle::IAllyUnit* AllyHitBy(const Battle::DamageRequests& requests, const Battle::IEnemyUnit& boss,
                             const Battle::ISpawnedUnitList& units) {
  // Both sides are pointers to the attacker interface, so this compares identity: a blow by
  // another unit does not match. A request without a target is dropped here too.
  if (requests.DamageResource.Attacker != static_cast<const Battle::IAttackable*>(&boss) || !requests.Target) return nullptr;
  // The request holds the damage status that was hit and not its unit, so the hero is found by
  // comparing the addresses of those statuses. A target outside the ally list matches none and
  // gives null.
  for (Battle::IAllyUnit* ally : units.GetAllyList())
    if (&ally->DamageStatus() == requests.Target) return ally;
  return nullptr;
}

class AttachBuffDebuffToMeleeAttack final : public ActionTask {
 public:
  void Construct(Battle::IDirectlyEffectAdditive& directly, const Battle::BuffDebuffProvider& provider,
                 const Battle::ISpawnedUnitList& units) {
    directly_ = &directly;
    provider_ = &provider;
    units_ = &units;
  }

 private:
  // Construct sets all three services together, so the unit list stands for the other two as well.
  std::optional<std::string> OnInit() override { return RequireInjected(units_); }
  void OnExecute() override {
    // An unset type means that there is nothing to arm, so the node succeeds and the tree can go
    // on. The Affect nodes treat the same case as an error.
    if (buffDebuffType_.Value() == Unset) return EndAction(true);
    const EnemyModel boss = enemyModel_.Value();
    if (!boss) return EndAction(false);
    // The type, the strength and the end value are all read inside the callback, so each blow
    // takes the settings as they are at that moment.
    boss->AttackStatus().OnPostAttack().Subscribe(AgentLifetime(), [this, boss](const Battle::DamageRequests& requests) {
      Battle::IAllyUnit* ally = AllyHitBy(requests, *boss, *units_);
      if (!ally) return;
      Safely(*this, [&] {
        const auto effect = provider_->Get(*boss, static_cast<Battle::BuffDebuffType>(buffDebuffType_.Value()), settings_.Value(),
                                           settings_.End(), settings_.EndValue(), false, Battle::Guid::New());
        Battle::ISkillEffectable* const targets[] = {ally};
        Battle::BuffDebuffSkillEffect(*directly_, effect).Execute(targets);
      });
      EndAction(true);
    });
  }

  Parameter<EnemyModel> enemyModel_{this, "enemyModel", EnemyModelVariable()};
  Parameter<int> buffDebuffType_{this, "buffDebuffType", Unset};
  EffectSettings settings_{this, EndConditionType::None};
  Battle::IDirectlyEffectAdditive* directly_ = nullptr;
  const Battle::BuffDebuffProvider* provider_ = nullptr;
  const Battle::ISpawnedUnitList* units_ = nullptr;
};

class AttachDisorderToMeleeAttack final : public ActionTask {
 public:
  void Construct(Battle::OnsetPointCollections& onsetPoints, const Battle::ISpawnedUnitList& units) {
    onsetPoints_ = &onsetPoints;
    units_ = &units;
  }

 private:
  std::optional<std::string> OnInit() override { return RequireInjected(units_); }
  void OnExecute() override {
    if (disorderType_.Value() == Unset) return EndAction(true);
    const EnemyModel boss = enemy_.Value();
    if (!boss) return EndAction(false);
    // The handler stays in place after EndAction, so one run arms the boss's later blows for as
    // long as the agent's lifetime lasts.
    boss->AttackStatus().OnPostAttack().Subscribe(AgentLifetime(), [this, boss](const Battle::DamageRequests& requests) {
      Battle::IAllyUnit* ally = AllyHitBy(requests, *boss, *units_);
      // The blow itself may have killed the hero, and the dead get no points.
      if (!ally || ally->IsDead()) return;
      Safely(*this, [&] {
        // The parameters are read at the blow: a variable changed after the arming changes what
        // later blows add.
        onsetPoints_->Add(static_cast<Battle::DisorderType>(disorderType_.Value()), ally->UnitIndex(),
                          Battle::DisorderOnsetPoint(onsetPoint_.Value()));
      });
    });
    EndAction(true);
  }
  std::string Info() const override { return TypeLabel<Battle::DisorderType>("攻撃に状態異常を付与", disorderType_); }

  Parameter<EnemyModel> enemy_{this, "enemy", EnemyModelVariable()};
  Parameter<int> disorderType_{this, "disorderType", Unset};
  Parameter<int> onsetPoint_{this, "onsetPoint"};
  Battle::OnsetPointCollections* onsetPoints_ = nullptr;
  const Battle::ISpawnedUnitList* units_ = nullptr;
};

class AttachStatusUpDownToMeleeAttack final : public ActionTask {
 public:
  void Construct(const Battle::StatusUpDownProvider& provider, const Battle::ISpawnedUnitList& units) {
    provider_ = &provider;
    units_ = &units;
  }

 private:
  std::optional<std::string> OnInit() override { return RequireInjected(units_); }
  void OnExecute() override {
    // Read once and captured below, so the type tested here is the type that later blows give,
    // even if the variable changes in between.
    const int type = statusUpDownType_.Value();
    if (type == Unset) return EndAction(true);
    if (IsBlockCount(type)) {
      Log::Error("使用できないタイプです");
      return EndAction(false);
    }
    const EnemyModel boss = enemyModel_.Value();
    if (!boss) return EndAction(false);
    // The arming fixes how long each change lasts; its strength is read at each blow.
    const int endValue = settings_.EndValue();
    boss->AttackStatus().OnPostAttack().Subscribe(AgentLifetime(),
                                                  [this, boss, type, endValue](const Battle::DamageRequests& requests) {
                                                    Battle::IAllyUnit* ally = AllyHitBy(requests, *boss, *units_);
                                                    if (ally) Give(*ally, type, endValue);
                                                  });
    EndAction(true);
  }
  // Mixes values from two moments: `type` and `endValue` come from the arming, the strength and
  // the end condition are read now. Armed with a duration of 300, the node still gives 300 after
  // the variable has gone to 500.
  void Give(Battle::ISkillEffectable& target, int type, int endValue) {
    Safely(*this, [&] {
      const auto effect = provider_->Get(static_cast<Battle::StatusUpDownType>(type), settings_.Value(), settings_.End(),
                                         endValue, false, effectGuid_);
      Battle::ISkillEffectable* const targets[] = {&target};
      Battle::StatusUpDownSkillEffect(effect).Execute(targets);
    });
  }
  std::string Info() const override {
    return TypeLabel<Battle::StatusUpDownType>("攻撃にステータス変化を付与", statusUpDownType_);
  }

  Parameter<EnemyModel> enemyModel_{this, "enemyModel", EnemyModelVariable()};
  Parameter<int> statusUpDownType_{this, "statusUpDownType", Unset};
  EffectSettings settings_{this, EndConditionType::Time};
  // One id for the whole node: its changes carry this id at each blow, whichever hero is hit.
  Battle::Guid effectGuid_ = Battle::Guid::New();
  const Battle::StatusUpDownProvider* provider_ = nullptr;
  const Battle::ISpawnedUnitList* units_ = nullptr;
};

/// Arms every later projectile of the boss that reaches a living target.
template <class Arm>
void OnProjectileHits(const Battle::IProjectilePool& projectiles, Lifetime& lifetime, const Battle::IEnemyUnit& boss, Arm arm) {
  // Listens in two steps: a shot by the boss adds a second subscription, to the completion of that
  // projectile. Both hang on `lifetime`. It is captured by reference, as is the boss, so the two
  // must still exist whenever a shot is reported; `arm` is copied.
  projectiles.OnShot().Subscribe(lifetime, [&lifetime, &boss, arm](const Battle::ProjectilePtr& projectile) {
    if (!projectile || &projectile->Attacker().SourceUnit() != static_cast<const Battle::IAttackable*>(&boss)) return;
    // The projectile pointer is captured by copy, since the reference given to the outer callback
    // need not last until the projectile completes.
    projectile->OnCompleted().Subscribe(lifetime, [projectile, arm] {
      Battle::IDamageable& target = projectile->Target();
      auto* ally = dynamic_cast<Battle::IAllyUnit*>(&target);
      // The hero's state is tested at completion and not at the shot, because it can die or leave
      // while the projectile is in flight. A target that is not a hero fails the cast and is
      // passed over.
      if (ally && !ally->IsDead() && !ally->IsDespawned()) arm(*ally);
    });
  });
}

class AttachDisorderToProjectile final : public ActionTask {
 public:
  void Construct(const Battle::IProjectilePool& projectiles, Battle::OnsetPointCollections& onsetPoints) {
    projectiles_ = &projectiles;
    onsetPoints_ = &onsetPoints;
  }

 private:
  std::optional<std::string> OnInit() override { return RequireInjected(projectiles_); }
  void OnExecute() override {
    if (disorderType_.Value() == Unset) return EndAction(true);
    const EnemyModel boss = enemy_.Value();
    if (!boss) return EndAction(false);
    OnProjectileHits(*projectiles_, AgentLifetime(), *boss, [this](Battle::IAllyUnit& ally) {
      Safely(*this, [&] {
        onsetPoints_->Add(static_cast<Battle::DisorderType>(disorderType_.Value()), ally.UnitIndex(),
                          Battle::DisorderOnsetPoint(onsetPoint_.Value()));
      });
    });
    // Success means armed, not hit: the node ends without waiting for a projectile to land.
    EndAction(true);
  }
  std::string Info() const override { return TypeLabel<Battle::DisorderType>("弾に状態異常を付与", disorderType_); }

  Parameter<EnemyModel> enemy_{this, "enemy", EnemyModelVariable()};
  Parameter<int> disorderType_{this, "disorderType", Unset};
  Parameter<int> onsetPoint_{this, "onsetPoint"};
  const Battle::IProjectilePool* projectiles_ = nullptr;
  Battle::OnsetPointCollections* onsetPoints_ = nullptr;
};

class AttachStatusUpDownToProjectile final : public ActionTask {
 public:
  void Construct(const Battle::StatusUpDownProvider& provider, const Battle::IProjectilePool& projectiles) {
    provider_ = &provider;
    projectiles_ = &projectiles;
  }

 private:
  std::optional<std::string> OnInit() override { return RequireInjected(projectiles_); }
  void OnExecute() override {
    const int type = statusUpDownType_.Value();
    if (type == Unset) return EndAction(true);
    const EnemyModel boss = enemyModel_.Value();
    if (!boss) return EndAction(false);
    // Fixed at the arming, like the type, and not at the shot or the hit. The strength is read at
    // the hit, so a variable behind it can still change what a projectile in flight will give.
    const int endValue = settings_.EndValue();
    OnProjectileHits(*projectiles_, AgentLifetime(), *boss, [this, type, endValue](Battle::IAllyUnit& ally) {
      Safely(*this, [&] {
        const auto effect = provider_->Get(static_cast<Battle::StatusUpDownType>(type), settings_.Value(), settings_.End(),
                                           endValue, false, effectGuid_);
        Battle::ISkillEffectable* const targets[] = {&ally};
        Battle::StatusUpDownSkillEffect(effect).Execute(targets);
      });
    });
    EndAction(true);
  }
  std::string Info() const override { return TypeLabel<Battle::StatusUpDownType>("弾にステータス変化を付与", statusUpDownType_); }

  Parameter<EnemyModel> enemyModel_{this, "enemyModel", EnemyModelVariable()};
  Parameter<int> statusUpDownType_{this, "statusUpDownType", Unset};
  EffectSettings settings_{this, EndConditionType::Time};
  // Shared by the projectiles that this node arms, so repeated hits on one hero carry the same id.
  Battle::Guid effectGuid_ = Battle::Guid::New();
  const Battle::StatusUpDownProvider* provider_ = nullptr;
  const Battle::IProjectilePool* projectiles_ = nullptr;
};

VORLAN_TREE_ELEMENT(AffectBuffDebuffToSelf, Action);
VORLAN_TREE_ELEMENT(AffectBuffDebuffToAlly, Action);
VORLAN_TREE_ELEMENT(AffectDisorderToSelf, Action);
VORLAN_TREE_ELEMENT(AffectDisorderToAlly, Action);
VORLAN_TREE_ELEMENT(AffectStatusUpDownToAlly, Action);
VORLAN_TREE_ELEMENT(AttachBuffDebuffToMeleeAttack, Action);
VORLAN_TREE_ELEMENT(AttachDisorderToMeleeAttack, Action);
VORLAN_TREE_ELEMENT(AttachDisorderToProjectile, Action);
VORLAN_TREE_ELEMENT(AttachStatusUpDownToMeleeAttack, Action);
VORLAN_TREE_ELEMENT(AttachStatusUpDownToProjectile, Action);

}  // namespace
}  // namespace Vorlan::Presentation::InGame::BehaviourTrees
