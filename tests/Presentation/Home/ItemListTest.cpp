/*
 * Checks the item list modal, its presenter and the notice of expired items. The first cases hand
 * items straight to the modal and read its cells and detail. The presenter case puts fakes for the
 * modal system, the item service and the gadget service around the same modal, to see which items
 * reach which tab. The cases step the stage after a change and before they read.
 */
#include <gtest/gtest.h>

#include "App/Modal/IModalSystem.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Home/Presenter/ItemList.h"
#include "Presentation/Home/View/ModalItemList.h"
#include "Support/Fakes/RecordedModals.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Home::View {
namespace {

using Domain::Item::Model::Item;
using Domain::Item::Model::ItemType;
using Domain::Item::Model::UserItem;

// The description is the name with a fixed ending, so a test can tell whose description is shown.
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

  // The cells share their part names, so a cell's object is passed as root to reach its own;
  // without one the whole modal is searched. The part must exist, hidden or not.
  Engine::SceneObject& Part(std::string_view name, Engine::SceneObject* root = nullptr) const {
    auto& from = root ? *root : modal_->Object();
    return *Engine::Handle(from.FindIf([name](Engine::SceneObject& o) { return o.Name() == name; }, Engine::Inactive::Include));
  }
  std::string Text(std::string_view name) const { return Part(name).Require<Engine::Label>().Text(); }
  // One flag for each cell, in the order in which the stage lists them, which the checks take to
  // be the order of the items.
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
  // Only the second item was given an expiry, so only its cell carries the mark.
  EXPECT_FALSE(Part("ExpiredMark", &cells[0]->Object()).ActiveSelf());
  EXPECT_TRUE(Part("ExpiredMark", &cells[1]->Object()).ActiveSelf());
  EXPECT_EQ(Part("Amount", &cells[1]->Object()).Require<Engine::Label>().Text(), "×3");

  // Tapped by position, since both cells have a button of the same name.
  robot_.TapAt(Engine::ScreenRect(Part("Button", &cells[1]->Object())).Center());
  Step(10);
  EXPECT_EQ(Text("ItemName"), "灯のしずく");
  EXPECT_EQ(Text("ItemDescription"), "灯のしずくの説明");
  EXPECT_EQ(Selection(), (std::vector<bool>{false, true}));
}

TEST_F(ItemListView, AnEmptyTabAndTheSubSkillTabLeaveTheDetailBlank) {
  // An item is shown first, so that the blank name on the next tab proves that the detail was
  // cleared and not just never filled.
  modal_->SetUserItems({Owned("灯のかけら", 40)});
  Step(10);
  modal_->Show(1);
  Step(10);
  EXPECT_FALSE(Part("ItemList").ActiveSelf());
  EXPECT_TRUE(Part("SubSkillList").ActiveSelf());
  EXPECT_EQ(Text("ItemName"), "");

  modal_->Show(0);
  // An empty list keeps the tab's list active but shows the empty notice and hides the detail
  // icon, so nothing of the former item remains.
  modal_->SetUserItems({});
  Step(10);
  EXPECT_TRUE(Part("ItemList").ActiveSelf());
  EXPECT_EQ(Text("ItemName"), "");
  EXPECT_FALSE(Part("DetailIcon").ActiveSelf());
  EXPECT_TRUE(Part("ItemsEmpty").ActiveSelf());
}

/// Opens the item list already on the screen, as the modal system would.
struct ShownModal final : Testing::KeptModals {
  // Makes no new modal: it takes over the one the fixture has shown and gives it the presenter's
  // parameters. Any and Exists answer true to match, as that modal is open from the start.
  App::Modal::AbstractModal* Open(std::shared_ptr<App::Modal::Parameters> parameters) override {
    auto* modal = Engine::Stage::Current().FindComponent<ModalItemList>();
    modal->Initialize(std::move(parameters));
    return modal;
  }
  bool Any() override { return true; }
  bool Exists(const App::Modal::Parameters& /*parameters*/) const override { return true; }
  bool Exists(std::string_view /*name*/) const override { return true; }
};

// The id is 1 for every item made here, so the checks tell the items apart by their amounts.
UserItemPtr Owned(ItemType type, std::string name, int amount) {
  return std::make_shared<UserItem>(std::make_shared<Item>(type, 1, name, "", "exp_s"), amount);
}

