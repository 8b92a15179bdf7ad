#include <gtest/gtest.h>

#include "Presentation/Home/View/InformationWidgets.h"
#include "Support/UiTest.h"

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
  const auto& firstLinks = Record(first->OnClick);
  const auto& secondLinks = Record(second->OnClick);
  row_->Show(first);
  row_->Show(second);
  Step();
  robot_.Tap("JumpButton");
  EXPECT_TRUE(firstLinks.empty());
  ASSERT_EQ(secondLinks.size(), 1u);
  EXPECT_EQ(secondLinks[0].Link, "Gacha/1");
  EXPECT_EQ(Find<Engine::Label>("JumpText").Text(), "ガチャ");
  EXPECT_EQ(Find<Engine::Label>("Date").Text(), "2030/04/01");
}

TEST_F(NewsRow, AnEntryWithoutAnAppLinkHidesTheJumpAndAnUnknownTagIsBlankOnBlack) {
  row_->Show(Entry(static_cast<InformationTagType>(7), ""));
  Step();
  EXPECT_FALSE(
      Engine::Handle(row_->Object().FindIf([](Engine::SceneObject& o) { return o.Name() == "Jump"; }, Engine::Inactive::Include))
          ->ActiveSelf());
  EXPECT_EQ(Find<Engine::Label>("TagText").Text(), "");
  EXPECT_EQ(Find<Engine::Image>("TagBase").GetColor(), Color::Black());
}

}  // namespace
}  // namespace Vorlan::Presentation::Home::View
