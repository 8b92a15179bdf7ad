/*
 * Builds the step tables of the lessons on equipping attachments and sub-skills, unit awakening,
 * attachment rarity and attribute tiles. Each entry joins a step class to a plan of start test,
 * end test, highlight and text, which `FeatureStep` carries out. A step without an end test ends
 * through `Close`, or when the screen named in its `within` is gone. The vectors follow the order
 * in which the screens lead to one another, so an entry moved forward would wait for a screen not
 * yet reached. The tests keep references to the objects behind the `StepScreen`, which must
 * outlive the steps.
 */
#include "Domain/Tutorial/System/Model/AdditionalTutorialModel/EquipSteps.h"

#include "Domain/Tutorial/System/Model/AdditionalTutorialModel/QuestKindSteps.h"
#include "Engine/Scene/Stage.h"

namespace Vorlan::Domain::Tutorial::System::Model {
namespace {

using namespace StepTests;

// The picture lessons here have one page each, so the outer braces make a list with a single
// entry.
AbstractTutorial::Pages Page(std::string title, std::string message, std::string picture) {
  return {{std::move(title), std::move(message), std::move(picture)}};
}

/// The sub-skill tab, which must have been seen on two polls before its unlock badge's settling counts; the time limit, while
/// the badge does not show, does not need that.
StepTest SubSkillTabWait(const StepScreen& screen) {
  // The count is shared because two closures use it: the outer one raises it, and the one handed
  // to `UnlockWait` reads it. With a plain int captured by value, the reader would stay at 0. It
  // is not reset, so the two sightings need not fall on successive polls.
  const auto count = std::make_shared<int>(0);
  return [&stage = screen.stage, count,
          unlock = UnlockWait(screen, "TabSubSkill/UnitTab_Unlock/Position", [count] { return *count > 1; })] {
    // Counted before the unlock test runs, so the second sighting already counts on its own poll:
    // the count is then 2, and 2 > 1 lets a settled badge pass.
    if (stage.Find("TabSubSkill")) ++*count;
    // Polled even when the tab was not found, so that the time limit for the badge keeps running.
    return unlock();
  };
}

}  // namespace

// `questEndCondition` is moved into the first step and cannot be used again after that. The next
// two get a condition object each, which compares the scene name when it is asked and not when the
// table is built.
std::vector<TutorialPtr> AttachmentEquipTutorials(const StepScreen& screen, SkipConditionPtr questEndCondition) {
  // The two steps after the first belong on the result screen. A lesson resumed elsewhere passes them over, for there nothing
  // could end them.
  const auto onResult = [&screen] { return std::make_shared<OutsideSceneCondition>(screen.scenes, App::Scene::InGame); };
  // `iconName` lives on inside the fifth equip step after this call, so it captures the facts
  // object itself and not the `screen` parameter.
  const IOutGameDataGetter& facts = screen.facts;
  // Team editing names each unit's icon after the unit; the first unit of the team is the one to equip.
  // It is chosen once, at the first read, and the start test and the highlight share it.
  const std::function<std::string()> iconName = [&facts, name = std::make_shared<std::string>()] {
    // The prefix keeps the stored name from being empty whatever the id is, so the id is asked for
    // once: "12" gives "TeamUnitIcon12", and later reads return that even if the team has changed.
    if (name->empty()) *name = "TeamUnitIcon" + facts.EquipTargetUnitId();
    return *name;
  };
  // The second and third steps work as a pair around the level-up modal. If it is seen on the
  // second poll, the second step's test passes on the third, and the third step waits until the
  // modal has closed. If it does not show, the second step's test passes on the fourth poll and
  // the third finds nothing to wait for.
  return {
      MakeStep<AttachmentQuestEndTutorial01>(
          screen,
          {.start = All({InScene(screen, App::Scene::InGame), Exists(screen, "Stage_Complete_Animation_Main_1_10")}),
           .end = EndsAtOnce(),
           .canInput = true},
          std::move(questEndCondition)),
      MakeStep<AttachmentQuestEndTutorial02>(
          screen, {.start = SeenWithinThreePolls(screen, "ModalGadgetAwakingLevelup"), .end = EndsAtOnce()}, onResult()),
      MakeStep<AttachmentQuestEndTutorial03>(screen,
                                             {.start = Gone(screen, "ModalGadgetAwakingLevelup"),
                                              .highlight = ResultExitHighlight(screen),
                                              .canInput = true,
                                              .within = BattleResult},
                                             onResult()),
      MakeStep<AttachmentEquipTutorial01>(
          screen, {.start = HomeReady(screen),
                   .end = PicturesClosed(screen),
                   .pages = Page("アタッチメント", "ユニットに装備可能な特別アイテム。\n固有の組み合わせで特別な効果が発動。",
                                 "tutorial_modal_23")}),
      MakeStep<AttachmentEquipTutorial02>(
          screen, {.start = Exists(screen, "GlobalMenuButton_Unit"), .highlight = Highlight("GlobalMenuButton_Unit")}),
      MakeStep<AttachmentEquipTutorial03>(
          screen, {.start = AnimationWait(screen, "UnitSubButton"), .highlight = Highlight("GlobalMenuButton_Team")}),
      MakeStep<AttachmentEquipTutorial04>(
          screen, {.start = UnlockWait(screen, "Buttons/Gadget/UnitTab_Unlock"), .highlight = Highlight("Buttons/Gadget")}),
      MakeStep<AttachmentEquipTutorial05>(
          screen,
          {.start = [&stage = screen.stage, iconName] { return stage.Find(iconName()) != nullptr; }, .highlight = iconName}),
      MakeStep<AttachmentEquipTutorial06>(screen, {.start = Exists(screen, "GadgetEquipment/RecommendButton"),
                                                   .highlight = Highlight("GadgetEquipment/RecommendButton")}),
      MakeStep<AttachmentEquipTutorial07>(
          screen, {.start = Exists(screen, "GadgetEquipment/BackButton"), .highlight = Highlight("GadgetEquipment/BackButton")}),
      MakeStep<AttachmentEquipTutorial08>(
          screen,
          {.start = Always(),
           .end = MessageClosed(screen),
           .message = Model::TutorialMessage{"アタッチメントの入手方法",
                                             "アタッチメントはイベントや交換所などで入手可能\n同じアタッチメントを入手すると覚醒"
                                             "し、性能が向上する\n\n色々なアタッチメントを集め、ユニットを強化しよう"}}),
  };
}

// Steps 02 to 09 have neither an end test nor a `within`, so each stays until `Close` is called on
// it. The first and last show pictures and end when those have closed.
std::vector<TutorialPtr> SubSkillEquipTutorials(const StepScreen& screen) {
  // The start test and the highlight often name different objects. Step 04 waits for the icon
  // inside the cell but points at the whole cell; steps 08 and 09 wait for the modal's animation
  // and point at its button, whose presence `IsStartOK` then checks by itself.
  return {
      MakeStep<SubSkillEquipTutorial01>(
          screen,
          {.start = HomeReady(screen),
           .end = PicturesClosed(screen),
           .pages = Page("サブスキルの装着", "サブスキルはアタッチメントに装着可能。\n組み合わせを自由に選ぶことができる。",
                         "tutorial_modal_26")}),
      MakeStep<SubSkillEquipTutorial02>(screen, {.start = Exists(screen, "GlobalMenuButton_Attachment"),
                                                 .highlight = Highlight("GlobalMenuButton_Attachment")}),
      MakeStep<SubSkillEquipTutorial03>(screen, {.start = AnimationWait(screen, "AttachMentSubButton"),
                                                 .highlight = Highlight("GlobalMenuButton_AttachmentReinforce")}),
      MakeStep<SubSkillEquipTutorial04>(screen, {.start = ImageEnabled(screen, "GadgetItemCell/GadgetLargeIcon/Icon"),
                                                 .highlight = Highlight("GadgetItemCell")}),
      MakeStep<SubSkillEquipTutorial05>(screen, {.start = SubSkillTabWait(screen), .highlight = Highlight("TabSubSkill")}),
      MakeStep<SubSkillEquipTutorial06>(
          screen, {.start = Exists(screen, "GadgetSubSkillSlot1"), .highlight = Highlight("GadgetSubSkillSlot1")}),
      MakeStep<SubSkillEquipTutorial07>(
          screen, {.start = AnimationWait(screen, "ModalSubSkillSet"), .highlight = Highlight("SubSkillCommon")}),
      MakeStep<SubSkillEquipTutorial08>(screen, {.start = AnimationWait(screen, "ModalSubSkillSetConfirm"),
                                                 .highlight = Highlight("ModalSubSkillSetConfirm/Window/OKButton_3")}),
      MakeStep<SubSkillEquipTutorial09>(screen, {.start = AnimationWait(screen, "ModalSubSkillFinalConfirm"),
                                                 .highlight = Highlight("ModalSubSkillFinalConfirm/Window/OKButton_3")}),
      MakeStep<SubSkillEquipTutorial10>(
          screen,
          {.start = Always(),
           .end = PicturesClosed(screen),
           .pages = Page("サブスキルのレアリティ", "C→R→HR→URの順にレアリティが高い。\n専用クエストで高レアリティ獲得を狙おう。",
                         "tutorial_modal_27")}),
  };
}

// The gacha menu is required only until the awakening object has been seen; from then on only its
// disappearance counts. The pictures therefore follow the effect and do not cover it, and the same
// object seen under another menu does not set the lesson off.
TutorialPtr UnitRarityUpTutorial(const StepScreen& screen) {
  return MakeStep<UnitRarityUpTutorial01>(
      screen, {.start = SeenThenGone(screen, "UnitAwakingLevelUp Variant", InMenu(screen, EnumName(App::Menu::Gacha))),
               .end = PicturesClosed(screen),
               .pages = Page("覚醒", "同一ユニット２体以上入手で、覚醒石へ変換。\n一定数集めるとユニットが覚醒し能力が強化。",
                             "tutorial_modal_22"),
               .canInput = true});
}

// `AtHome` stands first because `All` stops at the first failure: the attachments are asked about
// only in a settled home scene. Whichever menu is open there will do.
TutorialPtr AttachmentRarityUpTutorial(const StepScreen& screen) {
  const IOutGameDataGetter& facts = screen.facts;
  return MakeStep<AttachmentRarityUpTutorial01>(
      screen,
      {.start = All({AtHome(screen), [&facts] { return facts.HasAttachmentsWithRarity2OrHigher(); }}),
       .end = PicturesClosed(screen),
       .pages = Page("アタッチメントのレアリティ",
                     "同じアタッチメントを２つ以上入手で\nレアリティアップ。メインスキル効果が強化。", "tutorial_modal_24"),
       .canInput = true});
}

// Both tests must hold on the same poll and neither remembers an earlier pass, so a player who
// leaves the quest menu before the step starts brings it back to waiting.
TutorialPtr AttributeMassTutorial(const StepScreen& screen) {
  return MakeStep<AttributeMassTutorial01>(
      screen, {.start = All({InMenu(screen, EnumName(App::Menu::Quest)), Exists(screen, "Main_Chapter2_Quest1")}),
               .end = PicturesClosed(screen),
               .pages = Page("属性マス", "属性が付与されたマスが存在するバトルもある。\nユニットとマスの属性一致で能力が強化。",
                             "tutorial_modal_28"),
               .canInput = true});
}

}  // namespace Vorlan::Domain::Tutorial::System::Model
