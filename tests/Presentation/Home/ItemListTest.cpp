#include <gtest/gtest.h>

#include "Engine/Ui/Label.h"
#include "Presentation/Home/View/ModalItemList.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Home::View {
namespace {

using Domain::Item::Model::Item;
using Domain::Item::Model::ItemType;
using Domain::Item::Model::UserItem;

UserItemPtr Owned(std::string name, int amount, std::optional<DateTime> expiry = std::nullopt) {
  return std::make_shared<UserItem>(std::make_shared<Item>(ItemType::UnitLevelItem, 1, name, name + "の説明", "exp_s"), amount,
                                    expiry);
}

/// The item list's real template, filled with items made up here.
class ItemListView : public Testing::UiTest {
 protected:
  ItemListView() {
    Show(R"(<Include src="Prefabs/App/Modal/ModalItemList"/>)");
    modal_ = Engine::Stage::Current().FindComponent<ModalItemList>();
    modal_->Initialize(std::make_shared<Domain::Menu::HomeMenu::Model::ModalItemListParameters>());
    Step(60);
  }

  Engine::SceneObject& Part(std::string_view name, Engine::SceneObject* root = nullptr) const {
    auto& from = root ? *root : modal_->Object();
    return *Engine::Handle(from.FindIf([name](Engine::SceneObject& o) { return o.Name() == name; }, Engine::Inactive::Include));
  }
  std::string Text(std::string_view name) const { return Part(name).Require<Engine::Label>().Text(); }
  std::vector<bool> Selection() const {
    std::vector<bool> selected;
    for (auto* cell : Engine::Stage::Current().FindComponents<ItemListScrollItem>()) {
      selected.push_back(Part("SelectFrame", &cell->Object()).ActiveSelf());
    }
    return selected;
  }

  ModalItemList* modal_ = nullptr;
};

TEST_F(ItemListView, TheFirstItemIsDescribedAndATapMovesTheSelection) {
  modal_->SetUserItems({Owned("灯のかけら", 40), Owned("灯のしずく", 3, DateTime(2030, 4, 1))});
  Step(10);
  EXPECT_EQ(Text("ItemName"), "灯のかけら");
  EXPECT_EQ(Selection(), (std::vector<bool>{true, false}));
  const auto cells = Engine::Stage::Current().FindComponents<ItemListScrollItem>();
  EXPECT_FALSE(Part("ExpiredMark", &cells[0]->Object()).ActiveSelf());
  EXPECT_TRUE(Part("ExpiredMark", &cells[1]->Object()).ActiveSelf());
  EXPECT_EQ(Part("Amount", &cells[1]->Object()).Require<Engine::Label>().Text(), "×3");

  robot_.TapAt(Engine::ScreenRect(Part("Button", &cells[1]->Object())).Center());
  Step(10);
  EXPECT_EQ(Text("ItemName"), "灯のしずく");
  EXPECT_EQ(Text("ItemDescription"), "灯のしずくの説明");
  EXPECT_EQ(Selection(), (std::vector<bool>{false, true}));
}

TEST_F(ItemListView, AnEmptyTabAndTheSubSkillTabLeaveTheDetailBlank) {
  modal_->SetUserItems({Owned("灯のかけら", 40)});
  Step(10);
  modal_->Show(1);
  Step(10);
  EXPECT_FALSE(Part("ItemList").ActiveSelf());
  EXPECT_TRUE(Part("SubSkillList").ActiveSelf());
  EXPECT_EQ(Text("ItemName"), "");

  modal_->Show(0);
  modal_->SetUserItems({});
  Step(10);
  EXPECT_TRUE(Part("ItemList").ActiveSelf());
  EXPECT_EQ(Text("ItemName"), "");
  EXPECT_FALSE(Part("DetailIcon").ActiveSelf());
  EXPECT_TRUE(Part("ItemsEmpty").ActiveSelf());
}

using ExpiredItemView = Testing::UiTest;

TEST_F(ExpiredItemView, TheNoticeListsEveryName) {
  Show(R"(<Include src="Prefabs/App/Modal/ModalExpiredItem"/>)");
  auto* notice = Engine::Stage::Current().FindComponent<ModalExpiredItem>();
  notice->Initialize(std::make_shared<Domain::Menu::HomeMenu::Model::ModalExpiredItemParameters>());
  notice->Show({"灯のかけら", "夕焼けソーダ"});
  Step(10);
  std::vector<std::string> texts;
  for (auto* row : Engine::Stage::Current().FindComponents<ExpiredItemScrollItem>()) {
    texts.push_back(row->Object().Find("Text")->Require<Engine::Label>().Text());
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"・灯のかけら", "・夕焼けソーダ"}));
}

}  // namespace
}  // namespace Vorlan::Presentation::Home::View
