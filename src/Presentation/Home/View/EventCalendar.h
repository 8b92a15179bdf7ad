#pragma once

#include <vector>

#include "Domain/Menu/HomeMenu/Model/HomeParameters.h"
#include "Domain/Menu/HomeMenu/UseCase/LoginOpen.h"
#include "Engine/Scene/Component.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Presentation/Common/View/Controls.h"
#include "Presentation/Modal/View/ModalBase.h"

/// The event calendar: the coming week's quest and gacha events as bars on a seven-day time line, and their detail lists.
namespace Vorlan::Presentation::Home::View {

/// The geometry of the calendar's time line, in canvas units. The left column of banners and labels takes `LabelColumn`.
struct EventCalendarTimeline {
  static constexpr int TotalMinutes = 7 * 24 * 60;
  static constexpr float LabelColumn = 258;

  /// The drawable width of a calendar whose root is `rootWidth` wide.
  [[nodiscard]] static float DrawableWidth(float rootWidth) { return rootWidth - LabelColumn; }
  /// The share of `width` that a span of `from` to `to` takes, cut to whole units; a negative span takes none.
  [[nodiscard]] static float Span(float width, DateTime from, DateTime to);
};

/// The year, the one or two month labels and the seven day labels over the time line.
class EventCalendarDateArea final : public Engine::Component {
 public:
  void SetDate(DateTime start, float rootWidth);

 private:
  Engine::Ref<Engine::Label> yearText_{this, "yearText"};
  Engine::RefList<Engine::Label> monthTexts_{this, "monthTexts"};
  Engine::Ref<Engine::SceneObject> firstMonthLineObject_{this, "firstMonthLineObject"};
  Engine::RefList<Engine::Label> dayTexts_{this, "dayTexts"};
};

/// One bar row: the banner, the event's period within the week and, for events with a reward period, a frame around both.
class EventCalendarEvent final : public Engine::Component {
 public:
  void Show(bool isQuest, const Domain::Menu::HomeMenu::Model::EventCalendarEvent& event, DateTime today, float rootWidth);

 private:
  Engine::Ref<Common::View::ContentImage> bannerImage_{this, "bannerImage"};
  Engine::Ref<Engine::SceneObject> barImage_{this, "barImage"};
  Engine::Ref<Engine::SceneObject> barFrame_{this, "barFrame"};
  Engine::Ref<Engine::Label> endReceivableDateText_{this, "endReceivableDateText"};
};

/// The quest and the gacha bar rows, each block with its detail button.
class EventCalendarEventList final : public Engine::Component {
 public:
  void Initialize(const Domain::Menu::HomeMenu::Model::EventCalendarEvents& events, DateTime today, float rootWidth);
  [[nodiscard]] Stream<> OnClickQuestDetailButton() const { return questDetailButton_->OnClick(); }
  [[nodiscard]] Stream<> OnClickGachaDetailButton() const { return gachaDetailButton_->OnClick(); }

 private:
  Engine::Ref<Engine::SceneObject> rootQuest_{this, "rootQuest"};
  Engine::Ref<Engine::SceneObject> questContent_{this, "questContent"};
  Engine::Ref<Engine::Button> questDetailButton_{this, "questDetailButton"};
  Engine::TemplateRef questBar_{this, "questBar"};
  Engine::Ref<Engine::SceneObject> rootGacha_{this, "rootGacha"};
  Engine::Ref<Engine::SceneObject> gachaContent_{this, "gachaContent"};
  Engine::Ref<Engine::Button> gachaDetailButton_{this, "gachaDetailButton"};
  Engine::TemplateRef gachaBar_{this, "gachaBar"};
};

/// The calendar modal, with its switch that makes it open by itself after the day's login.
class ModalEventCalendar final : public Modal::View::ModalView<Domain::Menu::HomeMenu::Model::ModalEventCalendarParameters>,
                                 public Domain::Menu::HomeMenu::UseCase::IModalEventCalendarObservable {
 public:
  [[nodiscard]] Stream<> OnClickQuestDetailButton() const override { return eventList_->OnClickQuestDetailButton(); }
  [[nodiscard]] Stream<> OnClickGachaDetailButton() const override { return eventList_->OnClickGachaDetailButton(); }
  [[nodiscard]] Stream<bool> OnClickLoginViewToggle() const override { return loginViewToggleButton_->TappedButton(); }

 private:
  void OnInitialize(Domain::Menu::HomeMenu::Model::ModalEventCalendarParameters& parameters) override;
  /// Like the detail modal, it stays as it is without a word.
  void OnWrongParameters() override {}
  void OnTouchOutArea() override { OnTouchCloseButton(); }

  Engine::Ref<Common::View::ToggleButton> loginViewToggleButton_{this, "loginViewToggleButton"};
  Engine::Ref<EventCalendarDateArea> dateArea_{this, "dateArea"};
  Engine::Ref<EventCalendarEventList> eventList_{this, "eventList"};
  /// The rectangle that the time line's width is measured from.
  Engine::Ref<Engine::SceneObject> root_{this, "root"};
};

/// One event of the detail list: its name, its period and, for events with one, the period to take its rewards in.
class EventCalendarDetail final : public Engine::Component {
 public:
  static constexpr const char* DateTimeFormat = "M/d HH:mm";
  static constexpr const char* ImagePathFormat = "Sprites/02_UI/025_EventCalendar";

  void Show(const Domain::Menu::HomeMenu::Model::EventCalendarEvent& event);

 private:
  Engine::Ref<Common::View::ContentImage> bannerImage_{this, "bannerImage"};
  Engine::Ref<Engine::Label> nameText_{this, "nameText"};
  Engine::Ref<Engine::Label> eventDurationText_{this, "eventDurationText"};
  Engine::Ref<Engine::Label> receiveDurationText_{this, "receiveDurationText"};
  Engine::Ref<Engine::SceneObject> rootReceiveDuration_{this, "rootReceiveDuration"};
  Engine::Ref<Engine::Label> endReceivableDateText_{this, "endReceivableDateText"};
};

/// The rows of a detail modal, from the quest or the gacha row template.
class EventCalendarDetailEventList final : public Engine::Component {
 public:
  void Show(const std::vector<Domain::Menu::HomeMenu::Model::EventCalendarEvent>& events, bool isQuest);

 private:
  Engine::Ref<Engine::SceneObject> rootContent_{this, "rootContent"};
  Engine::TemplateRef questDetail_{this, "questDetail"};
  Engine::TemplateRef gachaDetail_{this, "gachaDetail"};
};

/// The detail modal of either kind; it lists the quest events or the gacha events by the parameters it is opened with.
class ModalEventCalendarDetail final : public Modal::View::ModalBase {
 public:
  void Initialize(std::shared_ptr<App::Modal::Parameters> parameters) override;

 private:
  void OnTouchOutArea() override { OnTouchCloseButton(); }

  Engine::Ref<EventCalendarDetailEventList> eventList_{this, "eventList"};
};

}  // namespace Vorlan::Presentation::Home::View
