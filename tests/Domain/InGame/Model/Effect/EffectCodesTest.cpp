/*
 * Checks how effect codes are sorted into families, into favourable and harmful ones, and into
 * names of icons, effects and sounds. Several tests walk through all values of an enum, so a newly
 * added code is tested without a change here and fails if no family accepts it. The last test
 * covers how a raw master value becomes the value of an order.
 */
#include <gtest/gtest.h>

#include "Domain/InGame/Model/Effect/EffectCodes.h"
#include "Domain/InGame/Model/Effect/EffectVfxNames.h"
#include "Domain/InGame/Model/Skill/SkillOrders.h"

namespace Vorlan::Domain::InGame::Model {

namespace {

using ConstantEffectVfxs::GetEffectVfxNames;

/// The families that accept `code`; each must know its number and its presentation.
int CountFamilies(EffectType code) {
  const auto accepts = [code](auto type) {
    // An empty result means that this family does not accept the code, and adds nothing to the
    // sum.
    if (!type) return 0;
    EXPECT_TRUE(IsKind(*type)) << EnumName(code);
    // Compares addresses, not contents: the lookup by family and the lookup by plain code must
    // lead to the same entry.
    EXPECT_EQ(&GetEffectVfxNames(*type), &GetEffectVfxNames(code)) << EnumName(code);
    return 1;
  };
  return accepts(TryParseToStatusUpDownType(code)) + accepts(TryParseToBuffDebuffType(code)) +
         accepts(TryParseToDisorderType(code)) + accepts(TryParseToEnchantAttackType(code)) +
         accepts(TryParseToCriticalTargetingType(code)) + accepts(TryParseToDamageSkillEffectType(code));
}

TEST(EffectCodesTest, EveryMasterCodeBelongsToExactlyOneFamily) {
  for (const EffectType code : EnumValues<EffectType>()) EXPECT_EQ(CountFamilies(code), 1) << EnumName(code);
  // Numbers that no family accepts. Looked up as an EffectType they yield empty names instead of
  // an error.
  for (const int gap : {-1, 0, 30012, 30107, 50007, 99999}) {
    EXPECT_EQ(CountFamilies(EffectType{gap}), 0) << gap;
    EXPECT_EQ(GetEffectVfxNames(EffectType{gap}), EffectVfxNames{});
  }
  // The lookup by family is stricter: the 30012 that gave empty names above throws here.
  EXPECT_THROW(GetEffectVfxNames(BuffDebuffType{30012}), Failure);
}

TEST(EffectCodesTest, SortsCodesIntoFavourableAndHarmful) {
  // 99999 belongs to no family, as tested above, and still counts as favourable, so IsPositive
  // does not tell whether a code exists.
  for (const int code : {10014, 1010001, 30004, 35009, 60001, 80000, 99999}) EXPECT_TRUE(IsPositive(EffectType{code})) << code;
  for (const int code : {20001, 20014, 40001, 40005, 45002, 50001}) EXPECT_FALSE(IsPositive(EffectType{code})) << code;
}

TEST(EffectCodesTest, EveryBuffIsImmediateStackingOrABarrier) {
  for (const BuffDebuffType type : EnumValues<BuffDebuffType>()) {
    // The bools add up as integers, so 1 means that exactly one of the three holds. A value that
    // IsKind rejects must match none of them.
    EXPECT_EQ(IsDirectly(type) + IsStack(type) + IsOverwriteEndCondition(type), IsKind(type) ? 1 : 0) << EnumName(type);
    EXPECT_EQ(IsPositive(type) + IsNegative(type), IsKind(type) ? 1 : 0) << EnumName(type);
    EXPECT_EQ(IsDirectly(type), IsDirectlyBuffDebuff(static_cast<EffectType>(type))) << EnumName(type);
  }
}

TEST(EffectCodesTest, AssetNamesGrowFromTheKindsStem) {
  // The stem "attack_up" gets "_effect_icon" for the icon and "_in_effect" or "_activation" for
  // the effects. A kind may lack parts: AttackUp has no activation, Poison nothing but an icon and
  // an activation, and Unbind no icon.
  EXPECT_EQ(GetEffectVfxNames(EffectType::AttackUp),
            (EffectVfxNames{"attack_up_effect_icon", {"Effect/attack_up_in_effect", "Se/Vorlan_SE120_1"}, {}}));
  EXPECT_EQ(GetEffectVfxNames(DisorderType::Poison),
            (EffectVfxNames{"poison_effect_icon", {}, {"Effect/poison_activation", "Se/Vorlan_SE063"}}));
  EXPECT_EQ(GetEffectVfxNames(BuffDebuffType::Unbind), (EffectVfxNames{"", {}, {"Effect/unbind_activation", "Se/Vorlan_SE057"}}));
  EXPECT_EQ(GetEffectVfxNames(EnchantAttackType::Fatal),
            (EffectVfxNames{"enchant_fatal_attack_effect_icon",
                            {"Effect/enchant_fatal_attack_in_effect", "Se/Vorlan_SE120_1"},
                            {"Effect/enchant_fatal_attack_activation", "Se/Vorlan_SE071"}}));
}

TEST(EffectCodesTest, MasterValuesAreRatesExceptForPlainAmounts) {
  const auto valueOf = [](EffectType code) { return SkillEffectOrder::Create(code, 3, false, EndConditionType::None, 0).Value; };
  // The same 3 is three whole blocks here, but three ten-thousandths, or 0.0003, for AttackUp.
  EXPECT_EQ(valueOf(EffectType::BlockCountUp).Normalized(), 3);
  EXPECT_EQ(valueOf(EffectType::AttackUp).TenThousand(), 3);
}

}  // namespace

}  // namespace Vorlan::Domain::InGame::Model
