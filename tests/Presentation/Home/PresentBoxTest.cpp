/*
 * Shows the present box modal from its real template and checks what a player would see on it. The
 * fixture builds the box once with no presents; a test then pushes pages through ShowPage, which
 * hands the box a list, the game's time and the device's time, and reads the parts back by object
 * name. Rows and taps are read from the live stage, so a test has to let some steps pass between
 * showing a page and looking at it.
 */
#include <gtest/gtest.h>

#include "Engine/Ui/Label.h"
#include "Presentation/Home/View/ModalPresentBox.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Home::View {
namespace {

using Domain::Menu::HomeMenu::Model::ModalPresentBoxParameters;
using Domain::Menu::HomeMenu::Model::Present;
using Domain::Menu::HomeMenu::Model::Presents;
using TabType = Domain::Menu::HomeMenu::Model::PresentBoxTabType;

// The game's time in every page shown here. The literal dates in the expectations hang on it: one
// day earlier reads as 2030/03/31.
const DateTime Now = DateTime::Parse("2030-04-01 12:00:00");

// A present without an expiry date, which a row shows as 無期限, and with a comment short enough for
// a one-line row. Tests that need more set the fields on the returned copy.
Present Entry(int id) {
  return {.Id = id,
          .Item = std::make_shared<Domain::Item::Model::Item>(Domain::Item::Model::ItemType::Coin, 1, "コイン", "", "coin"),
          .Amount = 100,
          .Comment = "おくりもの",
          .CreatedAt = Now.AddDays(-1)};
}

/// The box's real template, shown with pages made up here.
class PresentBoxView : public Testing::UiTest {
 protected:
  // The template has to be on the stage before the box can be looked up, and the box is
  // initialized before its first page. The steps afterwards let it settle, so that tests start
  // from a box at rest.
  PresentBoxView() {
    Show(R"(<Include src="Prefabs/App/Modal/ModalPresentBox"/>)");
    box_ = Engine::Stage::Current().FindComponent<ModalPresentBox>();
    box_->Initialize(std::make_shared<ModalPresentBoxParameters>(Presents{}));
    Step(120);
  }

  // Hidden parts are searched too, since many tests ask whether a part is hidden.
  Engine::SceneObject& Part(std::string_view name) const {
    return *Engine::Handle(
        box_->Object().FindIf([name](Engine::SceneObject& object) { return object.Name() == name; }, Engine::Inactive::Include));
  }
  // A part whose own switch is on but whose parent is hidden counts as not visible.
  bool Visible(std::string_view name) const { return Part(name).ActiveInHierarchy(); }
  // Visibility is asked first, so a hidden button counts as not tappable whatever its own
  // interactable state says.
  bool Tappable(std::string_view name) const { return Visible(name) && Part(name).Require<Engine::Button>().Interactable(); }

  // Both clocks read Now unless a test passes another device time. The steps after Show give the
  // rows time to appear and take their layout.
  void ShowPage(TabType tab, int page, int maxPage, std::vector<Present> presents, DateTime deviceNow = Now) {
    box_->Show(tab, Presents{.Page = page, .MaxPage = maxPage, .PresentList = std::move(presents), .TabType = tab}, Now,
               deviceNow, false);
    Step(10);
  }

  // Belongs to the stage, not to the fixture; set once in the constructor.
  ModalPresentBox* box_ = nullptr;
};

TEST_F(PresentBoxView, EmptyPagesAndThePagerFollowTheTabAndThePageCount) {
  struct Case {
    TabType tab;
    int page, maxPage, count;
    bool allReceiveShown, allReceiveTappable, notReceivedEmpty, historyEmpty, pager, previous, next;
  };
  // The two empty rows differ by tab: not received keeps its receive-all button on show but dead,
  // while the history hides it and has an empty message of its own. The last two rows are both
  // ends of three pages: page 1 can only go on, page 3 can only go back.
  const Case cases[] = {
      {TabType::NotReceived, 1, 1, 0, true, false, true, false, false, false, false},
      {TabType::ReceiptHistory, 1, 1, 0, false, false, false, true, false, false, false},
      {TabType::NotReceived, 1, 1, 2, true, true, false, false, false, false, false},
      {TabType::NotReceived, 1, 3, 2, true, true, false, false, true, false, true},
      {TabType::NotReceived, 3, 3, 2, true, true, false, false, true, true, false},
  };
  // One box serves all the cases in turn, so a state left over from the case before would show up
  // as well.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.tab) << " page " << c.page << "/" << c.maxPage << " of " << c.count);
    std::vector<Present> presents;
    for (int i = 1; i <= c.count; ++i) presents.push_back(Entry(i));
    ShowPage(c.tab, c.page, c.maxPage, presents);
    EXPECT_EQ(Visible("AllReceiveButton"), c.allReceiveShown);
    EXPECT_EQ(Tappable("AllReceiveButton"), c.allReceiveTappable);
    EXPECT_EQ(Visible("NotReceivedEmpty"), c.notReceivedEmpty);
    EXPECT_EQ(Visible("ReceiptHistoryEmpty"), c.historyEmpty);
    EXPECT_EQ(Visible("Pager"), c.pager);
    EXPECT_EQ(Tappable("PreviousButton"), c.previous);
    EXPECT_EQ(Tappable("NextButton"), c.next);
  }
}

