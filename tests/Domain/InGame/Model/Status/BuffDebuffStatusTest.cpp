/*
 * Checks how the buffs of one unit are accepted, refused, merged and removed. `Define` builds a
 * definition, the status keeps copies of it, and the tests read the outcome from sums, queries and
 * event counters. Time moves only through `Pass`, so an effect with a time limit stays in force
 * until a test steps the clock past it.
 */
#include "Domain/InGame/Model/Effect/Barrier.h"
#include "Domain/InGame/Model/Status/BuffDebuffStatus.h"
#include "Domain/InGame/Model/Status/OnHitEffectStatus.h"
#include "Domain/InGame/Model/Status/StatusFixture.h"
#include "Support/Logs/Failures.h"

namespace Vorlan::Domain::InGame::Model {

namespace {

using BuffDebuffStatusTest = StatusFixture;
using Type = BuffDebuffType;

TEST_F(BuffDebuffStatusTest, CopiesOfOneDefinitionReplaceEachOtherUnlessStackable) {
  const auto single = Define(Type::Avoid, 1000);
  const auto stackable = Define(Type::Avoid, 10, Stackable());
  for (const auto& definition : {single, single, stackable, stackable, Define(Type::Avoid, 200)})
    EXPECT_TRUE(buffs_.Add(*definition));
  EXPECT_FALSE(buffs_.AddIfNotAffected(*stackable));
  // The second 1000 replaced the first, the 10 stacked to 20, and the 200 has a definition of its
  // own: 1000 + 20 + 200.
  EXPECT_EQ(buffs_.Sum(Type::Avoid), 1220);

  // The status holds copies, so the definition itself is not found, whereas a held copy is.
  // `RemoveSelectAll` matches by definition and takes both 10s.
  EXPECT_FALSE(buffs_.Remove(*stackable));
  EXPECT_TRUE(buffs_.Remove(*buffs_.BuffDebuffs()[0]));
  EXPECT_TRUE(buffs_.RemoveSelectAll(*stackable));
  EXPECT_EQ(buffs_.Sum(Type::Avoid), 200);
}

TEST_F(BuffDebuffStatusTest, EveryKindIsBuiltByTheRuleOfItsGroup) {
  const std::set fixed = {Type::Berserk,      Type::HealPeriodic, Type::Invincible, Type::FatalDisabler,
                          Type::BuffDisabler, Type::HealDisabler, Type::Recover,    Type::Unbind};
  for (const Type type : EnumValues<Type>()) {
    if (type == Type::None || type == Type::Barrier) continue;
    SCOPED_TRACE(EnumName(type));
    const auto copy = Define(type, 77, {true, EndConditionType::Time, 1000})->Copy(*this, hp_);
    // Relies on the disablers being neighbours in the enumeration; one placed outside this range
    // would be checked as an ordinary buff.
    const bool isDisabler = type >= Type::AllDebuffDisabler && type <= Type::LacerationDisabler;
    const bool hasValue = !fixed.contains(type) && !isDisabler;
    EXPECT_EQ(copy->Type(), type);
    EXPECT_EQ(copy->Value().TenThousand(), hasValue ? 77 : 0);
    // HealPeriodic stacks although its value is dropped.
    EXPECT_EQ(copy->IsStackable(), type == Type::HealPeriodic || (hasValue && !IsDirectly(type)));
    EXPECT_EQ(copy->EndConditionSeconds() == nullptr, IsDirectly(type));
    EXPECT_EQ(dynamic_cast<DebuffDisabler*>(copy.get()) != nullptr, isDisabler);
  }
  EXPECT_THAT([&] { Define(Type::None); }, Testing::FailsWith("- None"));
}

TEST_F(BuffDebuffStatusTest, ImmediateEffectsAreNotHeldAndADisablerRefusesEveryBuff) {
  EnchantAttackEffectStatus onAttack(buffs_, *this);
  const IOriginalEnchantAttackEffect enchantment(EnchantAttackType::Stun, Guid::New(), [](IUniqueUnitIndex) {});
  const int& changes = Count(buffs_.OnChanged());
  // Accepted, but it acts at once and is not held, so no change is announced.
  EXPECT_TRUE(buffs_.Add(*Define(Type::Recover)));
  EXPECT_EQ(changes, 0);

  buffs_.Add(*Define(Type::BuffDisabler, 0, ForMilliseconds(1000)));
  EXPECT_FALSE(buffs_.Add(*Define(Type::Berserk)));
  EXPECT_FALSE(buffs_.Add(*Define(Type::Recover)));
  EXPECT_FALSE(onAttack.Add(enchantment));
  EXPECT_EQ(changes, 1);
  // A disabler of healing is not refused as a buff would be.
  EXPECT_TRUE(buffs_.Add(*Define(Type::HealDisabler)));

  Pass(1);
  EXPECT_TRUE(onAttack.Add(enchantment));
  EXPECT_TRUE(onAttack.Add(enchantment));
  // The same enchantment is accepted twice but held once.
  EXPECT_EQ(onAttack.Effects().Count(), 1);
}

TEST_F(BuffDebuffStatusTest, GutsSavesAUnitOnce) {
  const int& activations = Count(buffs_.OnRequestPlayActivationVfx());
  buffs_.Add(*Define(Type::Guts));
  buffs_.Add(*Define(Type::Guts));
  EXPECT_FALSE(buffs_.TryExecuteGuts(hp_));

  hp_.Death();
  EXPECT_TRUE(buffs_.TryExecuteGuts(hp_));
  EXPECT_EQ(hp_.CurrentHP(), HP(500));
  EXPECT_EQ(activations, 1);
  // One rescue, at half of the 1000 hit points, uses up both copies, and no further one is
  // accepted.
  EXPECT_FALSE(buffs_.Exists(Type::Guts));
  EXPECT_FALSE(buffs_.Add(*Define(Type::Guts)));
}

TEST_F(BuffDebuffStatusTest, AGimmicksBarrierIsHalfItsReceiversHpAndBreaksInsideTheHit) {
  buffs_.Add(*Define(Type::Barrier, 0, ForMilliseconds(1)));
  // A barrier ignores its time limit: 1 ms is long past after this second.
  Pass(1);
  Barrier& barrier = *buffs_.TryGet<Barrier>();  // Only the status keeps it alive.
  const int& ends = Count(barrier.OnEnded());
  EXPECT_EQ(barrier.Damage(200), (Barrier::Result{0, 200}));
  EXPECT_EQ(barrier.Value().TenThousand(), 6000);
  // Of the 500 points 300 were left, so 300 are absorbed and 100 pass through. The barrier leaves
  // the status during this call, which must therefore outlive the status's own reference.
  EXPECT_EQ(barrier.Damage(400), (Barrier::Result{100, 300}));
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(buffs_.Exists(Type::Barrier));
}

TEST_F(BuffDebuffStatusTest, ASecondBarrierMergesIntoTheFirst) {
  buffs_.Add(Barrier(Guid::New(), 500));
  const auto barrier = buffs_.TryGet<Barrier>();
  barrier->Damage(200);
  EXPECT_TRUE(buffs_.Add(Barrier(Guid::New(), 200)));
  // Still 300 of 500. The weaker 200 changes nothing; adding it up would have refilled the
  // barrier.
  EXPECT_EQ(barrier->Value().TenThousand(), 6000);
  EXPECT_TRUE(buffs_.Add(Barrier(Guid::New(), 800)));
  // The stronger 800 takes over both the remaining and the full amount, in the object already
  // held.
  EXPECT_EQ(barrier->Value(), PartRate::One);
  EXPECT_EQ(buffs_.BuffDebuffs().Count(), 1);
  EXPECT_EQ(barrier->Damage(800), (Barrier::Result{0, 800}));
  EXPECT_TRUE(barrier->IsOver());
}

}  // namespace

}  // namespace Vorlan::Domain::InGame::Model
