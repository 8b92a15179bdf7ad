/*
 * Declares the menu's widgets, most of which stand behind a pair of presenter interfaces: a
 * renderer through which the presenter pushes state in, and an observable through which it hears
 * taps. The widgets decide nothing about missions beyond how to show them. The scroll view creates
 * the mission rows and gathers their taps, so the presenter sees one stream for the whole list.
 */
#pragma once

#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Common/View/Indicators.h"
#include "Presentation/Common/View/Tabs.h"
#include "Presentation/Home/Presenter/NormalMission.h"
#include "Presentation/Item/View/ItemIcon.h"
#include "Presentation/Item/View/Reward.h"

/// The normal-mission menu's parts: the kind tabs, the list header, the rows and the two buttons.
namespace Vorlan::Presentation::Home::View {

// The kind tabs with their badges. A tap comes out as a MissionType rather than as the tab's
// index.
class MissionTabGroup final : public Engine::Component,
                              public Presenter::IMissionTabGroupRenderer,
                              public Presenter::IMissionTabGroupObservable {
 public:
  void Initialize() override { tabGroup_->Initialize(0); }
  // Sets every badge at once, so the caller must pass the state of all four kinds and not only the
  // one that changed.
  void SetActiveBadge(bool daily, bool weekly, bool main, bool achievement) override;
  [[nodiscard]] Stream<Domain::Menu::HomeMenu::Model::MissionType> OnClick() const override { return clicked_; }

 private:
  // Hides the badges, so none shows before the first SetActiveBadge, and connects the tabs to
  // clicked_.
  void Awake() override;

  Engine::Ref<Common::View::TabGroup> tabGroup_{this, "tabGroup"};
  Engine::RefList<Engine::SceneObject> badges_{this, "badges"};
  Subject<Domain::Menu::HomeMenu::Model::MissionType> clicked_;
};

/// One mission: its text, its progress, its rewards, and its detail or receive button.
class MissionScrollItem final : public Engine::Component {
 public:
  // Can be called again on the same row: it sets each widget anew and replaces the mission that a
  // tap emits.
  void Initialize(const Domain::Menu::HomeMenu::Model::Mission& mission);
  [[nodiscard]] Stream<Domain::Menu::HomeMenu::Model::Mission> OnSelected() const { return selected_; }

 private:
  void Start() override;

  Engine::Ref<Engine::Label> missionText_{this, "missionText"};
  Engine::Ref<Common::View::Gauge> progressSlider_{this, "progressSlider"};
  Engine::Ref<Engine::Label> progressText_{this, "progressText"};
  Engine::RefList<Item::View::Reward> rewards_{this, "rewards"};
  Engine::Ref<Engine::Button> detailButton_{this, "detailButton"};
  Engine::Ref<Engine::Label> detailButtonText_{this, "detailButtonText"};
  Engine::Ref<Engine::Button> receiveButton_{this, "receiveButton"};
  // A copy of the mission last shown, kept because the buttons emit it later, when they are
  // tapped.
  Domain::Menu::HomeMenu::Model::Mission mission_;
  Subject<Domain::Menu::HomeMenu::Model::Mission> selected_;
};

// The list of missions. Its rows come and go with each SetUp, while the stream from OnClick stays
// the same, so a presenter subscribes once.
class MissionScrollViewInitializer final : public Engine::Component,
                                           public Presenter::IMissionScrollViewRenderer,
                                           public Presenter::IMissionScrollViewObservable {
 public:
  void SetUp(const std::vector<Domain::Menu::HomeMenu::Model::Mission>& missions) override;
  [[nodiscard]] Stream<Domain::Menu::HomeMenu::Model::Mission> OnClick() const override { return clicked_; }

 private:
  Engine::Ref<Engine::SceneObject> content_{this, "content"};
  Engine::TemplateRef row_{this, "row"};
  // Holds the subscriptions to the current rows only. It is separate from the component's own
  // lifetime so that SetUp can end them while the component lives on.
  Lifetime rows_;
  Subject<Domain::Menu::HomeMenu::Model::Mission> clicked_;
};

// The list's header: the count, the time left, and the line shown in place of an empty list. The
// count and period areas appear for daily and weekly missions only.
class MissionInfo final : public Engine::Component, public Presenter::IMissionInfoRenderer {
 public:
  // The current time is passed in, and the time left and its colour are worked out once per call;
  // nothing here makes them count down between calls.
  void SetInfo(DateTime now, const Domain::Menu::HomeMenu::Model::MissionList& missionList) override;

 private:
  Engine::Ref<Engine::SceneObject> countArea_{this, "countArea"};
  Engine::Ref<Engine::Label> countText_{this, "countText"};
  Engine::Ref<Engine::SceneObject> periodArea_{this, "periodArea"};
  Engine::Ref<Engine::Label> periodText_{this, "periodText"};
  Engine::Ref<Engine::Label> nothingText_{this, "nothingText"};
};

class NormalMissionAllRecieveButton final : public Engine::Component,
                                            public Presenter::IINormalMissionAllRecieveButtonRenderer,
                                            public Presenter::INormalMissionAllRecieveButtonObservable {
 public:
  // Shows or hides the whole button, whereas SetEnable leaves it in view and changes only whether
  // it can be pressed.
  void SetActive(bool isActive) override { button_->Object().SetActive(isActive); }
  void SetEnable(bool isEnable) override { button_->SetInteractable(isEnable); }
  [[nodiscard]] Stream<> OnClick() const override { return button_->OnClick(); }

 private:
  Engine::Ref<Engine::Button> button_{this, "button"};
};

// The button that switches the page. It does not know which page is shown: the presenter supplies
// the text and acts on the tap.
class NormalMissionChangePageButton final : public Engine::Component,
                                            public Presenter::INormalMissionChangePageButtonRenderer,
                                            public Presenter::INormalMissionChangePageButtonObservable {
 public:
  // Makes a string of its own from the view, so the caller's buffer need not outlast the call.
  void SetText(std::string_view text) override { text_->SetText(std::string(text)); }
  [[nodiscard]] Stream<> OnClick() const override { return button_->OnClick(); }

 private:
  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Ref<Engine::Label> text_{this, "text"};
};

/// One reward of a list that names what it gives: its icon and "name×amount".
class MissionRewardConfirmScrollItem final : public Engine::Component {
 public:
  void Initialize(const Domain::Item::Model::Reward& reward);

 private:
  Engine::Ref<Item::View::ItemIcon> icon_{this, "icon"};
  Engine::Ref<Engine::Label> text_{this, "text"};
};

/// A list of rewards by name, one row each.
class MissionRewardConfirmScrollViewInitializer final : public Engine::Component {
 public:
  // Replaces the rows of any earlier call. The rows report no taps, so there are no subscriptions
  // to keep.
  void SetUp(const std::vector<Domain::Item::Model::Reward>& rewards);

 private:
  Engine::Ref<Engine::SceneObject> content_{this, "content"};
  Engine::TemplateRef row_{this, "row"};
};

}  // namespace Vorlan::Presentation::Home::View
