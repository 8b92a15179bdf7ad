#pragma once

#include <array>
#include <string>
#include <string_view>

#include "sandbox/Tables/Table.h"

namespace Vorlan::Sandbox {

/// One of the nine kinds of quest, each of which has its own tables, stores and endpoints.
struct QuestKind {
  int number;
  std::string_view prefix;   ///< Of its tables and stores.
  std::string_view segment;  ///< In its endpoints' paths.

  [[nodiscard]] constexpr bool IsMain() const { return number == 1; }
  [[nodiscard]] constexpr bool IsLimited() const { return number == 8; }
  [[nodiscard]] constexpr bool IsEvent() const { return number == 9; }

  /// `Name("Conditions")` is "MainQuestConditions".
  [[nodiscard]] std::string Name(std::string_view suffix) const { return std::string(prefix) + "Quest" + std::string(suffix); }
  /// The table of its quests, and the store of those that are cleared.
  [[nodiscard]] std::string Quests() const { return Name("s"); }
  /// An event takes the place of a chapter.
  [[nodiscard]] std::string ChapterColumn() const { return IsEvent() ? "EventId" : "ChapterId"; }
  /// The pattern that finds a quest in its tables and stores.
  [[nodiscard]] Row Key(Int chapter, Int quest) const { return {{ChapterColumn(), chapter}, {"QuestId", quest}}; }
  [[nodiscard]] Row KeyOf(const Row& row) const { return row.Only({ChapterColumn(), "QuestId"}); }
};

inline constexpr std::array<QuestKind, 9> QuestKinds = {{
    {1, "Main", "Main"},
    {2, "MainHard", "MainHard"},
    {3, "Boss", "Boss"},
    {4, "ClassLevelItem", "ClassLevelItem"},
    {5, "SkillLevelItem", "SkillLevelItem"},
    {6, "SubSkill", "SubSkill"},
    {7, "UnitLevelItem", "UnitLevelItem"},
    {8, "Limited", "Limited"},
    {9, "Event", "MarathonEvent"},
}};

/// Throws for a number that is none.
constexpr const QuestKind& QuestKindOf(Int number) { return QuestKinds.at(number - 1); }

inline constexpr const QuestKind& MainKind = QuestKindOf(1);
inline constexpr const QuestKind& LimitedKind = QuestKindOf(8);

}  // namespace Vorlan::Sandbox
