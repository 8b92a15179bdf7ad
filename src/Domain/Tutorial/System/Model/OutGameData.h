#pragma once

#include <memory>
#include <string>
#include <utility>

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

class IOutGameDataSetter {
 public:
  using QuestPtr = IOutGameDataGetter::QuestPtr;

  virtual ~IOutGameDataSetter() = default;
  virtual void SetMenuName(std::string menuName) = 0;
  virtual void SetEquipTargetUnitId(std::string unitId) = 0;
  virtual void SetMainHardQuest(QuestPtr quest) = 0;
  virtual void SetSkillLevelQuest(QuestPtr quest) = 0;
  virtual void SetClassLevelQuest(QuestPtr quest) = 0;
  virtual void SetSubSkillQuest(QuestPtr quest) = 0;
  virtual void SetHasUnitsWithSkillLevel4OrHigher(bool has) = 0;
  virtual void SetHasUnitsWithClassLevel4OrHigher(bool has) = 0;
  virtual void SetIsSettedSubSkill(bool isSet) = 0;
  virtual void SetHasAttachmentsWithRarity2OrHigher(bool has) = 0;
  virtual void SetInMenuTransition(bool isInTransition) = 0;
};

/// The facts themselves, for the whole run of the game; each keeps its last value until it is set again. The quests are quest 1
/// of chapter 1 of their kinds, null while the data have none.
class OutGameData final : public IOutGameDataGetter, public IOutGameDataSetter {
 public:
  using QuestPtr = IOutGameDataGetter::QuestPtr;

  [[nodiscard]] const std::string& MenuName() const override { return menuName_; }
  [[nodiscard]] const std::string& EquipTargetUnitId() const override { return equipTargetUnitId_; }
  [[nodiscard]] QuestPtr MainHardQuest() const override { return mainHardQuest_; }
  [[nodiscard]] QuestPtr SkillLevelQuest() const override { return skillLevelQuest_; }
  [[nodiscard]] QuestPtr ClassLevelQuest() const override { return classLevelQuest_; }
  [[nodiscard]] QuestPtr SubSkillQuest() const override { return subSkillQuest_; }
  [[nodiscard]] bool HasUnitsWithSkillLevel4OrHigher() const override { return hasSkillLevel4_; }
  [[nodiscard]] bool HasUnitsWithClassLevel4OrHigher() const override { return hasClassLevel4_; }
  [[nodiscard]] bool IsSettedSubSkill() const override { return isSettedSubSkill_; }
  [[nodiscard]] bool HasAttachmentsWithRarity2OrHigher() const override { return hasRarity2Attachment_; }
  [[nodiscard]] bool InMenuTransition() const override { return inMenuTransition_; }

  void SetMenuName(std::string menuName) override { menuName_ = std::move(menuName); }
  void SetEquipTargetUnitId(std::string unitId) override { equipTargetUnitId_ = std::move(unitId); }
  void SetMainHardQuest(QuestPtr quest) override { mainHardQuest_ = std::move(quest); }
  void SetSkillLevelQuest(QuestPtr quest) override { skillLevelQuest_ = std::move(quest); }
  void SetClassLevelQuest(QuestPtr quest) override { classLevelQuest_ = std::move(quest); }
  void SetSubSkillQuest(QuestPtr quest) override { subSkillQuest_ = std::move(quest); }
  void SetHasUnitsWithSkillLevel4OrHigher(bool has) override { hasSkillLevel4_ = has; }
  void SetHasUnitsWithClassLevel4OrHigher(bool has) override { hasClassLevel4_ = has; }
  void SetIsSettedSubSkill(bool isSet) override { isSettedSubSkill_ = isSet; }
  void SetHasAttachmentsWithRarity2OrHigher(bool has) override { hasRarity2Attachment_ = has; }
  void SetInMenuTransition(bool isInTransition) override { inMenuTransition_ = isInTransition; }

 private:
  std::string menuName_;
  std::string equipTargetUnitId_;
  QuestPtr mainHardQuest_;
  QuestPtr skillLevelQuest_;
  QuestPtr classLevelQuest_;
  QuestPtr subSkillQuest_;
  bool hasSkillLevel4_ = false;
  bool hasClassLevel4_ = false;
  bool isSettedSubSkill_ = false;
  bool hasRarity2Attachment_ = false;
  bool inMenuTransition_ = false;
};

}  // namespace Vorlan::Domain::Tutorial::System::Model
