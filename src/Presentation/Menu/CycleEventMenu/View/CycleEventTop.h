/*
 * Draws the cycle event's page and turns its taps into streams, each page part being one component
 * that implements both a renderer and an observable interface. Presenters push dates, quests and
 * squares in through the first and subscribe to the second. A quest goes from EventQuestList::Show
 * into an EventQuestBanner, and a choice leaves as a QuestPtr rather than as a bare click. The
 * list and its banners share one preferences store that they do not own, so Construct has to come
 * before any use of it. Bingo keeps its sheet in BingoSquare objects and reports the steps of its
 * show through subjects of its own.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Presentation/Common/View/Indicators.h"
#include "Presentation/Common/View/Tabs.h"
#include "Presentation/Item/View/Reward.h"
#include "Presentation/Menu/CycleEventMenu/Presenter/Interface/CycleEventViews.h"
#include "Presentation/Menu/QuestMenu/View/Quests.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

/// The cycle event's page on the quest menu: its logo and periods, its quests and its bingo sheet. Each view stays in the scene
/// and is shown and hidden.
namespace Vorlan::Presentation::Menu::CycleEventMenu::View {

// The click streams are the buttons' own, so this class keeps no event state. What it does keep is
// on screen: labels, banner image and badge hold what they were last given.
class CycleEventTop final : public Engine::Component,
                            public Presenter::ICycleEventTopRenderer,
                            public Presenter::ICycleEventTopObseavable {
 public:
  static constexpr const char* ImageFolder = "Sprites/02_UI/018_Event";

  // Two end dates come in because the quests and the event have a duration label each. The mission
  // badge's first state comes along, so that one call fills the page.
  void Show(DateTime questEndDate, DateTime eventEndDate, const std::string& bannerImageName, bool isActiveMissionBadge) override;
  // Switches off the scene object and leaves its contents alone. Labels and image keep their last
  // values until the next Show.
  void Hide() override { Object().SetActive(false); }
  // Lets the badge change while the page is up, without passing the dates and the image through
  // Show again. The caller gives only on or off; the second argument is fixed at 0.
  void SetActiveEventMissionBadge(bool isActive) override { badge_->Initialize(isActive, 0); }
  // Hands out the page's own scene object, not a copy, so a change made through the reference
  // changes the page.
  Engine::SceneObject& GetTransform() override { return Object(); }

  [[nodiscard]] Stream<> OnClickHomeButton() const override { return homeButton_->OnClick(); }
  [[nodiscard]] Stream<> OnClickBackButton() const override { return backButton_->OnClick(); }
  [[nodiscard]] Stream<> OnClickEventInfoButton() const override { return eventInfoButton_->OnClick(); }
  [[nodiscard]] Stream<> OnClickEventMissionButton() const override { return eventMissionButton_->OnClick(); }

 private:
  Engine::Ref<Engine::Button> homeButton_{this, "homeButton"};
  Engine::Ref<Engine::Button> backButton_{this, "backButton"};
  Engine::Ref<Engine::Button> eventInfoButton_{this, "eventInfoButton"};
  Engine::Ref<Engine::Button> eventMissionButton_{this, "eventMissionButton"};
  Engine::Ref<Common::View::NotificationBadge> badge_{this, "badge"};
  Engine::Ref<Engine::Label> questDurationText_{this, "questDurationText"};
  Engine::Ref<Engine::Label> eventDurationText_{this, "eventDurationText"};
  Engine::Ref<Common::View::ContentImage> bannerImage_{this, "bannerImage"};
};

/// One event quest: its picture, level, power and cost, its marks and its three quest missions.
class EventQuestBanner final : public Engine::Component {
 public:
  static constexpr const char* AnimationUnlockName = "MarathonQuestUnlock_Animation";
  // The slots are filled in the order that PreferencesKey names: a kind called Event, chapter 12
  // and quest 3 give QuestUnlockAnimation_Event_12_3. Changing this text would cut off the marks
  // already stored under the old keys, and unlocks already shown would count as new.
  static constexpr const char* PreferencesKeyFormat = "QuestUnlockAnimation_{0}_{1}_{2}";

  /// The store of the unlocks already shown, which the quest list shares; the list that makes it hands it over.
  void Construct(Engine::Preferences& store) { store_ = &store; }
  // The mission data is a pointer, so a quest for which the user has no record can be told from
  // one with an empty record. The end flag is one value for the whole list, as
  // EventQuestList::Show receives it.
  void SetBannerInfo(const Domain::Quest::Model::QuestPtr& info,
                     const Domain::Menu::CycleEventMenu::Model::UserQuestMissionData* missionData, bool isEndQuest);
  // Kept apart from SetBannerInfo, so that a banner can be filled first and its unlock played
  // later. EventQuestList::Banners gives access to the banners for this.
  void PlayUnlockAnimation();
  // Holds no quest until SetBannerInfo has run.
  [[nodiscard]] const Domain::Quest::Model::QuestPtr& Info() const { return info_; }
  // Carries the quest itself, so a listener need not know which banner was tapped.
  [[nodiscard]] Stream<Domain::Quest::Model::QuestPtr> OnSelectQuest() const { return selected_; }
  /// The quest kind's name, its chapter and the quest: the key that the quest list shares.
  [[nodiscard]] std::string PreferencesKey() const;

 private:
  void Start() override;

  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Ref<Common::View::ContentImage> questImage_{this, "questImage"};
  Engine::Ref<Engine::Label> stageName_{this, "stageName"};
  Engine::RefList<Engine::SceneObject> conditions_{this, "conditions"};
  Engine::Ref<QuestMenu::View::QuestLevel> difficulty_{this, "difficulty"};
  Engine::Ref<Engine::Label> recommendationPowerText_{this, "recommendationPowerText"};
  Engine::Ref<Engine::Label> costText_{this, "costText"};
  // Auto and skip have two objects each, a base and an icon, so the place of a mark and the mark
  // itself can be switched separately.
  Engine::Ref<Engine::SceneObject> autoBaseIconObject_{this, "autoBaseIconObject"};
  Engine::Ref<Engine::SceneObject> autoIconObject_{this, "autoIconObject"};
  Engine::Ref<Engine::SceneObject> skipBaseIconObject_{this, "skipBaseIconObject"};
  Engine::Ref<Engine::SceneObject> skipIconObject_{this, "skipIconObject"};
  Engine::Ref<Engine::SceneObject> lockedObject_{this, "lockedObject"};
  Engine::Ref<Engine::SceneObject> finishedObject_{this, "finishedObject"};
  Engine::Ref<Engine::SceneObject> newIconObject_{this, "newIconObject"};
  Engine::Ref<ZqLibrary::Utilities::AnimatorHelper> unlockAnimatorHelper_{this, "unlockAnimatorHelper"};
  // Borrowed and null until Construct, so nothing may read or write unlock marks before that call.
  Engine::Preferences* store_ = nullptr;
  Domain::Quest::Model::QuestPtr info_;
  Subject<Domain::Quest::Model::QuestPtr> selected_;
};

// The stream of choices belongs to the list and not to a banner, so a presenter subscribes once,
// however often the banners are replaced.
class EventQuestList final : public Engine::Component,
                             public Presenter::IEventQuestListRenderer,
                             public Presenter::IEventQuestListObservable {
 public:
  // Keeps only the address: the store must outlive the list and the banners that receive it.
  void Construct(Engine::Preferences& store) { store_ = &store; }
  // Quests and mission records arrive as two separate lists, which need not be equally long.
  void Show(const std::vector<Domain::Quest::Model::QuestPtr>& infos,
            const std::vector<Domain::Menu::CycleEventMenu::Model::UserQuestMissionData>& userQuestMissionDatas,
            bool isEndQuest) override;
  [[nodiscard]] Stream<Domain::Quest::Model::QuestPtr> OnSelectQuest() const override { return selected_; }
  // The pointers do not own the banners. Ask again after each Show instead of keeping them.
  [[nodiscard]] std::vector<EventQuestBanner*> Banners() const;

 private:
  Engine::TemplateRef banner_{this, "banner"};
  Engine::Ref<Engine::SceneObject> bannerParent_{this, "bannerParent"};
  Engine::Preferences* store_ = nullptr;
  // Separate from the component's own lifetime, so that whatever is tied to one set of banners can
  // end without ending the list's other subscriptions.
  Lifetime banners_;
  Subject<Domain::Quest::Model::QuestPtr> selected_;
};

/// A square of the sheet, or its centre.
class BingoSquare final : public Engine::Component {
 public:
  // Reads 0 until SetSquareId has run.
  [[nodiscard]] int SquareId() const { return squareId_; }
  [[nodiscard]] bool IsHit() const { return isHit_; }
  void SetSquareId(int squareId) { squareId_ = squareId; }
  void SetReward(const Domain::Item::Model::Reward& reward) { reward_->Initialize(reward); }
  // Takes the same flag as Bingo::HitSquare, which does this for a group of squares by id.
  void Hit(bool isInitialize);
  void UnHit();

 private:
  Engine::Ref<Item::View::Reward> reward_{this, "reward"};
  Engine::Ref<Engine::SceneObject> hitObject_{this, "hitObject"};
  Engine::Ref<ZqLibrary::Utilities::AnimatorHelper> hitAnimator_{this, "hitAnimator"};
  int squareId_ = 0;
  bool isHit_ = false;
};

/// The eight squares around the completion reward, and the lines drawn over them.
class Bingo final : public Engine::Component, public Presenter::IBingoRenderer, public Presenter::IBingoObservable {
 public:
  void SetSheetId(int sheetNumber) override;
  // The centre's reward comes on its own because the centre is completeSquare_ and not an element
  // of squares_: a loop over squares_ does not reach it.
  void SetSquares(const std::vector<Domain::Item::Model::Reward>& rewards,
                  const Domain::Menu::CycleEventMenu::Model::CompletedReward& completedReward) override;
  int HitSquare(const std::vector<int>& squareIds, bool isInitialize) override;
  void UnHitSquares() override;
  void UpdateCompleted(int hitCount) override;
  void ShowCompleted() override;
  void HideCompleted() override;
  void ShowBingoLine(const std::vector<Domain::Menu::CycleEventMenu::Model::BingoLineData>& newBingoList) override;
  void HideBingoLine() override;

  [[nodiscard]] Stream<> OnInfoButton() const override { return infoButton_->OnClick(); }
  // Unlike the info button's stream, this one and the two below come from subjects of the sheet,
  // so a presenter can wait for one step of the show before it starts the next.
  [[nodiscard]] Stream<> OnShowLine() const override { return shownLine_; }
  [[nodiscard]] Stream<> OnShowComplete() const override { return shownComplete_; }
  [[nodiscard]] Stream<> OnShowGetReward() const override { return shownReward_; }

 private:
  Engine::Ref<Engine::Label> sheetCountText_{this, "sheetCountText"};
  Engine::Ref<Engine::Button> infoButton_{this, "infoButton"};
  Engine::RefList<BingoSquare> squares_{this, "squares"};
  Engine::Ref<BingoSquare> completeSquare_{this, "completeSquare"};
  Engine::Ref<Engine::Label> hitCountText_{this, "hitCountText"};
  Engine::Ref<Engine::SceneObject> completedObject_{this, "completedObject"};
  Engine::Ref<ZqLibrary::Utilities::AnimatorHelper> completedAnimator_{this, "completedAnimator"};
  /// Horizontal, vertical, and the diagonals from square 1 and from square 3.
  Engine::TemplateList lineTemplates_{this, "lineTemplates"};
  Engine::Ref<Engine::SceneObject> rootRewards_{this, "rootRewards"};
  // Handles instead of pointers, so that a line destroyed with its scene object can be noticed
  // instead of being reached through a dangling address.
  std::vector<Engine::Handle<Engine::SceneObject>> lines_;
  Subject<> shownLine_, shownComplete_, shownReward_;
};

}  // namespace Vorlan::Presentation::Menu::CycleEventMenu::View
