/*
 * Draws the event calendar and its detail lists from the parameters that the modals are opened
 * with. ModalEventCalendar measures its root once and hands that width to the date labels and to
 * the bar rows, which both take the label column off it and so share one scale. Each row cuts its
 * event to the seven days from today and turns minutes into canvas units. The detail modal draws
 * no time line: it picks the quest or the gacha row by the type of its parameters and prints the
 * periods as text.
 */
#include "Presentation/Home/View/EventCalendar.h"

#include <algorithm>
#include <cmath>

#include "Core/Format.h"
#include "Domain/Item/Model/SpriteAddress.h"
#include "Engine/Ui/Layout.h"

namespace Vorlan::Presentation::Home::View {

VORLAN_COMPONENT(EventCalendarDateArea);
VORLAN_COMPONENT(EventCalendarEvent);
VORLAN_COMPONENT(EventCalendarEventList);
VORLAN_COMPONENT(ModalEventCalendar);
VORLAN_COMPONENT(EventCalendarDetail);
VORLAN_COMPONENT(EventCalendarDetailEventList);
VORLAN_COMPONENT(ModalEventCalendarDetail);

namespace {

using Entry = Domain::Menu::HomeMenu::Model::EventCalendarEvent;

constexpr const char* EndDateFormat = "yyyy/M/d(ddd) HH:mm";
constexpr std::string_view Weekdays[] = {"日", "月", "火", "水", "木", "金", "土"};

void LoadBanner(Common::View::ContentImage& image, const std::string& bannerName) {
  image.Load(Domain::Item::Model::SpriteAddress::In(EventCalendarDetail::ImagePathFormat, bannerName));
}

/// A date the server left out shows nothing rather than the first day of the calendar.
std::string EndReceivableText(const Entry& event) {
  return event.EndReceivableDate == DateTime::Min() ? "" : "～" + event.EndReceivableDate.ToString(EndDateFormat);
}

}  // namespace

float EventCalendarTimeline::Span(float width, DateTime from, DateTime to) {
  // Cut in double precision: narrowed to float first, a share just short of a whole unit would round up to it.
  const auto share = std::max((to - from).TotalMinutes() / TotalMinutes, 0.0);
  // One day on a width of 1000 is 1440 / 10080 of it, 142.86, cut to 142.
  return static_cast<float>(std::abs(std::trunc(width * share)));
}

void EventCalendarDateArea::SetDate(DateTime start, float rootWidth) {
  yearText_->SetText(Format("{0}", start.Year()));
  const int first = start.Month();
  // The last of the seven days shown, so a week touches two months at most.
  const int second = start.AddDays(6).Month();
  monthTexts_[0].SetText(Format("{0}月", first));
  monthTexts_[1].SetText(Format("{0}月", second));
  const bool twoMonths = second != first;
  firstMonthLineObject_->SetActive(twoMonths);
  monthTexts_[1].Object().SetActive(twoMonths);
  const float width = EventCalendarTimeline::DrawableWidth(rootWidth);
  if (!twoMonths) {
    monthTexts_[0].Object().SetWidth(width);
  } else {
    const auto nextMonth = start.AddDays(6);
    const auto firstOfSecond = DateTime(nextMonth.Year(), nextMonth.Month(), 1);
    // With a start of 28 April 04:00, 1 May is 2.83 days away, cut to 2; the 1 added below counts
    // the part day again, and April gets 3/7 of the width for the 28th, 29th and 30th.
    const auto days = std::trunc((firstOfSecond - start).TotalDays());
    const auto firstWidth = static_cast<float>(width * std::min((days + 1) / 7, 1.0));
    monthTexts_[0].Object().SetWidth(firstWidth);
    monthTexts_[1].Object().SetWidth(width - firstWidth);
  }
  for (std::size_t i = 0; i < dayTexts_.size(); ++i) {
    const auto day = start.AddDays(static_cast<int>(i));
    dayTexts_[i].SetText(Format("{0}（{1}）", day.Day(), Weekdays[static_cast<int>(day.Weekday())]));
  }
}

void EventCalendarEvent::Show(bool isQuest, const Entry& event, DateTime today, float rootWidth) {
  LoadBanner(*bannerImage_, event.BannerName);
  const auto windowEnd = today.AddDays(7);
  // An event that began three days ago and ends in two gets a bar of two days from the left edge.
  // One that lies wholly outside the week gives a negative span, which Span turns into no width.
  const auto start = std::max(event.StartDate, today);
  const auto end = std::min(event.EndDate, windowEnd);
  const auto receivableEnd = std::min(event.EndReceivableDate, windowEnd);
  const float width = EventCalendarTimeline::DrawableWidth(rootWidth);
  const float barWidth = EventCalendarTimeline::Span(width, start, end);
  const bool hasReceivablePeriod = isQuest && event.TargetType == Entry::WithReceivablePeriod;
  barImage_->SetWidth(barWidth);
  // The frame runs from the bar's own start to the end of the reward period, also cut to the week.
  // Gacha events and quests without such a period get a frame as wide as the bar.
  barFrame_->SetWidth(hasReceivablePeriod ? EventCalendarTimeline::Span(width, start, receivableEnd) : barWidth);
  const auto offset = (start - today).TotalMinutes();
  // An event already running keeps the template's position at the left. One that starts in two
  // days on a width of 700 moves to 700 * 2880 / 10080 = 200, and the frame moves along with its
  // bar.
  if (offset > 0) {
    const auto x = static_cast<float>(width * offset / EventCalendarTimeline::TotalMinutes);
    barImage_->SetAnchoredX(x);
    barFrame_->SetAnchoredX(x);
  }
  endReceivableDateText_->SetText(EndReceivableText(event));
}

void EventCalendarEventList::Initialize(const Domain::Menu::HomeMenu::Model::EventCalendarEvents& events, DateTime today,
                                        float rootWidth) {
  // A kind without events hides its whole block, detail button included.
  rootQuest_->SetActive(!events.QuestEvents.empty());
  rootGacha_->SetActive(!events.GachaEvents.empty());
  for (const auto& event : events.QuestEvents)
    questBar_->Instantiate<EventCalendarEvent>(*questContent_).Show(true, event, today, rootWidth);
  for (const auto& event : events.GachaEvents)
    gachaBar_->Instantiate<EventCalendarEvent>(*gachaContent_).Show(false, event, today, rootWidth);
}

void ModalEventCalendar::OnInitialize(Domain::Menu::HomeMenu::Model::ModalEventCalendarParameters& parameters) {
  loginViewToggleButton_->Initialize(parameters.EnableLoginView);
  // The time line is measured from the laid-out window, so lay it out before the first frame does.
  Engine::Layout::Rebuild(Object());
  const float rootWidth = root_->Size().x;
  dateArea_->SetDate(parameters.StartDate, rootWidth);
  eventList_->Initialize(parameters, parameters.Today(), rootWidth);
}

void EventCalendarDetail::Show(const Entry& event) {
  LoadBanner(*bannerImage_, event.BannerName);
  nameText_->SetText(event.Name);
  const auto duration = [](DateTime from, DateTime to) {
    return from.ToString(DateTimeFormat) + " ～ " + to.ToString(DateTimeFormat);
  };
  eventDurationText_->SetText(duration(event.StartDate, event.EndDate));
  receiveDurationText_->SetText(duration(event.StartReceivableDate, event.EndReceivableDate));
  // The text above is set for every event, but its block shows only for those with a reward
  // period.
  rootReceiveDuration_->SetActive(event.TargetType == Entry::WithReceivablePeriod);
  endReceivableDateText_->SetText(EndReceivableText(event));
}

void EventCalendarDetailEventList::Show(const std::vector<Entry>& events, bool isQuest) {
  const auto& row = isQuest ? questDetail_ : gachaDetail_;
  for (const auto& event : events) row->Instantiate<EventCalendarDetail>(*rootContent_).Show(event);
}

void ModalEventCalendarDetail::Initialize(std::shared_ptr<App::Modal::Parameters> parameters) {
  using namespace Domain::Menu::HomeMenu::Model;
  const auto* quest = dynamic_cast<const ModalEventCalendarQuestDetailParameters*>(parameters.get());
  const auto* gacha = dynamic_cast<const ModalEventCalendarGachaDetailParameters*>(parameters.get());
  // Parameters of another type, or none at all, give two null casts; the modal then returns before
  // its base is initialized and lists nothing.
  if (!quest && !gacha) return;
  ModalBase::Initialize(parameters);
  if (quest) eventList_->Show(quest->QuestEvents, true);
  if (gacha) eventList_->Show(gacha->GachaEvents, false);
}

}  // namespace Vorlan::Presentation::Home::View
