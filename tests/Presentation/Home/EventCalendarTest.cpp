/*
 * Checks the event calendar modal and its detail rows by reading back text, sizes, positions and
 * active states from the real templates. Open shows a calendar at a chosen moment and steps the
 * stage, and Part then finds the named pieces that the cases compare. The dates are fixed, so the
 * expected week, widths and labels do not depend on the day the tests run.
 */
#include <gtest/gtest.h>

#include "Engine/Ui/Label.h"
#include "Presentation/Home/View/EventCalendar.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Home::View {
namespace {

using Domain::Menu::HomeMenu::Model::EventCalendar;
using Domain::Menu::HomeMenu::Model::EventCalendarEvents;
using Domain::Menu::HomeMenu::Model::ModalEventCalendarParameters;
using Event = Domain::Menu::HomeMenu::Model::EventCalendarEvent;

/// The calendar's root in its template is 1160 wide, which leaves this for the week.
constexpr float Week = 1160 - 258;

// The reward period starts at end, so the same moment for end and receivableEnd makes an event
// without a reward period of its own.
Event Entry(int targetType, DateTime start, DateTime end, DateTime receivableEnd) {
  return {.TargetType = targetType,
          .BannerName = "calendar_event",
          .Name = "祭り",
          .StartDate = start,
          .EndDate = end,
          .StartReceivableDate = end,
          .EndReceivableDate = receivableEnd};
}

/// The calendar's real template, opened at a moment and with events made up here.
class EventCalendarView : public Testing::UiTest {
 protected:
  /// Replaces the calendar that an earlier case opened.
  void Open(DateTime now, EventCalendarEvents events) {
    // The old modal goes first, because FindComponent searches the whole stage and could otherwise
    // return the calendar of the case before.
    if (calendar_) calendar_->Object().DestroyNow();
    Show(R"(<Include src="Prefabs/App/Modal/ModalEventCalendar"/>)");
    calendar_ = Engine::Stage::Current().FindComponent<ModalEventCalendar>();
    calendar_->Initialize(std::make_shared<ModalEventCalendarParameters>(std::move(events), false, now));
    Step(30);
  }

  // Inactive parts are searched too, since several checks ask whether a part is hidden. The name
  // must exist under root, as the result is dereferenced at once.
  static Engine::SceneObject& Part(Engine::SceneObject& root, std::string_view name) {
    return *Engine::Handle(root.FindIf([name](Engine::SceneObject& o) { return o.Name() == name; }, Engine::Inactive::Include));
  }
  Engine::SceneObject& Part(std::string_view name) const { return Part(calendar_->Object(), name); }

