/*
 * Works out the derived values of a quest: its names, difficulty, best-time text, enemy total and
 * whether the player can pay for it. Nothing is cached, so tickets and stamina are read from the
 * live user objects at each call.
 */
#include "Domain/Quest/Model/Quest.h"

#include <algorithm>

#include "Domain/User/Model/QuestAids.h"
#include "Domain/User/Model/UserAttribute.h"

namespace Vorlan::Domain::Quest::Model {
namespace {

constexpr std::pair<QuestType, std::string_view> QuestTypeNames[] = {
    {QuestType::Main, "メイン・ノーマル"},
    {QuestType::MainHard, "メイン・ハード"},
    {QuestType::Boss, "ボス"},
    {QuestType::UnitLevelItem, "レベル素材"},
    {QuestType::SkillLevelItem, "スキル素材"},
    {QuestType::ClassLevelItem, "タイプ素材"},
    {QuestType::SubSkill, "サブスキル素材"},
    {QuestType::Limited, "期間限定"},
    {QuestType::CycleEvent, "ストーリーイベント"},
};

/// The recommended power from which a quest is `Normal`, `Hard`, `VeryHard` and `Ultimate`.
constexpr int LevelBorders[] = {20000, 40000, 60000, 100000};

}  // namespace

std::string_view QuestTypeName(QuestType questType) {
  for (const auto& [kind, name] : QuestTypeNames) {
    if (kind == questType) return name;
  }
  return {};
}

// For a kind missing from the table the first part is empty, and the result begins with a space.
std::string GetQuestFullName(QuestType questType, std::string_view chapterName, std::string_view questName) {
  return fmt::format("{} {} {}", QuestTypeName(questType), chapterName, questName);
}

// Compared in 64 bits, so a huge ticket count is not cut before the smaller value is taken.
int QuestSkip::LimitCount() const { return static_cast<int>(std::min<std::uint64_t>(limitCount_, tickets_->Amount.Value())); }

QuestLevel Quest::Level() const {
  // The number of borders reached is the enum value, so the borders and `QuestLevel` must keep
  // matching order: 45000 reaches two, which gives `Hard`.
  return static_cast<QuestLevel>(std::ranges::count_if(LevelBorders, [this](int border) { return RecommendPower >= border; }));
}

std::string Quest::BestTimeSecondText() const {
  // Minutes do not roll over into hours: 125 gives "02:05" and 3600 gives "60:00".
  return BestTimeSecond < 1 ? "--:--" : fmt::format("{:02}:{:02}", BestTimeSecond / 60, BestTimeSecond % 60);
}

int Quest::EnemySpawnLimit() const {
  int count = 0;
  for (const auto& enemy : Enemies) count += enemy.SpawnLimit;
  return count;
}

bool Quest::IsEnoughCost() const { return UserAttribute->GetNowStamina() >= Cost; }

}  // namespace Vorlan::Domain::Quest::Model
