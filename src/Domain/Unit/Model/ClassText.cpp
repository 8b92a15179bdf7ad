/*
 * Turns the attack traits of a class into the Japanese sentences shown to the player. Each
 * TryGetText returns nullopt when there is nothing to say, so a caller can leave the line out.
 */
#include "Domain/Unit/Model/ClassText.h"

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

#include "Core/Format.h"
#include "Core/Text.h"

namespace Vorlan::Domain::Unit::Model {
namespace {

int DisplayPriority(const AdditionalAttack& attack) {
  // Types outside the enumeration sort behind all known ones.
  return IsDefined(attack.Type) ? ToNumber(attack.Type) : std::numeric_limits<int>::max();
}

// Counts print the normalised value and rates print hundredths, so a value of 1 reads as one more
// target but as 100% more attack power.
std::string Describe(const AdditionalAttack& attack) {
  switch (attack.Type) {
    case AdditionalAttackType::AttackTargetCount:
      return Format("攻撃対象数{0}体アップ", attack.Value.Normalized());
    case AdditionalAttackType::AttackContinuousCount:
      return Format("連続攻撃数{0}回アップ", attack.Value.Normalized());
    case AdditionalAttackType::AttackUp:
      return Format("攻撃力{0}%アップ", attack.Value.Hundred());
    case AdditionalAttackType::CriticalRateUp:
      return Format("会心率{0}%アップ", attack.Value.Hundred());
    case AdditionalAttackType::IgnoreDefense:
      return Format("防御力{0}%無視", attack.Value.Hundred());
  }
  return "";
}

}  // namespace

std::optional<std::string> ClassUniqueEffectText::TryGetText() const {
  switch (ClassType) {
    case ClassType::Soldier:
      return "ブロック中の敵全員に同時攻撃可能。";
    case ClassType::Fighter:
    case ClassType::Berserker:
      return "進撃。";
    case ClassType::Shooter:
    case ClassType::Gunner:
      return "空中の敵を優先して攻撃。";
    default:
      return std::nullopt;
  }
}

std::optional<std::string> ClassAttackText::TryGetText() const {
  std::vector<std::string> parts;
  // A count of 1 is the plain attack and goes unmentioned. Three targets with two hits give
  // "同時攻撃数3体、連続攻撃数2回の攻撃を行う。"
  if (AttackTargetCount > 1) parts.push_back(Format("同時攻撃数{0}体", AttackTargetCount));
  if (AttackContinuousCount > 1) parts.push_back(Format("連続攻撃数{0}回", AttackContinuousCount));
  if (parts.empty()) return std::nullopt;
  return Text::Join(parts, "、") + "の攻撃を行う。";
}

std::optional<std::string> ClassAdditionalAttackText::TryGetText() const {
  std::vector<AdditionalAttack> attacks;
  for (const auto& [type, attack] : AdditionalAttacks.AdditionalAttackDict) attacks.push_back(attack);
  if (attacks.empty()) return std::nullopt;
  // Sorting comes before grouping, because each interval's parts keep the order in which they are
  // added.
  std::ranges::stable_sort(attacks, {}, DisplayPriority);

  // The ordered map puts the shortest interval on the first line. Two bonuses at interval 3 and
  // one at 5 make two lines, the first joining its two parts with "、".
  std::map<int, std::vector<std::string>> partsByInterval;
  for (const AdditionalAttack& attack : attacks) partsByInterval[attack.Interval].push_back(Describe(attack));

  std::vector<std::string> lines;
  for (const auto& [interval, parts] : partsByInterval) {
    lines.push_back(Format("通常攻撃{0}回毎に{1}の攻撃に変化する。", interval, Text::Join(parts, "、")));
  }
  return Text::Join(lines, "\n");
}

}  // namespace Vorlan::Domain::Unit::Model
