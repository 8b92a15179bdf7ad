/*
 * Answers the lookups and counts of the quest menu's tree by linear search over its vectors. Lock
 * and seen states are read from the shared quests at each call, so a change to a quest shows in
 * the next answer.
 */
#include "Domain/Quest/Model/QuestTree.h"

#include <algorithm>

namespace Vorlan::Domain::Quest::Model {
namespace {

// `field` may be a data member or a const method, and it also works through a `QuestPtr`, as the
// ranges algorithms call it with `std::invoke`. The result points into `items`, so it holds only
// until that vector changes or goes away.
template <class T>
const T* FindBy(const std::vector<T>& items, auto field, const auto& value) {
  const auto found = std::ranges::find(items, value, field);
  return found == items.end() ? nullptr : &*found;
}

GenreId GenreOf(QuestType questType) {
  switch (questType) {
    case QuestType::ClassLevelItem:
    case QuestType::SkillLevelItem:
    case QuestType::SubSkill:
    case QuestType::UnitLevelItem:
    case QuestType::Limited:
      return GenreId::Material;
    case QuestType::Boss:
      return GenreId::Boss;
    case QuestType::CycleEvent:
      return GenreId::CycleEvent;
    // Takes `Main` and `MainHard`, and also every kind not listed above.
    default:
      return GenreId::Main;
  }
}

}  // namespace

QuestPtr Quests::GetQuest(int id) const {
  const QuestPtr* quest = FindBy(Datas, &Quest::ID, id);
  return quest ? *quest : nullptr;
}

int Quests::ClearedCount() const { return static_cast<int>(std::ranges::count_if(Datas, &Quest::IsCleared)); }

int Quests::LockCount() const { return static_cast<int>(std::ranges::count_if(Datas, &Quest::IsLock)); }

QuestPtr Quests::LockQuest() const {
  const QuestPtr* quest = FindBy(Datas, &Quest::IsLock, true);
  return quest ? *quest : nullptr;
}

// A locked quest does not count, so a chapter can begin to notify when one opens.
bool QuestChapter::IsNotification() const {
  return std::ranges::any_of(Quests.Datas,
                             [](const QuestPtr& quest) { return !quest->IsLock() && !quest->IsRegisteredUserQuests; });
}

const QuestChapter* QuestChapters::GetQuestChapter(int id) const { return FindBy(Datas, &QuestChapter::ID, id); }

bool QuestChapters::AnyNewQuest() const { return std::ranges::any_of(Datas, &QuestChapter::IsNotification); }

const QuestChapterTab* QuestGenre::GetQuestChapterTab(QuestType questType) const {
  // Tabs carry no kind, so `TabName` must match the name table exactly.
  return FindBy(QuestChapterTabs, &QuestChapterTab::TabName, QuestTypeName(questType));
}

const QuestGenre* QuestGenres::GetGenre(QuestType questType) const { return FindBy(Datas, &QuestGenre::ID, GenreOf(questType)); }

}  // namespace Vorlan::Domain::Quest::Model
