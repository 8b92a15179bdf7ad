/*
 * Holds four quest modals and the rank mark that two of them use: setting up an auto run, watching
 * and stopping one, reading the lap times of each rank, and spending skip tickets. Each modal gets
 * its quest data through its own typed `OnInitialize`, while longer-lived services come through
 * `Construct` where a modal needs them. What the player decides leaves as streams behind presenter
 * interfaces, fed by private subjects or directly by a button's clicks. Tapping outside any of the
 * four takes the same path as its close button.
 */
#pragma once

#include "App/Sound/ISoundPlayer.h"
#include "App/Time/IGameTime.h"
#include "Domain/Menu/QuestMenu/Model/QuestParameters.h"
#include "Domain/User/Model/QuestAids.h"
#include "Domain/User/Model/UserAttribute.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Presentation/Menu/QuestMenu/Presenter/AutoQuest.h"
#include "Presentation/Menu/QuestMenu/View/Quests.h"
#include "Presentation/Modal/View/ModalBase.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

/// The modals of laps that nobody fights. Their services come from the container that opens them.
namespace Vorlan::Presentation::Menu::QuestMenu::View {

/// The lap rank that a record earns: one mark for each rank, of which the earned one shows.
class LapRank final : public Engine::Component {
 public:
  /// `rank` counts from 1; a rank without a mark shows none.
  void SetRank(int rank);

