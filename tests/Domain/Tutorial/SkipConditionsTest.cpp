/*
 * Checks when tutorial conditions count as met and what ending them leaves behind. Each test
 * builds conditions over the fixture's preference store, completed ids, auto battle state or
 * stubbed facts, changes one source and asks again. The same condition object is asked before and
 * after the change, so a condition that copied its source when built would fail.
 */
#include <gtest/gtest.h>

#include "Domain/Tutorial/System/Model/Conditions/SkipConditions.h"
#include "Domain/User/Model/QuestAids.h"
#include "Engine/Storage/Preferences.h"

namespace Vorlan::Domain::Tutorial::System::Model {
namespace {

// Every answer is fixed except hasSubSkill, so a condition that reads these facts can only change
// its result through that one.
struct Facts final : IOutGameDataGetter {
  const std::string& MenuName() const override { return none; }
  const std::string& EquipTargetUnitId() const override { return none; }
  QuestPtr MainHardQuest() const override { return nullptr; }
  QuestPtr SkillLevelQuest() const override { return nullptr; }
  QuestPtr ClassLevelQuest() const override { return nullptr; }
  QuestPtr SubSkillQuest() const override { return nullptr; }
  bool HasUnitsWithSkillLevel4OrHigher() const override { return false; }
  bool HasUnitsWithClassLevel4OrHigher() const override { return false; }
  bool IsSettedSubSkill() const override { return hasSubSkill; }
  bool HasAttachmentsWithRarity2OrHigher() const override { return false; }
  bool InMenuTransition() const override { return false; }

  // The two string getters return references, so the empty string has to live as long as the
  // object.
  std::string none;
  bool hasSubSkill = false;
};

class SkipConditions : public testing::Test {
 protected:
  Engine::Preferences store;
  User::Model::UserTutorials completed;
  User::Model::AutoQuestBattle autoBattle;
  Facts facts;
};

TEST_F(SkipConditions, AFlagIsAnyValueButZeroAndEndingWritesOne) {
  SkillLevel4SkipCondition condition(store);
  EXPECT_FALSE(condition.IsMeetCondition());
  // Two is stored because a condition that compared the flag with one would wrongly stay unmet.
  store.SetInt("TutorialSkillLevel4SkipCondition", 2);
  EXPECT_TRUE(condition.IsMeetCondition());

  // The keys that break the common pattern.
  MainHardTutorialSkipCondition(store).EndCondition();
  PanelMissionSkipCondition(store, completed).EndCondition();
  SubSkillMixedMenuOpenSkipCondition(store).EndCondition();
  // The usual key is Tutorial followed by the class name, as in the check above. These are spelled
  // out because a changed key would no longer find flags already saved.
  for (const char* key :
       {"TutorialMainHardMenuOpenSkipCondition", "TutorialPanelMissionCondition", "SubSkillMixedMenuOpenSkipCondition"}) {
    EXPECT_EQ(store.GetInt(key), 1) << key;
  }
}

TEST_F(SkipConditions, AServerIdIsReadAsItArrivesAndNeverWritten) {
  SecondBattleSkipCondition condition(completed);
  // Ending records nothing here: the condition stays unmet until id 5 arrives.
  condition.EndCondition();
  EXPECT_FALSE(condition.IsMeetCondition());
  completed.TutorialIds.Add(5);
  EXPECT_TRUE(condition.IsMeetCondition());

  // Id 5 is already present and does not count for this one; id 12 is enough without any flag in
  // the store.
  AttachmentEquipSkipCondition either(store, completed);
  EXPECT_FALSE(either.IsMeetCondition());
  completed.TutorialIds.Add(12);
  EXPECT_TRUE(either.IsMeetCondition());
}

TEST_F(SkipConditions, AWrapperIsMetThroughItsInnerConditionButRecordsOnlyItsOwnFlag) {
  SkillQuestStartSkipCondition wrapper(store, completed);
  IntroBattleEndSkipCondition intro(store, completed);
  EXPECT_FALSE(wrapper.IsMeetCondition());
  completed.TutorialIds.Add(1);
  EXPECT_TRUE(intro.IsMeetCondition());
  // Id 1 meets the intro condition but must not carry over to the wrapper.
  EXPECT_FALSE(wrapper.IsMeetCondition());
  wrapper.EndCondition();
  EXPECT_TRUE(wrapper.IsMeetCondition());
  EXPECT_FALSE(completed.TutorialIds.Contains(9));
  EXPECT_EQ(store.GetInt("TutorialSkillQuestStartSkipCondition"), 1);
  // HasKey also notices a stored zero, which a GetInt comparison could miss.
  EXPECT_FALSE(store.HasKey("TutorialIntroBattleEndSkipCondition"));
}

TEST_F(SkipConditions, TheSubSkillLessonIsDoneOnceAGadgetHasASubSkill) {
  SubSkillQuestStartSkipCondition quest(store, completed, facts);
  EXPECT_FALSE(quest.IsMeetCondition());
  facts.hasSubSkill = true;
  EXPECT_TRUE(quest.IsMeetCondition());
  EXPECT_TRUE(SubSkillEquipSkipCondition(store, completed, facts).IsMeetCondition());

  // With the fact off again, only the flag that equip records can meet either condition. The quest
  // condition was never ended itself, so it must see that flag through the shared store.
  facts.hasSubSkill = false;
  SubSkillEquipSkipCondition equip(store, completed, facts);
  equip.EndCondition();
  EXPECT_TRUE(equip.IsMeetCondition());
  EXPECT_TRUE(quest.IsMeetCondition());
}

TEST_F(SkipConditions, TheAutoBattleLessonIsPassedOverWhileAnAutoBattleRuns) {
  AutoBattleStartSkipCondition condition(completed, autoBattle);
  EXPECT_FALSE(condition.IsMeetCondition());
  autoBattle.IsAuto.SetValue(1);
  EXPECT_TRUE(condition.IsMeetCondition());
  // Auto battle is switched off first so that id 3 alone has to meet the condition.
  autoBattle.IsAuto.SetValue(0);
  completed.TutorialIds.Add(3);
  EXPECT_TRUE(condition.IsMeetCondition());
  EXPECT_TRUE(AutoBattleEndSkipCondition(completed).IsMeetCondition());
}

}  // namespace
}  // namespace Vorlan::Domain::Tutorial::System::Model
