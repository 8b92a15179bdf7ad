/*
 * Checks the news widgets against small templates written in the tests: one row with its tag and
 * jump button, the banner list and the tab group. Entries are shown in a widget, a button is
 * pressed, and the links or indexes recorded from the click streams are compared. In the templates
 * an @ reference ties a component to the element with that id, while the names serve the lookups
 * and taps of the tests.
 */
#include <gtest/gtest.h>

#include "Presentation/Home/View/InformationWidgets.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Home::View {
namespace {

using Domain::AppLinker::Model::AppLinker;
using Domain::AppLinker::Model::LinkType;
using Domain::Menu::HomeMenu::Model::Information;
using Domain::Menu::HomeMenu::Model::InformationTagType;

/// One news row, shown with entries made up here.
class NewsRow : public Testing::UiTest {
 protected:
  NewsRow() {
    Show(R"(<Column name="Row" component="InformationScrollItem" width="600" newMark="@newMark" comment="@comment" date="@date"
                    informationTag="@tag" transitionButton="@jump" button="@rowButton">
              <Button id="rowButton" name="RowButton" size="200 60"/>
              <Object id="newMark" name="NewMark"/>
              <Label id="comment" name="Comment"/>
              <Label id="date" name="Date"/>
              <Row id="tag" component="InformationTag" tagText="@tagText" baseImage="@tagBase">
                <Image id="tagBase" name="TagBase" size="80 30"/><Label id="tagText" name="TagText"/>
              </Row>
              <Object id="jump" name="Jump" component="InformationTransitionButton" button="@jumpButton" text="@jumpText"
                      image="@jumpImage">
                <Button id="jumpButton" name="JumpButton" size="120 60"/><Image id="jumpImage" name="JumpImage" size="10"/><Label id="jumpText" name="JumpText"/>
              </Object>
            </Column>)");
    row_ = &Find<InformationScrollItem>("Row");
  }

  // The web link is set on each entry, and the app link only for text that is not empty, so an
  // entry made with "" has no in-app destination.
  static std::shared_ptr<Information> Entry(InformationTagType tag, std::string appLink) {
    auto entry = std::make_shared<Information>();
    entry->Tag = tag;
    entry->Comment = "おしらせ";
    entry->RecievedAt = DateTime::Parse("2030-04-01 09:00:00");
    entry->WebLink = {LinkType::Url, "https://example.invalid/news"};
    if (!appLink.empty()) entry->AppLink = {LinkType::InAppLink, std::move(appLink)};
    return entry;
  }