// Each group mixes items with some left and items with none, and the other items include a gacha
// ticket, so the rules of both tabs have something to act on.
struct OwnedItems final : Domain::Home::UseCase::IUserItemService {
  UserItems RequestTranslateUserLevelItems() const override {
    return {Owned(ItemType::UnitLevelItem, "経験の灯", 3), Owned(ItemType::UnitClassLevelItem, "階級の灯", 0),
            Owned(ItemType::UnitSkillLevelItem, "技の灯", 1)};
  }
  UserItems RequestTranslateUserOtherItems() const override {
    return {Owned(ItemType::GachaTicket, "召喚券", 5), Owned(ItemType::StaminaRecoveryItem, "夕焼けソーダ", 0),
            Owned(ItemType::StaminaRecoveryItem, "月のソーダ", 2)};
  }
  std::vector<Domain::Item::Model::UserStaminaItem> RequestTranslateUserStaminaItems() const override { return {}; }
  std::vector<Domain::Item::Model::UserEmblem> RequestTranslateUserEmblems() const override { return {}; }
  UserItems RequestTranslateUserSkipTickets() const override {
    return {Owned(ItemType::SkipTicket, "スキップ券", 0), Owned(ItemType::SkipTicket, "急ぎ券", 4)};
  }
};

struct NoGadgets final : Domain::Gadget::UseCase::IGadgetService {
  Domain::Gadget::Model::GadgetPtr RequestGetGadget(int) const override { return nullptr; }
  Domain::Gadget::Model::GadgetList RequestGetGadgets() const override { return {}; }
  Domain::Gadget::Model::GadgetSubSkillPtr RequestGetGadgetSubSkill(int) const override { return nullptr; }
  Domain::Gadget::Model::GadgetSubSkillList RequestGetGadgetSubSkills() const override { return {}; }
  void RequestEquipGadgetSubSkill(Lifetime&, int, int, int, Completion<>, Completion<>) override {}
  bool HasAttachment(int) const override { return false; }
  bool HasAttachmentsWithRarityHigher(int) const override { return false; }
};

// The first tab lists the level items and then the skip tickets that the player has; the last lists the other items but
// gacha tickets, also those of which none are left.
TEST_F(ItemListView, EachItemTabListsItsOwnItems) {
  ShownModal modals;
  OwnedItems items;
  NoGadgets gadgets;
  Presenter::ModalItemList presenter(modals, items, gadgets);
  presenter.Render(std::make_shared<Domain::Menu::HomeMenu::Model::ModalItemListParameters>());
  Step(10);
  const auto listed = [this] {
    std::vector<std::string> amounts;
    for (auto* cell : Engine::Stage::Current().FindComponents<ItemListScrollItem>())
      amounts.push_back(Part("Amount", &cell->Object()).Require<Engine::Label>().Text());
    return amounts;
  };
  // Level items of 3, 0 and 1 leave ×3 and ×1, and skip tickets of 0 and 4 add ×4 after them.
  EXPECT_EQ(listed(), (std::vector<std::string>{"×3", "×1", "×4"}));
  EXPECT_EQ(Text("ItemName"), "経験の灯");
  presenter.Show(2);
  Step(10);
  // The gacha ticket's ×5 is missing, while the soda with none left stays and, being first, is the
  // one described.
  EXPECT_EQ(listed(), (std::vector<std::string>{"×0", "×2"}));
  EXPECT_EQ(Text("ItemName"), "夕焼けソーダ");
}

using ExpiredItemView = Testing::UiTest;

// Uses the plain UI fixture, as ItemListView would put the item list on the stage as well.
TEST_F(ExpiredItemView, TheNoticeListsEveryName) {
  Show(R"(<Include src="Prefabs/App/Modal/ModalExpiredItem"/>)");
  auto* notice = Engine::Stage::Current().FindComponent<ModalExpiredItem>();
  notice->Initialize(std::make_shared<Domain::Menu::HomeMenu::Model::ModalExpiredItemParameters>());
  notice->Show({"灯のかけら", "夕焼けソーダ"});
  Step(10);
  std::vector<std::string> texts;
  // Each row's own label is read, including the dot that comes before the name.
  for (auto* row : Engine::Stage::Current().FindComponents<ExpiredItemScrollItem>()) {
    texts.push_back(row->Object().Find("Text")->Require<Engine::Label>().Text());
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"・灯のかけら", "・夕焼けソーダ"}));
}

}  // namespace
}  // namespace Vorlan::Presentation::Home::View