 private:
  Engine::RefList<Engine::SceneObject> rankSprites_{this, "rankSprites"};
};

/// How many laps an auto run is to take: bounded by the stamina, the EXP boost, the quest's limits, 12 hours and its close.
class ModalAutoQuestSetting final : public Modal::View::ModalView<Domain::Menu::QuestMenu::Model::AutoQuestSettingParameters>,
                                    public Presenter::IAutoQuestSettingObservable {
 public:
  // Separate from the constant of the same name in `ModalQuestSkip`: a change here leaves the skip
  // limit at its own 5.
  static constexpr int SubSkillQuestMaxLapCount = 5;
  // Tells the player that the number of auto battles is limited while the unit EXP boost is
  // active.
  static constexpr const char* WarringExpBoostText = "※ユニットEXPブースト効果発動中のためオートバトル回数制限中";
  /// In seconds: 12 hours.
  static constexpr int MaxLapTime = 43200;

  // The services arrive as references but are held in plain pointers that start at null. The modal
  // owns none of them, so they have to outlive it, and this call has to come before any method
  // that reads them.
  void Construct(Domain::User::Model::UserAttribute& attribute, Domain::User::Model::ExpBoost& expBoost,
                 App::Time::IGameTime& gameTime, App::Sound::ISoundPlayer& soundPlayer);

  // Callers get a read-only stream, while the subject behind it stays private, so only this modal
  // can announce a start.
  [[nodiscard]] Stream<int> OnAutoStart() const override { return autoStart_; }
  [[nodiscard]] Stream<> OnAutoAnimFinish() const override { return autoAnimFinish_; }
  // The one call here that goes from the presenter's side into the modal; the streams around it go
  // the other way.
  void OnAutoAnimStart() override;
  // Hands on the button's click as it is, without a payload, so a subscriber has to know by itself
  // which quest the detail is for.
  [[nodiscard]] Stream<> OnDetailOpen() const override { return detailButton_->OnClick(); }

 private:
  void OnInitialize(Domain::Menu::QuestMenu::Model::AutoQuestSettingParameters& parameters) override;
  // Leaving by a tap outside runs whatever the close button runs, so a change to closing needs to
  // be made only there.
  void OnTouchOutArea() override { OnTouchCloseButton(); }
  void SetMaxLapCount(const Domain::User::Model::ExpBoost& expBoost);
  void UpdateLapCount(int requested);

  // The string is the name under which the reference is bound, and it is independent of the C++
  // name: renaming the member alone changes nothing in the binding, while changing the string
  // does.
  Engine::Ref<Engine::Label> questNameText_{this, "questNameText"};
  Engine::Ref<Engine::Label> limitText_{this, "limitText"};
  Engine::Ref<Engine::Label> rankTimeText_{this, "rankTimeText"};
  Engine::Ref<Engine::Label> lapCountText_{this, "lapCountText"};
  Engine::Ref<Engine::Label> totalLapTimeText_{this, "totalLapTimeText"};
  Engine::Ref<Engine::Label> needStaminaText_{this, "needStaminaText"};
  Engine::Ref<Engine::Label> staminaBeforeText_{this, "staminaBeforeText"};
  Engine::Ref<Engine::Label> staminaAfterText_{this, "staminaAfterText"};
  Engine::Ref<Engine::Label> limitCountText_{this, "limitCountText"};
  Engine::Ref<Engine::Label> limitMaxText_{this, "limitMaxText"};
  Engine::Ref<Engine::Label> warningText_{this, "warningText"};
  Engine::Ref<Engine::Label> remainingTimeText_{this, "remainingTimeText"};
  Engine::Ref<QuestLevel> levelImage_{this, "levelImage"};
  Engine::Ref<LapRank> rankImage_{this, "rankImage"};
  Engine::Ref<Engine::Button> lapCountUpButton_{this, "lapCountUpButton"};
  Engine::Ref<Engine::Button> lapCountDownButton_{this, "lapCountDownButton"};
  Engine::Ref<Engine::Button> lapCountMaxButton_{this, "lapCountMaxButton"};
  Engine::Ref<Engine::Button> lapCountMinButton_{this, "lapCountMinButton"};
  Engine::Ref<Engine::Button> lapDecideButton_{this, "lapDecideButton"};
  Engine::Ref<Engine::Button> detailButton_{this, "detailButton"};
  Engine::Ref<Engine::SceneObject> limitCountArea_{this, "limitCountArea"};
  Engine::Ref<Engine::SceneObject> passObj_{this, "passObj"};
  Engine::Ref<Engine::SceneObject> startAnimAreaObj_{this, "startAnimAreaObj"};
  Engine::RefList<Engine::SceneObject> animDisableObjs_{this, "animDisableObjs"};
  Engine::Ref<Engine::SceneObject> window_{this, "window"};
  Engine::Ref<ZqLibrary::Utilities::AnimatorHelper> startAnimatorHelper_{this, "startAnimatorHelper"};

  // Null until `Construct` has run, as are the three pointers below.
  Domain::User::Model::UserAttribute* attribute_ = nullptr;
  Domain::User::Model::ExpBoost* expBoost_ = nullptr;
  App::Time::IGameTime* gameTime_ = nullptr;
  App::Sound::ISoundPlayer* soundPlayer_ = nullptr;
  // Kept as a member because the parameters reach the modal only as an argument of `OnInitialize`,
  // while the buttons act later.
  Domain::Quest::Model::QuestPtr quest_;
  // Starts at the lower end of the default range of 0 to 99, so a count of zero is a state that
  // the modal can be in.
  int count_ = 0;
  int needCost_ = 0;
  /// Seconds of one lap.
  int autoTime_ = 0;
  int minCount_ = 0;
  // A starting value that other bounds can undercut. By `MaxLapTime` alone, laps of 600 seconds
  // fit 43200 / 600 = 72 times, while laps of up to 436 seconds still fit 99 times (99 * 436 =
  // 43164).
  int maxCount_ = 99;
  // A plain number, not a view of `attribute_`: it does not follow later changes of the user's
  // stamina unless it is read again.
  int userStamina_ = 0;
  Subject<int> autoStart_;
  Subject<> autoAnimFinish_;
};

/// A running auto run, counting down each frame, with the button that stops it and the stamina that would come back.
class ModalAutoQuestCancel final : public Modal::View::ModalView<Domain::Menu::QuestMenu::Model::AutoQuestCancelParameters>,
                                   public Presenter::IAutoQuestCancelObservable {
 public:
  static constexpr int MaxStamina = 9999;

  // `run` is held by pointer and not copied, so each frame's reading finds the run in its current
  // state. It has to outlive the modal.
  void Construct(Domain::User::Model::AutoQuestBattle& run, Domain::User::Model::UserAttribute& attribute,
                 App::Time::IGameTime& gameTime);

  // Fires when the closing animation starts, not when it is over: a subscriber must expect the
  // modal to be on screen still.
  [[nodiscard]] Stream<> OnClose() const override { return OnCloseAnimationStart(); }
  // Reports only the press of the button; ending the run is up to the subscriber.
  [[nodiscard]] Stream<> OnCancelStart() const override { return button_->OnClick(); }

 private:
  void OnInitialize(Domain::Menu::QuestMenu::Model::AutoQuestCancelParameters& parameters) override;
  void OnTouchOutArea() override { OnTouchCloseButton(); }
  // Driven by the frame loop and not by `OnInitialize`, so it cannot take for granted that the
  // quest and the numbers below are filled in.
  void LateUpdate() override;
  void Refresh();

  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Ref<Engine::Label> lapInfoText_{this, "lapInfoText"};
  Engine::Ref<Engine::Label> nextLapInfoText_{this, "nextLapInfoText"};
  Engine::Ref<Engine::Label> completeLapText_{this, "completeLapText"};
  Engine::Ref<Engine::Label> completeTimeText_{this, "completeTimeText"};
  Engine::Ref<Engine::Label> returnStaminaText_{this, "returnStaminaText"};
  Engine::Ref<Engine::Label> staminaBeforeText_{this, "staminaBeforeText"};
  Engine::Ref<Engine::Label> staminaAfterText_{this, "staminaAfterText"};

  Domain::User::Model::AutoQuestBattle* run_ = nullptr;
  Domain::User::Model::UserAttribute* attribute_ = nullptr;
  App::Time::IGameTime* gameTime_ = nullptr;
  Domain::Quest::Model::QuestPtr quest_;
  int userStamina_ = 0;
  // Tells a modal that has its parameters from one that has not, in which `quest_` is still null.
  bool isInitialized_ = false;
};

/// The lap ranks of a quest: the player's best time and rank, and how long a lap of each rank takes.
class ModalAutoQuestTimeDetail final
    : public Modal::View::ModalView<Domain::Menu::QuestMenu::Model::AutoQuestTimeDetailParameters> {
 private:
  // The modal's one source of data: it has no `Construct` and keeps neither a service nor a model,
  // so a change of the quest's times reaches it only by another call of this.
  void OnInitialize(Domain::Menu::QuestMenu::Model::AutoQuestTimeDetailParameters& parameters) override;
  void OnTouchOutArea() override { OnTouchCloseButton(); }

  Engine::Ref<LapRank> rankImage_{this, "rankImage"};
  Engine::Ref<Engine::Label> bestTimeText_{this, "bestTimeText"};
  // A list, as there is a time for each rank, whereas the best time above is the player's single
  // one.
  Engine::RefList<Engine::Label> rankAutoTimeTexts_{this, "rankAutoTimeTexts"};
  Engine::RefList<Engine::Label> rankBorderTimeTexts_{this, "rankBorderTimeTexts"};
  Engine::Ref<Engine::SceneObject> passObject_{this, "passObject"};
};

/// How many times to clear a quest with skip tickets: bounded by the tickets, the EXP boost and the quest's limits.
class ModalQuestSkip final : public Modal::View::ModalView<Domain::Menu::QuestMenu::Model::QuestSkipParameters>,
                             public Presenter::IQuestSkipObservable {
 public:
  static constexpr int SubSkillQuestMaxLapCount = 5;
  // The counterpart of the auto run's warning, worded for skips: their number is limited while the
  // unit EXP boost is active.
  static constexpr const char* WarringExpBoostText = "※ユニットEXPブースト効果発動中のためスキップ回数制限中";
  // Goes together with `SkipTicketSprite`: this is the path of the atlas, that is the name of the
  // picture inside it, so the two have to be changed as a pair.
  static constexpr const char* SkipTicketAtlas = "Sprites/06_item/02_Item/skip_ticket";
  static constexpr const char* SkipTicketSprite = "skip_ticket";

  // Takes the tickets where the auto run's setting takes the `UserAttribute`, since stamina does
  // not bound a skip. The same rule of lifetime holds: the pointers below own nothing.
  void Construct(Domain::User::Model::QuestSkipTicket& tickets, Domain::User::Model::ExpBoost& expBoost,
                 App::Time::IGameTime& gameTime);

  [[nodiscard]] Stream<int> OnSkipStart() const override { return skipStart_; }

 private:
  void OnInitialize(Domain::Menu::QuestMenu::Model::QuestSkipParameters& parameters) override;
  void OnTouchOutArea() override { OnTouchCloseButton(); }
  // Takes the quest as an argument because this modal, unlike the auto run's setting, has no
  // member that keeps it.
  void SetMaxLapCount(const Domain::Quest::Model::Quest& quest);
  void UpdateSkipCount(int requested);

  Engine::Ref<Engine::Label> questNameText_{this, "questNameText"};
  Engine::Ref<Engine::Label> limitText_{this, "limitText"};
  Engine::Ref<QuestLevel> questLevel_{this, "questLevel"};
  Engine::Ref<Engine::Label> skipCountText_{this, "skipCountText"};
  Engine::Ref<Engine::Button> skipCountUpButton_{this, "skipCountUpButton"};
  Engine::Ref<Engine::Button> skipCountDownButton_{this, "skipCountDownButton"};
  Engine::Ref<Engine::Button> skipCountMaxButton_{this, "skipCountMaxButton"};
  Engine::Ref<Engine::Button> skipCountMinButton_{this, "skipCountMinButton"};
  Engine::Ref<Engine::Button> skipDecideButton_{this, "skipDecideButton"};
  Engine::Ref<Common::View::ContentImage> ticketIcon_{this, "ticketIcon"};
  Engine::Ref<Engine::Label> ticketCountBeforeText_{this, "ticketCountBeforeText"};
  Engine::Ref<Engine::Label> ticketCountAfterText_{this, "ticketCountAfterText"};
  Engine::Ref<Engine::Label> questLimitCountText_{this, "questLimitCountText"};
  Engine::Ref<Engine::SceneObject> questLimitCountParent_{this, "questLimitCountParent"};
  Engine::Ref<Engine::Label> warningText_{this, "warningText"};

  Domain::User::Model::QuestSkipTicket* tickets_ = nullptr;
  Domain::User::Model::ExpBoost* expBoost_ = nullptr;
  App::Time::IGameTime* gameTime_ = nullptr;
  // Starts at `minCount_`, within a default range of 0 to 99 that stands until the bounds are
  // worked out.
  int count_ = 0;
  int minCount_ = 0;
  int maxCount_ = 99;
  // A number taken from the tickets, which does not change by itself when `tickets_` does.
  int userTicketCount_ = 0;
  Subject<int> skipStart_;
};

}  // namespace Vorlan::Presentation::Menu::QuestMenu::View
