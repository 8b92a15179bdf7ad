/*
 * Pins the exact Japanese wording that skill effects, conditions and whole skills are given, and
 * the grouping of effect types behind it. Single effects go through Describe and are compared with
 * the Wordings table, which is keyed by the effect's number. The later tests fill in the text
 * structs for each kind of skill and check how targets, rates, effect phrases, ranges and cool
 * times are put together. The same raw number reads differently by context, so many cases fix the
 * unit as well as the words.
 */
#include <gmock/gmock.h>

#include <map>

#include "Core/Log.h"
#include "Domain/Skill/Model/EffectText.h"

namespace Vorlan::Domain::Skill::Model {
namespace {

using enum EffectType;

// The time is in milliseconds, so 10000 shows as 10秒. Instant effects such as healing, and
// stored-up disorders such as poison, leave it out of their text even though it is passed.
SkillEffect TenSeconds(EffectType type, int value) { return SkillEffect::Create(type, value, EndConditionType::Time, 10000); }

/// What each effect says for ten seconds at a value of 1250, or of 2 where the value is a plain amount.
const std::map<int, std::string> Wordings = {
    {10001, "の攻撃力を12.5%アップ(10秒)"},
    {20001, "の攻撃力を12.5%ダウン(10秒)"},
    {10002, "の防御力を12.5%アップ(10秒)"},
    {20002, "の防御力を12.5%ダウン(10秒)"},
    {10003, "のスピードを12.5%アップ(10秒)"},
    {20003, "のスピードを12.5%ダウン(10秒)"},
    {10004, "の会心率を12.5%アップ(10秒)"},
    {20004, "の会心率を12.5%ダウン(10秒)"},
    {10005, "の会心倍率を12.5%アップ(10秒)"},
    {20005, "の会心倍率を12.5%ダウン(10秒)"},
    {10006, "の攻撃範囲を12.5%アップ(10秒)"},
    {20006, "の攻撃範囲を12.5%ダウン(10秒)"},
    {10007, "の攻撃速度を12.5%アップ(10秒)"},
    {20007, "の攻撃速度を12.5%ダウン(10秒)"},
    {10008, "の最大HPを12.5%アップ(10秒)"},
    {20008, "の最大HPを12.5%ダウン(10秒)"},
    {10009, "の必殺技攻撃力を12.5%アップ(10秒)"},
    {20009, "の必殺技攻撃力を12.5%ダウン(10秒)"},
    {10010, "の必殺技攻撃範囲を12.5%アップ(10秒)"},
    {20010, "の必殺技攻撃範囲を12.5%ダウン(10秒)"},
    {10011, "のブロック数を+2(10秒)"},
    {20011, "のブロック数を-2(10秒)"},
    {10012, "の通常攻撃の同時攻撃数を+2(10秒)"},
    {20012, "の通常攻撃の同時攻撃数を-2(10秒)"},
    {10013, "の物理防御力を12.5%アップ(10秒)"},
    {20013, "の物理防御力を12.5%ダウン(10秒)"},
    {10014, "の特殊防御力を12.5%アップ(10秒)"},
    {20014, "の特殊防御力を12.5%ダウン(10秒)"},
    {30001, "に逆境を付与(10秒)"},
    {30002, "に回避(12.5%)を付与(10秒)"},
    {30003, "に受け流し(12.5%)を付与(10秒)"},
    {30004, "にバリアを付与(10秒)"},
    {30005, "に治癒を付与(10秒)"},
    {30006, "に無敵を付与(10秒)"},
    {30007, "に反撃(12.5%)を付与(10秒)"},
    {30008, "に根性を付与(10秒)"},
    {30009, "に吸収を付与(10秒)"},
    {30010, "に状態異常耐性(12.5%)を付与(10秒)"},
    {30011, "の移動コストを-2(10秒)"},
    {30013, "に移動待機時間全カットを付与(10秒)"},
    {30100, "に抗体を付与(10秒)"},
    {30101, "に抗体（スタン）を付与(10秒)"},
    {30102, "に抗体（凍結）を付与(10秒)"},
    {30103, "に抗体（毒）を付与(10秒)"},
    {30104, "に抗体（猛毒）を付与(10秒)"},
    {30105, "に抗体（呪い）を付与(10秒)"},
    {30106, "に抗体（火傷）を付与(10秒)"},
    {30108, "に抗体（衰弱）を付与(10秒)"},
    {30109, "に抗体（裂傷）を付与(10秒)"},
    {30301, "に抗体（致命）を付与(10秒)"},
    {30400, "に状態異常の敵に対して攻撃力アップ(12.5%)を付与(10秒)"},
    {30401, "にスタン状態の敵に対して攻撃力アップ(12.5%)を付与(10秒)"},
    {30409, "に裂傷状態の敵に対して攻撃力アップ(12.5%)を付与(10秒)"},
    {30501, "にHPが50%以上の敵に対して攻撃力アップ(12.5%)を付与(10秒)"},
    {30801, "に場に出てる味方が多いほど攻撃力アップ(12.5%)を付与(10秒)"},
    {30809, "に場に出てる味方が多いほど必殺技攻撃力アップ(12.5%)を付与(10秒)"},
    {30813, "に場に出てる味方が多いほど物理防御力アップ(12.5%)を付与(10秒)"},
    {31002, "にHPが10%減少する毎に防御力アップ(12.5%)を付与(10秒)"},
    {31301, "に周りに味方が多いほど攻撃力アップ(範囲:400)(12.5%)を付与(10秒)"},
    {31302, "に周りに味方が多いほど防御力アップ(範囲:400)(12.5%)を付与(10秒)"},
    {31401, "に周りに味方が多いほど攻撃力アップ(範囲:600)(12.5%)を付与(10秒)"},
    {31402, "に周りに味方が多いほど防御力アップ(範囲:600)(12.5%)を付与(10秒)"},
    {31501, "に周りに味方が多いほど攻撃力アップ(範囲:800)(12.5%)を付与(10秒)"},
    {31502, "に周りに味方が多いほど防御力アップ(範囲:800)(12.5%)を付与(10秒)"},
    {31601, "に周りに味方が多いほど攻撃力アップ(範囲:1000)(12.5%)を付与(10秒)"},
    {31602, "に周りに味方が多いほど防御力アップ(範囲:1000)(12.5%)を付与(10秒)"},
    {35001, "の状態異常を解除"},
    {35002, "のデバフを解除"},
    {35003, "のHPを12.5%回復"},
    {35004, "のアクティブスキルの初回クールタイムを1.25秒短縮"},
    {35005, "のパッシブスキル1の初回クールタイムを1.25秒短縮"},
    {35006, "のパッシブスキル2の初回クールタイムを1.25秒短縮"},
    {35007, "のアクティブスキルのクールタイムを1.25秒短縮"},
    {35008, "のパッシブスキル1のクールタイムを1.25秒短縮"},
    {35009, "のパッシブスキル2のクールタイムを1.25秒短縮"},
    {40001, "にバフ無効を付与(10秒)"},
    {40002, "に回復無効を付与(10秒)"},
    {40005, "の移動コストを+2(10秒)"},
    {45001, "に12.5%の確率で致命傷を与える"},
    {45002, "を12.5%の確率でノックバックさせる"},
    {50001, "にスタン蓄積値1250を付与"},
    {50002, "に凍結蓄積値1250を付与"},
    {50003, "に毒蓄積値1250を付与"},
    {50004, "に猛毒蓄積値1250を付与"},
    {50005, "に呪い蓄積値1250を付与"},
    {50006, "に火傷蓄積値1250を付与"},
    {50008, "に衰弱蓄積値1250を付与"},
    {50009, "に裂傷蓄積値1250を付与"},
    {60001, "に「通常攻撃時にスタン蓄積値1250を付与」の効果を付与(10秒)"},
    {60003, "に「通常攻撃時に毒蓄積値1250を付与」の効果を付与(10秒)"},
    {60006, "に「通常攻撃時に火傷蓄積値1250を付与」の効果を付与(10秒)"},
    {60008, "に「通常攻撃時に衰弱蓄積値1250を付与」の効果を付与(10秒)"},
    {60009, "に「通常攻撃時に裂傷蓄積値1250を付与」の効果を付与(10秒)"},
    {60201, "に「通常攻撃時に12.5%の確率で致命傷を与える」の効果を付与(10秒)"},
    {60202, "に「通常攻撃時に12.5%の確率でノックバックさせる」の効果を付与(10秒)"},
    {70001, "に「会心時にスタン蓄積値1250を付与」の効果を付与(10秒)"},
    {70006, "に「会心時に火傷蓄積値1250を付与」の効果を付与(10秒)"},
    {70102, "に「会心時に12.5%の確率でノックバックさせる」の効果を付与(10秒)"},
    {80000, "の最大HPの12.5%のダメージ"},
    {1010001, "の"},
    {1010008, "の"},
};

std::string Describe(const std::vector<SkillEffect>& effects, ConditionType condition = ConditionType::None) {
  return EffectPhrases::GetEffectType(effects, condition);
}

TEST(EffectText, EveryEffectHasItsWording) {
  // Equal sizes together with a successful lookup of each type below mean that the table and the
  // enum match one to one. A new effect type fails here until it gets a row.
  ASSERT_EQ(EnumValues<EffectType>().size(), Wordings.size());
  for (const EffectType type : EnumValues<EffectType>()) {
    // Rates are in hundredths of a percent, so 1250 reads 12.5%. Cool time cuts take it as
    // milliseconds, 1.25秒, and disorders as the bare 1250. Effects that add a whole amount, such
    // as the block count, get 2 instead.
    EXPECT_EQ(Describe({TenSeconds(type, IsAdditionStatusUpDown(type) ? 2 : 1250)}), Wordings.at(ToNumber(type)))
        << EnumName(type);
  }
}

TEST(EffectText, LeavesOutWhatDoesNotApply) {
  EXPECT_EQ(Describe({}), "");
  // A number that is no known effect does not throw; only the particle remains.
  EXPECT_EQ(Describe({TenSeconds(EffectType(10099), 1)}), "に");
  // A value of zero drops the bracketed rate, and the WhileBlocking condition drops the duration,
  // although ten seconds are set.
  EXPECT_EQ(Describe({TenSeconds(Avoid, 0)}, ConditionType::WhileBlocking), "に回避を付与");
  EXPECT_EQ(Describe({TenSeconds(ActiveSkillCoolTimeShortening, 0)}), "のアクティブスキルのクールタイムを短縮");
  // Phrases are joined by a comma mark, and the second loses its leading particle, since the
  // target was already named before the first. An end condition of None adds no bracket.
  EXPECT_EQ(Describe({SkillEffect::Create(Guts, 0, EndConditionType::NormalAttackCount, 3),
                      SkillEffect::Create(SpeedDown, 3330, EndConditionType::None, 0)}),
            "に根性を付与(通常攻撃3回)、スピードを33.3%ダウン");
}

TEST(EffectText, ConditionsShowTheirValueInItsOwnUnit) {
  // One raw value, 2500, serves for all cases: 25% as an HP rate, 2500 as a count of kills and 2.5
  // seconds as a time. Conditions that need no words give an empty text.
  const std::map<ConditionType, std::string> cases = {{ConditionType::OnSpawn, ""},
                                                      {ConditionType::UnderHp, "HPが25%以下になった時に"},
                                                      {ConditionType::KillCount, "2500体倒す毎に"},
                                                      {ConditionType::Exists, "【持続効果】2.5秒間"},
                                                      {ConditionType::WhileOverHp, "【持続効果】HPが25%以上の間"},
                                                      {ConditionType::NotDamageTime, "ノーダメージ状態2.5秒間毎に"},
                                                      {ConditionType::GimmickAlways, ""}};
  for (const auto& [type, text] : cases) EXPECT_EQ(EffectPhrases::GetConditionType(type, 2500), text);
  // Without a time the label for a lasting effect stays and only the duration goes.
  EXPECT_EQ(EffectPhrases::GetConditionType(ConditionType::Exists, 0), "【持続効果】");
}

TEST(EffectText, ActiveSkill) {
  // With no rates or effects set, the sentence ends in its plain form, and the unset range reads
  // as 全体.
  ActiveSkillEffectText skill{.CoolTime = TimeUnit::CreateSeconds(12.5F), .TargetType = TargetType::Block};
  EXPECT_EQ(skill.GetTextWithCoolTime(), "ブロック中の敵全体に攻撃を行う\n範囲: 全体\nクールタイム: 12.5秒");

  // Assigning a whole new value also resets the cool time, so the text expected below has no cool
  // time line. A damage rate of 15000 is 1.5 times, and a defense ignore rate of 3000 is 30%.
  skill = {.TargetSide = TargetSide::Opponent,
           .TargetType = TargetType::InRange,
           .TargetValue = 3,
           .DamageRate = 15000,
           .DefenseIgnoreRate = 3000,
           .AttackContinuousCount = 3,
           .Effects = {TenSeconds(DefenseDown, 2000)},
           .Range = Pixel(300)};
  EXPECT_EQ(skill.GetTextWithCoolTime(),
            "範囲内の敵3体に攻撃力1.5倍、防御力30%無視の3連続攻撃を行い、攻撃を与えた敵の防御力を20%ダウン(10秒)\n範囲: 300");
}

TEST(EffectText, PassiveAndClassSkillsPlaceTheCoolTimeDifferently) {
  // The same values feed both kinds of skill, so any difference in the results comes from the
  // layout alone.
  const AutoSkillValues values{.FirstCoolTime = TimeUnit::One,
                               .CoolTime = TimeUnit::CreateSeconds(5),
                               .TargetType = TargetType::Self,
                               .CountLimit = 2,
                               .ConditionType = ConditionType::CoolTime,
                               .Effects = {TenSeconds(AttackUp, 1000)}};
  const std::string body = "クールタイム毎に自身の攻撃力を10%アップ(10秒)";
  const std::string coolTime = "\n初回クールタイム: 1秒\nクールタイム: 5秒";
  const std::string limit = "\n発動可能回数: 2回";
  // A passive skill's plain text leaves out the cool times, and the longer form appends them after
  // the limit.
  EXPECT_EQ(PassiveSkillEffectText{values}.GetText(), body + limit);
  EXPECT_EQ(PassiveSkillEffectText{values}.GetTextWithCoolTime(), body + limit + coolTime);
  // A class skill shows its cool times even in the plain text, and puts them before the limit.
  EXPECT_EQ(ClassSkillEffectText{values}.GetText(), body + coolTime + limit);
}

TEST(EffectText, GimmickAndUnison) {
  GimmickEffectText gimmick{TimeUnit::One,
                            TimeUnit::CreateSeconds(8),
                            GimmickTargetSide::Ally,
                            TargetType::AllByGimmick,
                            0,
                            ConditionType::GimmickCoolTime,
                            0,
                            {TenSeconds(Poison, 40)}};
  EXPECT_EQ(gimmick.GetText(), "1秒経過後、8秒毎に味方に毒蓄積値40を付与");
  // A gimmick that is always active drops the whole timing clause, although both cool times are
  // still set.
  gimmick.ConditionType = ConditionType::GimmickAlways;
  EXPECT_EQ(gimmick.GetText(), "味方に毒蓄積値40を付与");

  // The first number is how many units must share the unison, the last the amount of the effect:
  // 3体以上 and +1.
  const UnisonEffectText unison{3, BlockCountUp, 1};
  EXPECT_EQ(unison.GetText(), "自身のブロック数を+1");
  EXPECT_EQ(unison.GetConditionText(), "同じユニゾンを持つユニットを3体以上編成");
}

TEST(EffectText, SpecialSkill) {
  // The cool time is left unset, so its line is missing from the text until the test sets one.
  SpecialSkillEffectText skill{.SelectRange = Pixel(600), .AttackRange = Pixel(250)};
  EXPECT_EQ(skill.GetText(), "範囲全てのエネミーに攻撃を行う\n発動可能範囲: 600　効果範囲: 250");

  skill.CoolTime = TimeUnit::CreateSeconds(30);
  skill.Effects = {TenSeconds(KnockBack, 10000)};
  // Each additional effect names its own target and gets its own line, because it need not hit the
  // enemies that the main attack hits.
  skill.AdditionalEffects = {
      SpecialSkillAdditionalEffect::Create(PercentageHeal, 2000, EndConditionType::None, 0, TargetSide::Companion,
                                           TargetType::InRange),
      SpecialSkillAdditionalEffect::Create(Stun, 50, EndConditionType::Time, 1000, TargetSide::Opponent, TargetType::Block)};
  EXPECT_EQ(skill.GetText(),
            "範囲全てのエネミーに攻撃を行い、攻撃を与えたエネミーを100%の確率でノックバックさせる\n"
            "発動可能範囲: 600　効果範囲: 250\nクールタイム: 30秒\n\n【追加効果】\n"
            "範囲内の味方全体のHPを20%回復\n範囲内のブロック中の敵全体にスタン蓄積値50を付与");
}

TEST(EffectType, EveryEffectIsOfExactlyOneFamilyAndTheGapsOfNone) {
  // Adding the bools counts the families that claim a type, so a sum of 2 would reveal an overlap
  // that a plain OR would hide.
  const auto families = [](EffectType type) {
    return IsStatusUpDown(type) + IsBuffDebuff(type) + IsDisorder(type) + IsEnchantAttack(type) +
           IsCriticalTargetingEffect(type) + IsDamageSkillEffect(type);
  };
  for (const EffectType type : EnumValues<EffectType>()) EXPECT_EQ(families(type), 1) << EnumName(type);
  // These numbers lie next to real effects, as 30012 does between 30011 and 30013, so a family
  // test that only compared range ends would wrongly accept them.
  for (const int gap : {0, 10015, 30012, 30107, 50007, 60002}) EXPECT_EQ(families(EffectType(gap)), 0) << gap;
}

TEST(EffectType, GroupsComeOnceInOrderOfAppearance) {
  using enum SubSkillEffectGroup;
  // Five effects fall into three groups; a repeated group keeps the place of its first appearance.
  EXPECT_THAT(TranslateEffectGroup::GetGroups(std::vector{AttackUp, SpeedUp, AttackDown, EnergyDefenseUp, Stun}),
              testing::ElementsAre(Attack, Support, Defense));
  // Unlike the wording, which tolerates an unknown number, asking for its group is an error.
  EXPECT_THROW((void)TranslateEffectGroup::GetGroup(EffectType(30012)), Failure);
}

}  // namespace
}  // namespace Vorlan::Domain::Skill::Model
