/*
 * Opens the bingo reward list modal with made-up sheets and player records and compares its rows,
 * tab by tab, with expected strings. Open shows the prefab, hands over the parameters, steps a
 * frame and gathers the row objects; Rows then turns those that are visible into text. The
 * gathered pointers are kept across tab changes, so the tests see the same rows being refilled or
 * hidden.
 */
#include <gtest/gtest.h>

#include "App/Modal/AbstractModal.h"
#include "Domain/Menu/CycleEventMenu/Model/CycleEventData.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/LayoutGroups.h"
#include "Presentation/Common/View/Tabs.h"
#include "Presentation/Item/View/Reward.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Menu::CycleEventMenu::View {
namespace {

namespace Model = Domain::Menu::CycleEventMenu::Model;
using Domain::Item::Model::Reward;

Model::BingoData Sheet(int sheetId, std::vector<int> rewardsPerLine) {
  Model::BingoData sheet{.SheetId = sheetId};
  for (int line = 1; const int count : rewardsPerLine) {
    sheet.Reward.LineRewards.push_back(
        {.SheetId = sheetId, .LineCount = line++, .Rewards = std::vector<Reward>(static_cast<std::size_t>(count))});
  }
  return sheet;
}

/// The reward list modal of the game's own template.
class BingoRewardList : public Testing::UiTest {
 protected:
  App::Modal::AbstractModal& Open(std::vector<Model::BingoData> sheets, Model::UserEventData user) {
    Show(R"(<Include src="Prefabs/App/Modal/CycleEvent/ModalRewardList" name="List"/>)");
    auto& modal = Find<App::Modal::AbstractModal>("List");
    modal.Initialize(std::make_shared<Model::ModalRewardListParameters>(EventId, std::move(sheets), std::move(user)));
    // The rows are collected after a frame has run on the initialized modal.
    Step();
    Collect(modal.Object(), "LineReward");
    return modal;
  }

  /// What each row on show says: its title, its rewards on show, and whether it is marked as received.
  [[nodiscard]] std::vector<std::string> Rows() const {
    std::vector<std::string> shown;
    for (Engine::SceneObject* row : rows_) {
      // Rows hidden by the current tab stay in rows_ and are skipped here.
      if (!row->ActiveInHierarchy()) continue;
      const auto* title = row->FindIf([](Engine::SceneObject& o) { return o.GetComponent<Engine::Label>() != nullptr; });
      // Inactive icons are fetched as well and then filtered, so the count covers just the rewards
      // on show.
      const auto icons = row->GetComponentsInChildren<Item::View::Reward>(Engine::Inactive::Include);
      const auto rewards = std::ranges::count_if(icons, [](const auto* icon) { return icon->Object().ActiveInHierarchy(); });
      const auto* received =
          row->FindIf([](Engine::SceneObject& o) { return o.Name() == "Received"; }, Engine::Inactive::Include);
      shown.push_back(fmt::format("{} x{}{}", title->Require<Engine::Label>().Text(), rewards,
                                  received->ActiveInHierarchy() ? " received" : ""));
    }
    return shown;
  }

  // Walks the tree depth first, so rows_ follows the order of the children. It only appends, which
  // suits one Open per test.
  void Collect(Engine::SceneObject& root, std::string_view name) {
    if (root.Name() == name) rows_.push_back(&root);
    for (Engine::SceneObject* child : root.Children()) Collect(*child, name);
  }

  static constexpr int EventId = 7;
  std::vector<Engine::SceneObject*> rows_;
};

TEST_F(BingoRewardList, OpensOnTheFirstSheetAndMarksOnlyWhatItsPresentLoopReceived) {
  Model::UserEventData user;
  // Sheet 1 is in its second loop and sheet 2 in its first; a received record counts if its event,
  // sheet and loop all match.
  user.BingoRouletteDatas = {{.EventId = EventId, .SheetId = 1, .LoopCount = 2},
                             {.EventId = EventId, .SheetId = 2, .LoopCount = 1}};
  user.ReceivedBingoRewardDatas = {
      {.EventId = EventId, .SheetId = 1, .LoopCount = 1, .LineCount = 1},  // an earlier loop of the same sheet
      {.EventId = EventId, .SheetId = 1, .LoopCount = 2, .LineCount = 2},
      {.EventId = EventId + 1, .SheetId = 1, .LoopCount = 2, .LineCount = 3},  // another event
      {.EventId = EventId, .SheetId = 2, .LoopCount = 1, .LineCount = 1},
  };
  auto& modal = Open({Sheet(2, {1}), Sheet(1, {1, 2, 3}), Sheet(3, {})}, user);

  EXPECT_EQ(Rows(), (std::vector<std::string>{"1列目達成報酬 x1", "2列目達成報酬 x2 received", "3列目達成報酬 x3"}))
      << "tab 0 is the sheet numbered 1, wherever it stands in the list";

  auto& tabs =
      modal.Object().FindIf([](Engine::SceneObject& o) { return o.Name() == "Tabs"; })->Require<Common::View::TabGroup>();
  ASSERT_EQ(tabs.Tabs().size(), 3U);
  // Sheet 2 has one line, received in its present loop, so two of the three rows must vanish.
  tabs.ForceTabChanged(1);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1列目達成報酬 x1 received"})) << "the rows beyond the sheet's lines go away";

  tabs.ForceTabChanged(2);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1列目達成報酬 x1 received"})) << "a sheet without line rewards changes nothing";
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::CycleEventMenu::View
