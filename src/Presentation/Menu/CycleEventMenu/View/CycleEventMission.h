/*
 * Declares the three components of the mission page: the frame with tabs and badges, the list, and
 * the row that the list creates for each mission. Frame and list do not know each other; both only
 * draw what they are told and report taps, so the presenter side has to keep tab, toggle and list
 * in step. Within the list, taps travel from a row's subject to the list's subject and from there
 * to the listeners.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Common/View/Indicators.h"
#include "Presentation/Common/View/Tabs.h"
#include "Presentation/Item/View/Reward.h"
#include "Presentation/Menu/CycleEventMenu/Presenter/Interface/CycleEventViews.h"

/// The cycle event's missions.
namespace Vorlan::Presentation::Menu::CycleEventMenu::View {

/// The frame of the event's missions: a tab for the daily and the event missions, the toggle to the received ones and back.
class CycleEventMission final : public Engine::Component,
                                public Presenter::ICycleEventMissionRenderer,
                                public Presenter::ICycleEventMissionObservable {
 public:
  /// Opens on the daily tab, as the list does.
  void Show() override;
  void Hide() override { Object().SetActive(false); }
  // The label names the list that a tap leads to, not the one on screen: with the received
  // missions shown, it offers the unreceived ones.
  void SetReceivedButtonView(bool isReceived) override { receivedButtonText_->SetText(isReceived ? "未受取へ" : "受取済へ"); }
  void SetActiveBadge(bool isActiveEventDaily, bool isActiveEvent) override;

  [[nodiscard]] Stream<int> OnTapTabGroup() const override { return tabGroup_->OnTapped(); }
  [[nodiscard]] Stream<> OnClickReceivedButton() const override { return receivedButton_->OnClick(); }
  [[nodiscard]] Stream<> OnClickBackButton() const override { return backButton_->OnClick(); }

 private:
  // Sets the tab group up on the first tab, the same one that Show selects.
  void Awake() override { tabGroup_->Initialize(0); }

  Engine::Ref<Common::View::TabGroup> tabGroup_{this, "tabGroup"};
  Engine::Ref<Engine::Button> receivedButton_{this, "receivedButton"};
  Engine::Ref<Engine::Label> receivedButtonText_{this, "receivedButtonText"};
  Engine::Ref<Engine::Button> backButton_{this, "backButton"};
  // Ordered like the flags of SetActiveBadge: the daily badge first, then the event badge.
  Engine::RefList<Engine::SceneObject> badges_{this, "badges"};
};

/// One mission: its text, its progress, its rewards, and its detail or receive button.
class CycleEventMissionBanner final : public Engine::Component {
 public:
  // Can be called again on the same row, as it sets the state of both buttons on each path.
  void Initialize(const Domain::Menu::CycleEventMenu::Model::EventMission& mission);
  [[nodiscard]] Stream<Domain::Menu::CycleEventMenu::Model::EventMission> OnDetail() const { return detail_; }
  [[nodiscard]] Stream<Domain::Menu::CycleEventMenu::Model::EventMission> OnReceive() const { return receive_; }

 private:
  void Start() override;

  Engine::Ref<Engine::Label> missionText_{this, "missionText"};
  Engine::Ref<Common::View::Gauge> progressSlider_{this, "progressSlider"};
  Engine::Ref<Engine::Label> progressCountText_{this, "progressCountText"};
  // Fixed slots from the layout; their number limits how many rewards a row can show.
  Engine::RefList<Item::View::Reward> rewards_{this, "rewards"};
  Engine::Ref<Engine::Button> detailButton_{this, "detailButton"};
  Engine::Ref<Engine::Label> detailButtonText_{this, "detailButtonText"};
  Engine::Ref<Engine::Button> receiveButton_{this, "receiveButton"};
  // The row's own copy of its mission, which is what the two subjects below send on a tap.
  Domain::Menu::CycleEventMenu::Model::EventMission data_;
  Subject<Domain::Menu::CycleEventMenu::Model::EventMission> detail_, receive_;
};

// Shows either the received or the unreceived missions of a category, with the time left, the
// achieved count and the button to receive all.
class EventMissionList final : public Engine::Component,
                               public Presenter::ICycleEventMissionListRenderer,
                               public Presenter::ICycleEventMissionListObservable {
 public:
  // A null list and a list with no mission to show both end in the completed text, 0/0 and a
  // disabled button; only a list that holds missions also shows the time left.
  void Show(Domain::Menu::CycleEventMenu::Model::EventMissionCategory missionCategory, DateTime now,
            const std::vector<Domain::Menu::CycleEventMenu::Model::EventMission>* datas, bool isReceived) override;

  [[nodiscard]] Stream<Domain::Menu::CycleEventMenu::Model::EventMission> OnDetailButton() const override { return detail_; }
  [[nodiscard]] Stream<Domain::Menu::CycleEventMenu::Model::EventMission> OnReceiveButton() const override { return receive_; }
  [[nodiscard]] Stream<> OnClickAllReceiveButton() const override { return allReceiveButton_->OnClick(); }

 private:
  // Shows or hides the line that stands in for an empty list, worded by category and by received
  // state.
  void SetActiveCompletedText(bool isActive, bool isReceived, Domain::Menu::CycleEventMenu::Model::EventMissionCategory category);

  Engine::Ref<Engine::Label> completedText_{this, "completedText"};
  Engine::Ref<Engine::Label> missionNumText_{this, "missionNumText"};
  Engine::Ref<Engine::Label> missionDurationText_{this, "missionDurationText"};
  Engine::Ref<Engine::Button> allReceiveButton_{this, "allReceiveButton"};
  Engine::Ref<Engine::SceneObject> rootContent_{this, "rootContent"};
  Engine::TemplateRef row_{this, "row"};
  // Holds the subscriptions to the current rows only. It is cleared on each Show, while the
  // subjects below live as long as the list.
  Lifetime rows_;
  Subject<Domain::Menu::CycleEventMenu::Model::EventMission> detail_, receive_;
};

}  // namespace Vorlan::Presentation::Menu::CycleEventMenu::View