  ModalEventCalendar* calendar_ = nullptr;
};

TEST_F(EventCalendarView, TheMonthLabelsShareTheWeekAtTheTurnOfTheMonth) {
  struct Case {
    const char* now;
    bool twoMonths;
    float firstWidth;
    const char* firstDay;
    const char* lastDay;
  };
  // The week starts at the current day, whatever the weekday. From 29 March three days fall in
  // March and four in April, so the first label takes 902 × 3 / 7 = 386.57 and the second the
  // remaining 515.43.
  const Case cases[] = {
      {"2030-04-08 10:00:00", false, Week, "8（月）", "14（日）"},
      {"2030-03-29 10:00:00", true, Week * 3 / 7, "29（金）", "4（木）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    Open(DateTime::Parse(c.now), {});
    EXPECT_EQ(Part("MonthLine").ActiveSelf(), c.twoMonths);
    EXPECT_EQ(Part("SecondMonth").ActiveSelf(), c.twoMonths);
    EXPECT_NEAR(Part("FirstMonth").Size().x, c.firstWidth, 0.5);
    if (c.twoMonths) EXPECT_NEAR(Part("SecondMonth").Size().x, Week - c.firstWidth, 0.5);
    EXPECT_EQ(Part("Day1").Require<Engine::Label>().Text(), c.firstDay);
    EXPECT_EQ(Part("Day7").Require<Engine::Label>().Text(), c.lastDay);
  }
}

TEST_F(EventCalendarView, BarsAreMeasuredWithinTheWeekFromToday) {
  const auto now = DateTime::Parse("2030-04-08 10:00:00");
  // Days count from midnight, not from ten o'clock: an event from today to three days on is three
  // whole days wide.
  const auto today = now.Date();
  // Widths are cut to whole units: three days are 902 × 3 / 7 = 386.57, which gives 386.
  const auto week = [](double days) { return std::trunc(static_cast<float>(Week * days / 7)); };
  struct Case {
    const char* what;
    bool isQuest;
    Event event;
    float bar, frame, x;
  };
  // A span is clipped to the seven days, so one from three days ago to nine days ahead fills all
  // 902. Offsets keep their fraction: noon in two days is 2.5 days, so x is 322.14.
  const Case cases[] = {
      {"began before today, ends after the week", true, Entry(1, today.AddDays(-3), today.AddDays(9), today.AddDays(9)), Week,
       Week, 0},
      {"ended before today", true, Entry(1, today.AddDays(-5), today.AddDays(-1), today.AddDays(-1)), 0, 0, 0},
      {"starts the day after tomorrow at noon", true, Entry(1, today.AddHours(60), today.AddDays(4), today.AddDays(4)), week(1.5),
       week(1.5), Week * 2.5F / 7},
      {"rewards outlast the event", true, Entry(2, today, today.AddDays(3), today.AddDays(5)), week(3), week(5), 0},
      {"a gacha's frame is its bar", false, Entry(2, today, today.AddDays(3), today.AddDays(5)), week(3), week(3), 0},
      // 902 × 168298 s / 7 days is 250.99999, and twice that 501.99998: each is cut below, not rounded up first.
      {"a share just short of a whole unit", true, Entry(2, today, today.AddSeconds(168298), today.AddSeconds(336596)), 250, 501,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EventCalendarEvents events;
    (c.isQuest ? events.QuestEvents : events.GachaEvents).push_back(c.event);
    Open(now, events);
    // An event that is over still has a row, with zero widths, so the lookup holds for that case
    // too.
    auto& row = Part(c.isQuest ? "QuestBar(Clone)" : "GachaBar(Clone)");
    EXPECT_FLOAT_EQ(Part(row, "Bar").Size().x, c.bar);
    EXPECT_FLOAT_EQ(Part(row, "Frame").Size().x, c.frame);
    EXPECT_NEAR(Part(row, "Bar").AnchoredPosition().x, c.x, 0.01);
    EXPECT_NEAR(Part(row, "Frame").AnchoredPosition().x, c.x, 0.01);
    EXPECT_EQ(Part(c.isQuest ? "GachaEvents" : "QuestEvents").ActiveSelf(), false);
  }
}

TEST_F(EventCalendarView, DetailRowsShowTheRewardPeriodOnlyWhereThereIsOne) {
  Show(R"(<Include src="Prefabs/App/Modal/ModalEventCalendarQuestDetail"/>)");
  auto* detail = Engine::Stage::Current().FindComponent<ModalEventCalendarDetail>();
  const auto start = DateTime::Parse("2030-04-05 12:00:00");
  // Only the first entry has a reward period after its end, the two days from 12 to 14 April.
  EventCalendarEvents events{
      .QuestEvents = {Entry(2, start, start.AddDays(7), start.AddDays(9)), Entry(1, start, start.AddDays(7), start.AddDays(7))}};
  detail->Initialize(std::make_shared<Domain::Menu::HomeMenu::Model::ModalEventCalendarQuestDetailParameters>(events));
  Step(10);
  const auto rows = Engine::Stage::Current().FindComponents<EventCalendarDetail>();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Part(rows[0]->Object(), "EventDuration").Require<Engine::Label>().Text(), "4/5 12:00 ～ 4/12 12:00");
  EXPECT_EQ(Part(rows[0]->Object(), "ReceiveDurationText").Require<Engine::Label>().Text(), "4/12 12:00 ～ 4/14 12:00");
  EXPECT_EQ(Part(rows[0]->Object(), "EndReceivableDate").Require<Engine::Label>().Text(), "～2030/4/14(日) 12:00");
  EXPECT_TRUE(Part(rows[0]->Object(), "ReceiveDuration").ActiveSelf());
  EXPECT_FALSE(Part(rows[1]->Object(), "ReceiveDuration").ActiveSelf());
  // A minimum date as the end of the reward period leaves the label empty instead of printing that
  // date.
  rows[1]->Show(Entry(1, start, start.AddDays(7), DateTime::Min()));
  EXPECT_EQ(Part(rows[1]->Object(), "EndReceivableDate").Require<Engine::Label>().Text(), "");
}

// Parameters of another kind leave the calendar as it is, without a message.
TEST_F(EventCalendarView, ParametersOfAnotherKindAreIgnored) {
  Open(DateTime::Parse("2030-04-08 10:00:00"), {});
  // The calendar was opened without events, so taking over this one would show the gacha section.
  calendar_->Initialize(std::make_shared<Domain::Menu::HomeMenu::Model::ModalEventCalendarGachaDetailParameters>(
      EventCalendarEvents{.GachaEvents = {Entry(1, DateTime::Parse("2030-05-20 00:00:00"), DateTime::Parse("2030-05-21 00:00:00"),
                                                DateTime::Parse("2030-05-21 00:00:00"))}}));
  Step(5);
  EXPECT_EQ(Part("Day1").Require<Engine::Label>().Text(), "8（月）");
  EXPECT_FALSE(Part("GachaEvents").ActiveSelf());
}

}  // namespace
}  // namespace Vorlan::Presentation::Home::View
