/*
 * Declares the detail page of a quest as nested components: QuestDetail owns the page and a
 * StageDetail, which in turn owns the note rows and a Rewards that makes QuestReward rows. Data
 * goes down through Show calls with the quest, and taps come back up as streams, to which
 * QuestDetail adds the quest on display. Services arrive through Construct as plain pointers that
 * the components do not own and that are null until then. Show(quest) has to come before the parts
 * that read quest_ have anything to work on.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "App/Time/IGameTime.h"
#include "Domain/Quest/Model/Quest.h"
#include "Domain/UsefulPass/UseCase/UsefulPassPorts.h"
#include "Domain/User/Model/QuestAids.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Presentation/Gadget/View/SubSkillItem.h"
#include "Presentation/Item/View/Reward.h"
#include "Presentation/Menu/QuestMenu/Presenter/Interface/QuestMenuViews.h"
#include "Presentation/Menu/QuestMenu/View/QuestMission.h"
#include "Presentation/Menu/QuestMenu/View/Quests.h"
#include "Presentation/Team/View/TeamViews.h"
#include "Presentation/Unit/View/EnemyWidgets.h"

/// The detail page of a quest, with its stage panel and its rewards.
namespace Vorlan::Presentation::Menu::QuestMenu::View {

/// The sprite of a map is named by the part of its resource after the last "/", in the folder named by all of it.
Common::View::SpriteAddress MapSprite(const std::string& mapResource);

/// One line of a quest's notes, or the types of hero that it calls for.
class QuestInformation final : public Engine::Component {
 public:
  // Shows the row with one text and no icons.
  void Show(const std::string& information);
  // Shows the row with a fixed heading and an icon for each different class picture.
  void Show(const std::vector<Domain::Quest::Model::QuestInformation::UnitClass>& unitClasses);
  /// Fills the rows: the texts first, then the recommended types if a row is left.
  static void ShowAll(const Engine::RefList<QuestInformation>& rows, const Domain::Quest::Model::QuestInformation& information);

 private:
  Engine::Ref<Engine::Label> informationText_{this, "informationText"};
  // Copied for each icon; the copies go under content_.
  Engine::TemplateRef originalImage_{this, "originalImage"};
  // Emptied on each Show, so nothing but the row's own icons should be kept under it.
  Engine::Ref<Engine::SceneObject> content_{this, "content"};
};

/// One row of the reward list.
class QuestReward final : public Engine::Component {
 public:
  /// `newAmount` of 1 or more replaces the amount, in the boost's colour.
  void Initialize(const Domain::Quest::Model::QuestReward& reward, std::int64_t newAmount);
  // For the reward given when all missions are completed: no chance is shown, and the amount is
  // never raised.
  void Initialize(const Domain::Quest::Model::QuestMissionReward& missionReward);

 private:
  /// Whether there was an item to show.
  bool ShowItem(const Domain::Item::Model::Reward& reward);

  Engine::Ref<Item::View::Reward> icon_{this, "icon"};
  // Hidden when the chance is zero and for mission rewards.
  Engine::Ref<Engine::Label> percentageText_{this, "percentageText"};
  // Hidden when the item is a unit.
  Engine::Ref<Engine::Label> amountText_{this, "amountText"};
  Engine::Ref<Engine::SceneObject> firstClearObject_{this, "firstClearObject"};
  Engine::Ref<Engine::SceneObject> addtionalObject_{this, "addtionalObject"};
  Engine::Ref<Engine::SceneObject> baseRewardObject_{this, "baseRewardObject"};
  Engine::Ref<Engine::SceneObject> completeMissionObject_{this, "completeMissionObject"};
};

/// What a quest can give, in the order that matters to the player now.
class Rewards final : public Engine::Component {
 public:
  // The state of the player's aids at the moment the list is built. With the defaults, additional
  // rewards are left out of the filtered lists and amounts stay plain.
  struct Boosts {
    // Lets rewards marked as additional into the list.
    bool isPassReward = false;
    // Adds the base amount of unit experience once more, so 100 becomes 200.
    bool isPassExpBoost = false;
    // Adds BoostRate times the base amount, apart from the pass's share.
    bool isExpBoost = false;
  };

  /// The list of what the quest can give.
  void Show(const Domain::Quest::Model::Quest& quest, const Boosts& boosts);
  /// The one sub-skill that the quest features among its drops, or a note that it names none.
  void Show(const std::optional<Domain::Quest::Model::GadgetSubSkillReward>& featureSubSkill);
  // Hides the whole area and keeps its rows; either Show brings it back.
  void Hide() { Object().SetActive(false); }
  /// The amount shown for a base reward: unit experience is raised by the boosts; 0 keeps the amount.
  [[nodiscard]] static std::int64_t BoostedAmount(const Domain::Quest::Model::QuestReward& reward, const Boosts& boosts);

 private:
  // Pass 0 as `newAmount` to keep the reward's own amount.
  void Add(const Domain::Quest::Model::QuestReward& reward, std::int64_t newAmount);
  void Add(const Domain::Quest::Model::QuestMissionReward& reward);

  // This and subSkillsParentObject_ are the two faces of the area; each Show turns one on and the
  // other off.
  Engine::Ref<Engine::SceneObject> itemsParentObject_{this, "itemsParentObject"};
  Engine::Ref<Engine::SceneObject> subSkillsParentObject_{this, "subSkillsParentObject"};
  Engine::TemplateRef questRewardOriginalObject_{this, "questRewardOriginalObject"};
  // Holds the rows made from the template and is emptied whenever the list is shown.
  Engine::Ref<Engine::SceneObject> rewardParent_{this, "rewardParent"};
  /// One cell for each rank, from Common up.
  Engine::TemplateList subSkillItems_{this, "subSkillItems"};
  // Shown in place of a cell when the quest features no sub-skill.
  Engine::Ref<Engine::SceneObject> noSubSkillTextObject_{this, "noSubSkillTextObject"};
  Engine::Ref<Engine::SceneObject> subSkillParent_{this, "subSkillParent"};
};

/// The quest's particulars on its detail page.
class StageDetail final : public Engine::Component {
 public:
  // Keeps the addresses, so the three services must outlive this panel. The code tests them before
  // use and treats a missing one as no pass, no boost or no clock.
  void Construct(App::Time::IGameTime& gameTime, Domain::UsefulPass::UseCase::IUsefulPassService& passes,
                 Domain::User::Model::ExpBoost& expBoost) {
    gameTime_ = &gameTime;
    passes_ = &passes;
    expBoost_ = &expBoost;
  }
  // Needs a quest that is not null. Keeps it for later turns of the reward area and fills every
  // part of the panel again.
  void Show(const Domain::Quest::Model::QuestPtr& quest);
  /// Turns the reward area from the featured sub-skill to the list and back.
  void ChangeReward();

  // These streams carry no quest; QuestDetail adds it before passing them on.
  [[nodiscard]] Stream<> OnTapEnemyDetail() const { return enemyDetailButton_->OnClick(); }
  [[nodiscard]] Stream<> OnTapQuestMissionDetail() const { return clearMissionDetailButton_->OnClick(); }
  [[nodiscard]] Stream<> OnTapSubSkillDetail() const { return subSkillDetailButton_->OnClick(); }
  [[nodiscard]] Stream<> OnTapBestTimeDetail() const { return bestTimeDetailButton_->OnClick(); }

 private:
  void Awake() override;
  // Shows the ordinary counter, the pass counter or neither, by the quest's limit.
  void UpdateQuestCount(const Domain::Quest::Model::Quest& quest);
  void ShowRank(const Domain::Quest::Model::Quest& quest);
  // Reads the aids afresh on each call, so turning the area back to the list picks up a boost that
  // has started since.
  void ShowRewardList();

  Engine::Ref<Engine::Label> questNameText_{this, "questNameText"};
  Engine::Ref<Engine::Label> limitText_{this, "limitText"};
  // Shown only for a quest that has an end date.
  Engine::Ref<Engine::SceneObject> limitBox_{this, "limitBox"};
  Engine::Ref<Engine::Image> rankImage_{this, "rankImage"};
  /// One for each lap rank, from 1 up.
  Engine::Field<std::vector<Engine::SpritePtr>> rankSprites_{this, "rankSprites"};
  Engine::Ref<Engine::Label> bestTimeText_{this, "bestTimeText"};
  Engine::Ref<Engine::Label> recommendTotalPowerText_{this, "recommendTotalPowerText"};
  // Their number caps the notes: texts that find no row are not shown.
  Engine::RefList<QuestInformation> questInformations_{this, "questInformations"};
  Engine::Ref<QuestLevel> questLevel_{this, "questLevel"};
  Engine::Ref<Engine::SceneObject> challengeCountObject_{this, "challengeCountObject"};
  Engine::Ref<Engine::Label> challengeCountText_{this, "challengeCountText"};
  Engine::Ref<Engine::Label> challengeCountMaxText_{this, "challengeCountMaxText"};
  // Takes the place of challengeCountObject_ when the pass adds attempts.
  Engine::Ref<Engine::SceneObject> passChallengeCountObject_{this, "passChallengeCountObject"};
  Engine::Ref<Engine::Label> passChallengeCountText_{this, "passChallengeCountText"};
  Engine::Ref<Engine::Label> passChallengeCountMaxText_{this, "passChallengeCountMaxText"};
  Engine::Ref<Rewards> rewards_{this, "rewards"};
  Engine::RefList<QuestMission> questMissions_{this, "questMissions"};
  Engine::TemplateRef enemyIconObject_{this, "enemyIconObject"};
  Engine::Ref<Engine::SceneObject> enemyIconParent_{this, "enemyIconParent"};
  Engine::Ref<Engine::Button> enemyDetailButton_{this, "enemyDetailButton"};
  Engine::Ref<Engine::Button> clearMissionDetailButton_{this, "clearMissionDetailButton"};
  Engine::Ref<Engine::Button> subSkillDetailButton_{this, "subSkillDetailButton"};
  Engine::Ref<Engine::Button> bestTimeDetailButton_{this, "bestTimeDetailButton"};
  // Shown only when the quest has sub-skill groups; a tap calls ChangeReward.
  Engine::Ref<Engine::Button> switchButton_{this, "switchButton"};
  App::Time::IGameTime* gameTime_ = nullptr;
  Domain::UsefulPass::UseCase::IUsefulPassService* passes_ = nullptr;
  Domain::User::Model::ExpBoost* expBoost_ = nullptr;
  // Null until the first Show; ChangeReward does nothing before then.
  Domain::Quest::Model::QuestPtr quest_;
  // Which face of the reward area is up: true for the featured sub-skill, false for the list.
  bool isViewSubSkillReward_ = false;
};

/// The detail page of one quest.
class QuestDetail final : public Engine::Component,
                          public Presenter::IQuestDetailRenderer,
                          public Presenter::IQuestDetailObservable {
 public:
  // {0} takes the boost's remaining count; the tags around it set the size of the number.
  static constexpr const char* ExpBoostFormat = "EXPブースト発動中\n残り<size=30>{0}</size>クエスト有効";
  /// The colour of the boost's button while a boost runs.
  static constexpr Color ExpBoostColor{1.0F, 0.8F, 0.155F, 1.0F};

  // Has no pass service, unlike StageDetail's Construct, which must be called for itself. The
  // pointers are kept and not owned.
  void Construct(App::Time::IGameTime& gameTime, Domain::User::Model::AutoQuestBattle& autoQuestBattle,
                 Domain::User::Model::ExpBoost& expBoost) {
    gameTime_ = &gameTime;
    autoQuestBattle_ = &autoQuestBattle;
    expBoost_ = &expBoost;
  }

  // Fills the page and shows it. The stage panel is skipped if Prefetch laid it out for this same
  // quest and the time for that has not run out.
  void Show(const Domain::Quest::Model::QuestPtr& quest) override;
  // Brings the page back as it was left, with no refresh and without using up a prepared layout.
  void Show() override { Object().SetActive(true); }
  // Does nothing while the page is active or when the quest is null.
  void Prefetch(const Domain::Quest::Model::QuestPtr& quest) override;
  // Keeps quest_ and all contents, so Show() without a quest can bring them back.
  void Hide() override { Object().SetActive(false); }

  [[nodiscard]] Stream<Domain::Quest::Model::QuestPtr> OnClick() const override { return WithQuest(selectButton_->OnClick()); }
  // Raised only when all missions are completed; otherwise the tap goes to OnCanNotAuto.
  [[nodiscard]] Stream<Domain::Quest::Model::QuestPtr> OnAutoClick() const override { return autoClicked_; }
  // Carries the page's own object, not a quest.
  [[nodiscard]] Stream<Engine::SceneObject*> OnCanNotAuto() const override { return canNotAuto_; }
  [[nodiscard]] Stream<Domain::Quest::Model::QuestPtr> OnSkip() const override { return skipped_; }
  [[nodiscard]] Stream<Engine::SceneObject*> OnCanNotSkip() const override { return canNotSkip_; }
  [[nodiscard]] Stream<Domain::Quest::Model::QuestPtr> OnBack() const override { return WithQuest(backButton_->OnClick()); }
  [[nodiscard]] Stream<> OnBackHome() const override { return homeButton_->OnClick(); }
  [[nodiscard]] Stream<> OnExpBoostClick() const override { return expBoostButton_->OnClick(); }
  // Raised by the cancel button and the finish button alike.
  [[nodiscard]] Stream<Domain::Quest::Model::QuestPtr> OnAutoCancelClick() const override { return autoCancelled_; }
  [[nodiscard]] Stream<Domain::Quest::Model::QuestPtr> OnTapEnemyDetail() const override {
    return WithQuest(stageDetail_->OnTapEnemyDetail());
  }
  [[nodiscard]] Stream<Domain::Quest::Model::QuestPtr> OnTapQuestMissionDetail() const override {
    return WithQuest(stageDetail_->OnTapQuestMissionDetail());
  }
  [[nodiscard]] Stream<Domain::Quest::Model::QuestPtr> OnTapSubSkillDetail() const override {
    return WithQuest(stageDetail_->OnTapSubSkillDetail());
  }
  [[nodiscard]] Stream<Domain::Quest::Model::QuestPtr> OnTapBestTimeDetail() const override {
    return WithQuest(stageDetail_->OnTapBestTimeDetail());
  }
  [[nodiscard]] Stream<Domain::Quest::Model::QuestPtr> OnTapStageDetail() const override {
    return WithQuest(stageDetailButton_->OnClick());
  }

 private:
  // None stands for no button chosen yet, which makes the next UpdateShow set both.
  enum class AutoDrivingBtnType { None, Cancel, Finish };

  void Awake() override;
  // Polled each frame, because the battle's time runs out with the clock and not through an event.
  void LateUpdate() override { UpdateShow(); }
  void UpdateShow();
  // quest_ is read when the tap comes, not when the stream is made, so one subscription follows
  // the page from quest to quest.
  [[nodiscard]] Stream<Domain::Quest::Model::QuestPtr> WithQuest(const Stream<>& taps) const {
    return taps.Select([this] { return quest_; });
  }

  Engine::Ref<StageDetail> stageDetail_{this, "stageDetail"};
  Engine::Ref<Engine::Label> costText_{this, "costText"};
  Engine::Ref<Common::View::ContentImage> mapImage_{this, "mapImage"};
  Engine::Ref<Engine::Button> backButton_{this, "backButton"};
  Engine::Ref<Engine::Button> homeButton_{this, "homeButton"};
  Engine::Ref<Engine::Button> selectButton_{this, "selectButton"};
  Engine::Ref<Engine::Button> autoButton_{this, "autoButton"};
  Engine::Ref<Engine::Button> skipButton_{this, "skipButton"};
  Engine::Ref<Engine::Button> autoCancelbutton_{this, "autoCancelbutton"};
  Engine::Ref<Engine::Button> autoFinishbutton_{this, "autoFinishbutton"};
  Engine::Ref<Engine::Button> expBoostButton_{this, "expBoostButton"};
  Engine::Ref<Engine::Button> stageDetailButton_{this, "stageDetailButton"};
  Engine::Ref<Engine::SceneObject> autoButtonDisableObj_{this, "autoButtonDisableObj"};
  Engine::Ref<Engine::SceneObject> skipBtnDisableObj_{this, "skipBtnDisableObj"};
  Engine::Ref<Engine::SceneObject> autoDrivingAreaObj_{this, "autoDrivingAreaObj"};
  Engine::Ref<Engine::SceneObject> expBoostBaseObj_{this, "expBoostBaseObj"};
  Engine::Ref<Engine::SceneObject> expBoostBtnDisableObj_{this, "expBoostBtnDisableObj"};
  Engine::Ref<Engine::Image> expBoostImage_{this, "expBoostImage"};
  Engine::Ref<Engine::Label> expBoostingText_{this, "expBoostingText"};
  App::Time::IGameTime* gameTime_ = nullptr;
  Domain::User::Model::AutoQuestBattle* autoQuestBattle_ = nullptr;
  Domain::User::Model::ExpBoost* expBoost_ = nullptr;
  // The quest on display. Prefetch leaves it alone, so it can differ from laidOut_.
  Domain::Quest::Model::QuestPtr quest_;
  // True while the auto area shows and needs its buttons kept up to date; UpdateShow clears it
  // when the battle is over.
  bool isUpdateAutoDrivingArea_ = false;
  // The button last put up, compared on each frame to avoid setting the same state again.
  AutoDrivingBtnType beforeAutoDrivingBtnType_ = AutoDrivingBtnType::None;
  // Made on the first Show under the page, then kept and renamed.
  Engine::SceneObject* tutorialObject_ = nullptr;
  /// The quest that the page was laid out with ahead, which a `Show` of it up to that frame finds as it is.
  Domain::Quest::Model::QuestPtr laidOut_;
  // The last frame count at which a prepared layout may still be used, inclusive.
  std::int64_t laidOutUntil_ = 0;
  // Holds the pending prefetch steps; clearing it cancels them, which both Show and a new Prefetch
  // do first.
  Lifetime readying_;
  // Auto and skip get subjects of their own because Awake lets a tap through only on a condition;
  // the plain buttons are mapped straight from their clicks.
  Subject<Domain::Quest::Model::QuestPtr> autoClicked_, skipped_, autoCancelled_;
  Subject<Engine::SceneObject*> canNotAuto_, canNotSkip_;
};

}  // namespace Vorlan::Presentation::Menu::QuestMenu::View
