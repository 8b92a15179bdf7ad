#pragma once

#include <memory>
#include <string>

namespace Vorlan::Domain::Quest::Model {
struct Quest;
}

namespace Vorlan::Domain::Tutorial::System::Model {

/// What the additional lessons know of the game outside battle: the menu on show, the team, the quests that lead to a
/// feature and what the player owns. The listeners of the home screen and of the server's answers keep it up to date.
class IOutGameDataGetter {
 public:
  using QuestPtr = std::shared_ptr<Quest::Model::Quest>;

  virtual ~IOutGameDataGetter() = default;
  [[nodiscard]] virtual const std::string& MenuName() const = 0;
  /// Empty when the team has no one.
  [[nodiscard]] virtual const std::string& EquipTargetUnitId() const = 0;
  [[nodiscard]] virtual QuestPtr MainHardQuest() const = 0;
  [[nodiscard]] virtual QuestPtr SkillLevelQuest() const = 0;
  [[nodiscard]] virtual QuestPtr ClassLevelQuest() const = 0;
  [[nodiscard]] virtual QuestPtr SubSkillQuest() const = 0;
  [[nodiscard]] virtual bool HasUnitsWithSkillLevel4OrHigher() const = 0;
  [[nodiscard]] virtual bool HasUnitsWithClassLevel4OrHigher() const = 0;
  /// Some owned gadget has a sub-skill in one of its slots. False until the facts are first filled.
  [[nodiscard]] virtual bool IsSettedSubSkill() const = 0;
  [[nodiscard]] virtual bool HasAttachmentsWithRarity2OrHigher() const = 0;
  [[nodiscard]] virtual bool InMenuTransition() const = 0;
};

}  // namespace Vorlan::Domain::Tutorial::System::Model