  InformationScrollItem* row_ = nullptr;
};

TEST_F(NewsRow, AReusedRowsJumpButtonFollowsOnlyTheEntryItShowsNow) {
  const auto first = Entry(InformationTagType::Event, "Quest");
  const auto second = Entry(InformationTagType::Gacha, "Gacha/1");
  // Record returns a reference to a list that grows with each click, so it is bound as a reference
  // and set up before anything is tapped.
  const auto& firstLinks = Record(first->OnClick);
  const auto& secondLinks = Record(second->OnClick);
  // Showing the second entry has to drop the row's tie to the first; were it kept, the tap would
  // add a link to both lists.
  row_->Show(first);
  row_->Show(second);
  Step();
  robot_.Tap("JumpButton");
  EXPECT_TRUE(firstLinks.empty());
  ASSERT_EQ(secondLinks.size(), 1u);
  EXPECT_EQ(secondLinks[0].Link, "Gacha/1");
  EXPECT_EQ(Find<Engine::Label>("JumpText").Text(), "ガチャ");
  // The entry's time, 09:00, is left out, and month and day are padded to two digits.
  EXPECT_EQ(Find<Engine::Label>("Date").Text(), "2030/04/01");
}

TEST_F(NewsRow, AnEntryWithoutAnAppLinkHidesTheJumpAndAnUnknownTagIsBlankOnBlack) {
  // The cast makes a tag value that the widget has no text for.
  row_->Show(Entry(static_cast<InformationTagType>(7), ""));
  Step();
  // The jump is looked up with inactive objects included, because it is expected to be hidden.
  EXPECT_FALSE(
      Engine::Handle(row_->Object().FindIf([](Engine::SceneObject& o) { return o.Name() == "Jump"; }, Engine::Inactive::Include))
          ->ActiveSelf());
  EXPECT_EQ(Find<Engine::Label>("TagText").Text(), "");
  EXPECT_EQ(Find<Engine::Image>("TagBase").GetColor(), Color::Black());
}

/// The news entries' other widgets, beside the fixture's row.
class NewsList : public NewsRow {};

/// The banner list holds only the banner entries, in their order, and a banner's tap opens its own entry's page.
TEST_F(NewsList, TheBannerListShowsOnlyBannersAndEachOpensItsOwnPage) {
  Show(R"(<LoopScrollView name="Banners" component="InformationBannerScrollInitializer" scrollRect="@list" id="list"
                          size="600 400" item="@banner">
            <Template id="banner">
              <Object name="BannerRow" component="InformationBannerScrollItem" banner="@picture" button="@tap" size="600 100">
                <Object id="picture" component="InformationBanner" banner="@image" button="@tap" anchor="fill">
                  <Image id="image" anchor="fill"/>
                </Object>
                <Button id="tap" name="BannerButton" anchor="fill"/>
              </Object>
            </Template>
          </LoopScrollView>)");
  auto first = Entry(InformationTagType::Event, "");
  auto plain = Entry(InformationTagType::Important, "");
  auto second = Entry(InformationTagType::Gacha, "");
  first->IsBanner = second->IsBanner = true;
  first->WebLink.Link = "https://example.invalid/first";
  second->WebLink.Link = "https://example.invalid/second";
  const auto& opened = Record(second->OnClick);
  Find<InformationBannerScrollInitializer>("Banners").SetUp({first, plain, nullptr, second});
  Step();
  const auto rows = Find("Banners").GetComponentsInChildren<InformationBannerScrollItem>();
  // Four rows of 100 would fit in the 400 high list, so two rows can only mean that the plain
  // entry and the null one were passed over.
  ASSERT_EQ(rows.size(), 2U);
  // Both rows have a button of this name, so it is looked up under the second row. That row shows
  // the fourth entry given, which proves that skipping does not shift a row to another entry's
  // page.
  rows[1]->Object().FindIf([](Engine::SceneObject& o) { return o.Name() == "BannerButton"; })->Require<Engine::Button>().Click();
  ASSERT_EQ(opened.size(), 1U);
  EXPECT_EQ(opened[0].Link, "https://example.invalid/second");
}

/// A tapped tab takes the active colour and the others the inactive one; going back to the first tab keeps the colours.
TEST_F(NewsList, TheTabsColourTheTappedOneAndReportItsIndex) {
  // Repeat names the panels NewsTab0 to NewsTab2, which are the names tapped and looked up below.
  Show(R"(<Row name="NewsTabs" component="InformationTabGroup" tabGroup="@group">
            <Row id="group" name="Group" component="PlainTabGroup">
              <Repeat count="3"><Panel name="NewsTab$index" component="Button PlainTab" size="100 40"/></Repeat>
            </Row>
          </Row>)");
  auto& tabs = Find<InformationTabGroup>("NewsTabs");
  const auto& clicked = Record(tabs.OnClick());
  robot_.Tap("NewsTab2");
  EXPECT_EQ(clicked, std::vector{2});
  const auto colour = [](int index) { return Find<Engine::Graphic>(fmt::format("NewsTab{}", index)).GetColor(); };
  EXPECT_EQ(colour(2), InformationTabGroup::ActiveColor);
  EXPECT_EQ(colour(0), InformationTabGroup::DeactiveColor);
  EXPECT_EQ(colour(1), InformationTabGroup::DeactiveColor);
  // Initialize selects tab 0 in the inner group without a tap. The colours follow taps, so tab 2
  // stays active in colour while the selected index is 0.
  tabs.Initialize();
  EXPECT_EQ(Find<App::Behaviours::TabGroup>("NewsTabs/Group").NowSelectId(), 0);
  EXPECT_EQ(colour(2), InformationTabGroup::ActiveColor);
}

}  // namespace
}  // namespace Vorlan::Presentation::Home::View