// The remaining time is counted on the game's clock and the expired state on the device's, which here runs two hours ahead.
TEST_F(PresentBoxView, ARowCountsItsTimeOnTheGameClockAndExpiresByTheDevicesClock) {
  Present open = Entry(1);
  Present received = Entry(2);
  received.IsReceived = true;
  received.ReceivedAt = Now.AddDays(-1);
  // Expires at 13:00. The game's clock says 12:00, so an hour is left, but the device's says
  // 14:00, so the row already counts as expired and offers no button.
  Present expiredOnDevice = Entry(3);
  expiredOnDevice.ExpiresDate = Now.AddHours(1);
  // One second past on the game's clock is enough for the date itself to read as expired instead
  // of giving a remaining time.
  Present expiredOnBoth = Entry(4);
  expiredOnBoth.ExpiresDate = Now.AddSeconds(-1);
  // Expires at 15:00, an hour after the device's time, so it is still open; the text counts three
  // hours from the game's 12:00.
  Present open3Hours = Entry(5);
  open3Hours.ExpiresDate = Now.AddHours(3);
  const auto part = [](PresentBoxScrollItem* row, std::string_view name) -> Engine::SceneObject& {
    return *Engine::Handle(
        row->Object().FindIf([name](Engine::SceneObject& o) { return o.Name() == name; }, Engine::Inactive::Include));
  };
  const auto text = [&](PresentBoxScrollItem* row, std::string_view name) {
    return part(row, name).Require<Engine::Label>().Text();
  };
  struct Expected {
    Present present;
    std::string prefix, date, status;
    bool button;
  };
  const std::vector<std::vector<Expected>> pages = {
      {{open, "受取期限：", "無期限", "", true},
       {received, "受取日：", "2030/03/31", "受取済", false},
       {expiredOnDevice, "期限切れ日：", "あと1時間", "期限切れ", false}},
      {{expiredOnBoth, "期限切れ日：", "期限切れ", "期限切れ", false}, {open3Hours, "受取期限：", "あと3時間", "", true}},
  };
  for (const auto& page : pages) {
    std::vector<Present> presents;
    for (const Expected& e : page) presents.push_back(e.present);
    ShowPage(TabType::NotReceived, 1, 1, presents, Now.AddHours(2));
    const auto rows = Engine::Stage::Current().FindComponents<PresentBoxScrollItem>();
    // Stops here on a mismatch, because the loop below uses one index for both lists. The second
    // page has one row fewer than the first, so a leftover row would be caught.
    ASSERT_EQ(rows.size(), page.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(page[i].present.Id);
      EXPECT_EQ(text(rows[i], "DatePrefix"), page[i].prefix);
      EXPECT_EQ(text(rows[i], "Date"), page[i].date);
      EXPECT_EQ(part(rows[i], "ReceiveButton").ActiveSelf(), page[i].button);
      EXPECT_EQ(part(rows[i], "Status").ActiveSelf(), !page[i].status.empty());
      // The label's text is compared only where a status is expected; otherwise it is enough that
      // the label is switched off.
      if (!page[i].status.empty()) EXPECT_EQ(text(rows[i], "Status"), page[i].status);
    }
  }
}

TEST_F(PresentBoxView, ARowsReceiveButtonNamesThePresentItShowsNow) {
  const auto& taps = Record(box_->OnClickReceive());
  ShowPage(TabType::NotReceived, 1, 1, {Entry(7)});
  // The second page replaces the first before the tap. A row still tied to the earlier present
  // would report 7, and one that kept both handlers would report two taps.
  ShowPage(TabType::NotReceived, 1, 1, {Entry(9)});
  robot_.Tap("ReceiveButton");
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0].Id, 9);
}

TEST_F(PresentBoxView, ARowIsAsHighAsItsCommentNeedsAndTheListPlacesEachByItsOwnHeight) {
  Present longer = Entry(2);
  longer.Comment =
      "メンテナンスのお詫びとして、ご迷惑をおかけしたすべてのプレイヤーの皆様にクリスタルをお届けします。今後ともよろしくお願いい"
      "たし"
      "ます。";
  // The long comment stands between two short ones, so both a one-line and a two-line row have a
  // neighbour below to measure against.
  ShowPage(TabType::NotReceived, 1, 1, {Entry(1), longer, Entry(3)});
  auto& list = *box_->Object().GetComponentInChildren<App::ScrollRect::LoopScrollView>();
  const auto rows = list.Content().Children();
  ASSERT_EQ(rows.size(), 3u);
  const auto bar = [](Engine::SceneObject* row, std::string_view name) {
    return row->FindIf([name](Engine::SceneObject& o) { return o.Name() == name; }, Engine::Inactive::Include)->ActiveSelf();
  };
  const float heights[] = {PresentBoxScrollItem::OneLineHeight, PresentBoxScrollItem::TwoLineHeight,
                           PresentBoxScrollItem::OneLineHeight};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i]->Size().y, heights[i]);
    EXPECT_EQ(bar(rows[i], "ShortCommentBar"), heights[i] == PresentBoxScrollItem::OneLineHeight);
    EXPECT_EQ(bar(rows[i], "LongCommentBar"), heights[i] == PresentBoxScrollItem::TwoLineHeight);
  }
  // Each row starts one gap below the one before, whatever their heights.
  const auto top = [](const Engine::SceneObject* row) { return Engine::ScreenRect(*row).Max().y; };
  EXPECT_EQ(top(rows[0]) - top(rows[1]), PresentBoxScrollItem::OneLineHeight + 10);
  EXPECT_EQ(top(rows[1]) - top(rows[2]), PresentBoxScrollItem::TwoLineHeight + 10);

  // The next page sizes its rows anew.
  ShowPage(TabType::NotReceived, 1, 1, {longer, Entry(4)});
  EXPECT_EQ(list.Content().Children()[0]->Size().y, PresentBoxScrollItem::TwoLineHeight);
  EXPECT_EQ(list.Content().Children()[1]->Size().y, PresentBoxScrollItem::OneLineHeight);
}

}  // namespace
}  // namespace Vorlan::Presentation::Home::View
