/*
 * Checks what the gacha top's presenter asks of its views when it is shown and when a summon or
 * its results report back. A test fills the gacha_ model with lineups, builds the presenter with
 * Make, and then calls Show or fires the subjects of the summon and result button fakes. Views are
 * gmock nice mocks, so a call without an expectation passes quietly, and each expectation must be
 * set before the call that is to meet it. Back keys and seen lineups keep state that is read
 * afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Core/FrameLoop.h"
#include "Engine/Storage/Preferences.h"
#include "Presentation/Menu/GachaMenu/Presenter/GachaPresenters.h"

namespace Vorlan::Presentation::Menu::GachaMenu::Presenter {
namespace {

using ::testing::_;
using ::testing::ElementsAre;
using ::testing::InSequence;
using ::testing::NiceMock;
using ::testing::Return;
namespace Model = Domain::Menu::GachaMenu::Model;
using Model::BannerInfo;

// No test here gives the requests an action, so their completions are not called and a lineup
// comes from gacha_ alone. RequestUserCost returns a default cost.
struct Service : UseCase::IGachaService {
  MOCK_METHOD(void, RequestGachaLineUp,
              (Lifetime&, Domain::Api::Model::Reading, Completion<std::vector<Model::GachaInfo>>, Completion<>), (override));
  MOCK_METHOD(void, RequestGachaRoll, (Lifetime&, const UseCase::RollOrder&, Completion<Model::GachaResultPtr>, Completion<>),
              (override));
  MOCK_METHOD(void, RequestWishList, (Lifetime&, int, Completion<Model::WishList>, Completion<>), (override));
  MOCK_METHOD(void, RequestWishSelect, (Lifetime&, int, std::int64_t, Completion<Domain::Unit::Model::UnitPtr>, Completion<>),
              (override));
  MOCK_METHOD(Model::UserGachaCost, RequestUserCost, (const Model::GachaCost&), (const, override));
  // The extra parentheses keep the comma in the array type from splitting the macro's arguments.
  MOCK_METHOD((std::array<std::string, 2>), GetWebViewURLs, (), (const, override));
  MOCK_METHOD(std::string, GetTradeWebviewURL, (), (const, override));
};

// Initialize and Hide are alternatives: a selected lineup brings the first, and an empty list of
// lineups the second without the first.
struct Background : UseCase::IGachaTopBgRenderable {
  MOCK_METHOD(void, Initialize, (const Model::GachaInfo&), (override));
  MOCK_METHOD(void, Hide, (), (override));
  MOCK_METHOD(void, Prefetch, (const Model::GachaInfo&), (override));
};

struct Top : View::IGachaTopRenderer {
  MOCK_METHOD(void, Show, (), (override));
  MOCK_METHOD(void, Hide, (), (override));
  MOCK_METHOD(void, Prefetch, (), (override));
};

struct Result : View::IGachaResultRenderer {
  MOCK_METHOD(void, Show, (const Model::GachaResultPtr&, bool, bool, std::function<void()>), (override));
  MOCK_METHOD(void, Hide, (), (override));
};

struct Buttons : View::IGachaButtonsRenderer {
  MOCK_METHOD(void, SetButtons, (const std::vector<Model::GachaCost>&, const std::vector<Model::UserGachaCost>&, bool),
              (override));
};

struct Wish : View::IWishListRenderer {
  MOCK_METHOD(void, SetWishUnit, (const Model::WishUnit&), (override));
};

struct PickUpInfo : View::IPickUpInfoRenderer {
  MOCK_METHOD(void, SetName, (const std::string&, int), (override));
  MOCK_METHOD(void, SetMovieInfo, (const std::string&, const std::string&), (override));
  MOCK_METHOD(void, SetActive, (bool), (override));
  MOCK_METHOD(void, SetPickupCount, (int), (override));
};

struct Banners : View::IGachaBannersRenderer {
  MOCK_METHOD(void, SetBanners, (int, const std::vector<BannerInfo>&), (override));
  MOCK_METHOD(void, SetActiveBanner, (const View::IGachaBannerRenderer*), (override));
};

struct ShopButton : View::IShopButtonRenderer {
  MOCK_METHOD(void, SetActive, (bool), (override));
};

struct SeriesImage : Unit::View::ISeriesImageRenderer {
  MOCK_METHOD(void, LoadImage, (const std::string&), (override));
  MOCK_METHOD(void, SetActive, (bool), (override));
};

struct Header : Domain::Home::UseCase::IHeaderRender {
  MOCK_METHOD(void, SetPlayerName, (const std::string&), (override));
  MOCK_METHOD(void, SetPlayerRank, (int, int, int), (override));
  MOCK_METHOD(void, SetStamina, (int), (override));
  MOCK_METHOD(void, SetMaxStamina, (int), (override));
  MOCK_METHOD(void, SetRemainingHealTime, (int), (override));
  MOCK_METHOD(void, SetDiamond, (int), (override));
  MOCK_METHOD(void, SetCoin, (std::uint64_t), (override));
  MOCK_METHOD(void, SetFavoriteUnit, (const std::string&), (override));
  MOCK_METHOD(void, Visible, (bool), (override));
  MOCK_METHOD(void, Prefetch, (), (override));
  MOCK_METHOD(void, VisibleProfile, (bool), (override));
  MOCK_METHOD(void, SetActiveBadgeNotification, (Domain::Home::Model::BadgeNotificationType, bool, int), (override));
};

/// Keeps the registered actions, as the real manager would, so that a test can see which are left.
struct BackKeys : App::BackKey::IBackKeyManager {
  // The lifetime is ignored, so an action leaves the list only when UnRegisterAction is called. An
  // empty list therefore shows that the presenter took its action back itself. Registering the
  // same type twice makes two entries.
  App::BackKey::BackKeyActionPtr RegisterAction(Lifetime&, App::BackKey::BackKeyActionType type,
                                                App::BackKey::BackKeyAction::Callback callback) override {
    auto action = std::make_shared<const App::BackKey::BackKeyAction>(App::BackKey::BackKeyAction{type, std::move(callback)});
    actions.push_back(action);
    return action;
  }
  void UnRegisterAction(App::BackKey::BackKeyActionType type) override {
    // Removes just the first action of the type; a second one of that type stays and would show up
    // in a test. The check against the end is needed because erasing the end iterator is
    // undefined.
    const auto found = std::ranges::find(actions, type, &App::BackKey::BackKeyAction::Type);
    if (found != actions.end()) actions.erase(found);
  }
  // Compares pointers, not contents: another action of the same type stays, and an unknown pointer
  // removes nothing.
  void UnRegisterAction(const App::BackKey::BackKeyActionPtr& action) override { std::erase(actions, action); }
  void ShowToast() override { ++toasts; }

  std::vector<App::BackKey::BackKeyActionPtr> actions;
  int toasts = 0;
};

// A test fires these subjects in place of the real summon. `opened` is what makes the presenter
// hold the back key.
struct Summon : View::IGachaEmissaryObservable {
  [[nodiscard]] Stream<bool> OnClosed() const override { return closed; }
  [[nodiscard]] Stream<> OnOpened() const override { return opened; }
  Subject<bool> closed;
  Subject<> opened;
};

// `shown` stands for the moment when the results can be closed, and `closed` for their closing,
// which frees the back key.
struct ResultButtons : View::IGachaResultButtonsObservable {
  [[nodiscard]] Stream<> OnShow() const override { return shown; }
  [[nodiscard]] Stream<> OnClose() const override { return closed; }
  [[nodiscard]] Stream<Model::GachaCost> OnGacha() const override { return rolled; }
  Subject<> shown;
  Subject<> closed;
  Subject<Model::GachaCost> rolled;
};

// Without expectations it answers with gmock's defaults, which are empty lists, 0 and false, so no
// pass has an effect in these tests.
struct Passes : Domain::UsefulPass::UseCase::IUsefulPassService {
  MOCK_METHOD(std::vector<Domain::UsefulPass::Model::UsefulPassListModel>, GetUsefulPassList, (), (const, override));
  MOCK_METHOD(void, SetUsefulPassList, (std::vector<Domain::UsefulPass::Model::UsefulPassListModel>), (override));
  MOCK_METHOD(std::vector<Domain::UsefulPass::Model::UsefulPassCellModel>, GetUsefulPassCellList, (), (const, override));
  MOCK_METHOD(std::vector<Domain::UsefulPass::Model::PassExpirationModel>, GetExpirationModels, (), (override));
  MOCK_METHOD(int, GetBoostExpMultiple, (), (const, override));
  MOCK_METHOD(bool, HasEffect, (Domain::UsefulPass::Model::UsefulPassEffectType), (const, override));
};

// Makes a lineup whose banner carries the same id. What makes it a pick-up is having a feature at
// all, so a plain lineup keeps the list empty; the exchange points are set apart from that.
Model::GachaInfo Lineup(int id, bool isPickUp, bool isGachaPoint) {
  Model::GachaInfo info{.LineUpId = id, .IsGachaPoint = isGachaPoint, .BannerInfo = {id, "banner", std::nullopt, true}};
  if (isPickUp) info.GachaFeatures.push_back({.UnitId = 1001});
  return info;
}

// Holds the presenter's collaborators, made afresh for each test. The presenter itself is built
// later, by Make, so that a test can first fill the model and set its expectations. No test steps
// loop_, so work that is put off to later frames does not run here.
class GachaTopTest : public ::testing::Test {
 protected:
  // May be called again in one test: emplace destroys the earlier presenter before it builds the
  // next over the same mocks and model. A reference from an earlier call is then no longer valid.
  GachaTop& Make() {
    top_.emplace(service_, gacha_, background_, topView_, result_, buttons_, wish_, pickUpInfo_, banners_, shopButton_,
                 seriesImage_, header_, backKeys_, summon_, resultButtons_, seen_, passes_, loop_);
    return *top_;
  }

  /// A pick-up's detail is read ahead in later frames.
  FrameLoop loop_;
  NiceMock<Service> service_;
  Model::Gacha gacha_;
  NiceMock<Background> background_;
  NiceMock<Top> topView_;
  NiceMock<Result> result_;
  NiceMock<Buttons> buttons_;
  NiceMock<Wish> wish_;
  NiceMock<PickUpInfo> pickUpInfo_;
  NiceMock<Banners> banners_;
  NiceMock<ShopButton> shopButton_;
  NiceMock<SeriesImage> seriesImage_;
  NiceMock<Header> header_;
  BackKeys backKeys_;
  Summon summon_;
  ResultButtons resultButtons_;
  Engine::Preferences store_;
  // Refers to store_, which must therefore be declared above it.
  Domain::User::Model::UserGachas seen_{store_};
  NiceMock<Passes> passes_;
  // Declared last so that the presenter goes first at the end of a test, while the mocks it was
  // given still live.
  std::optional<GachaTop> top_;
};

/// The lineup on show decides the exchange button, the pick-up panel and logo, the banners' cursor and the background; it is
/// seen from then on, though its banner keeps the badge it was drawn with.
TEST_F(GachaTopTest, ALineupIsLaidOutAndMarkedSeenAfterItsBannersAreDrawn) {
  gacha_.SetGachaInfos({Lineup(7, true, true), Lineup(8, false, false)});
  // The first pass selects index 0, lineup 7 with a feature and exchange points; the second
  // selects index 1, lineup 8 with neither. Every switch must be set in both passes, to false as
  // well as to true, or the second would keep the look of the first.
  for (const bool isPickUp : {true, false}) {
    SCOPED_TRACE(isPickUp ? "a pick-up" : "a plain lineup");
    gacha_.SetGachaInfoIndex(isPickUp ? 0 : 1);
    const int id = isPickUp ? 7 : 8;
    {
      // Binds the expectations made in this block to the order they are written in. The block ends
      // before Show, as the order is fixed when an expectation is made and not when it is met.
      InSequence order;
      EXPECT_CALL(shopButton_, SetActive(isPickUp));
      EXPECT_CALL(pickUpInfo_, SetActive(isPickUp));
      EXPECT_CALL(seriesImage_, SetActive(isPickUp));
      // The action runs inside the call, so it looks at the seen lineups at the very moment of
      // drawing; the check after Show then finds the same id registered. Both lineups have a
      // banner in each pass, and only the cursor moves.
      EXPECT_CALL(banners_, SetBanners(isPickUp ? 0 : 1, ElementsAre(_, _))).WillOnce([this, id] {
        EXPECT_FALSE(seen_.IsRegisteredUserGacha(id)) << "seen only once drawn";
      });
      EXPECT_CALL(background_, Initialize(::testing::Field(&Model::GachaInfo::LineUpId, id)));
    }
    Make().Show();
    EXPECT_TRUE(seen_.IsRegisteredUserGacha(id));
    EXPECT_FALSE(gacha_.SelectGachaInfo()->BannerInfo.IsNew);
    EXPECT_TRUE(gacha_.IsGachaTopUpdatable());
    ::testing::Mock::VerifyAndClearExpectations(&banners_);
  }
}

/// Without any open lineup the top is laid out empty, and nothing indexes the missing lineups.
TEST_F(GachaTopTest, WithoutLineupsTheTopIsEmpty) {
  // The views are told of the empty state outright, with false, empty lists and a cursor of -1,
  // rather than left as they were.
  EXPECT_CALL(shopButton_, SetActive(false));
  EXPECT_CALL(pickUpInfo_, SetActive(false));
  EXPECT_CALL(seriesImage_, SetActive(false));
  EXPECT_CALL(buttons_, SetButtons(::testing::IsEmpty(), ::testing::IsEmpty(), false));
  EXPECT_CALL(banners_, SetBanners(-1, ::testing::IsEmpty()));
  EXPECT_CALL(background_, Hide());
  // Nothing is selected, so there is no lineup to hand to Initialize; the background is hidden
  // instead.
  EXPECT_CALL(background_, Initialize(_)).Times(0);
  Make().Show();
  EXPECT_TRUE(seen_.RegisteredUserGachas().empty());
}

/// From a summon's opening until its results close, the back key only shows a toast; showing the top again frees it too.
TEST_F(GachaTopTest, TheBackKeyIsHeldFromASummonUntilItsResultsClose) {
  gacha_.SetGachaInfos({Lineup(7, false, false)});
  auto& top = Make();
  top.Show();
  summon_.opened.OnNext();
  // Show alone registers nothing, so the one action comes from the summon's opening.
  ASSERT_EQ(backKeys_.actions.size(), 1U);
  EXPECT_EQ(backKeys_.actions.front()->Type, App::BackKey::BackKeyActionType::OtherAction);
  // The fake does not run actions by itself, so this call stands for a press of the back key. The
  // action receives its own pointer, as its callback expects.
  backKeys_.actions.front()->Action(backKeys_.actions.front());
  EXPECT_EQ(backKeys_.toasts, 1);
  resultButtons_.closed.OnNext();
  EXPECT_TRUE(backKeys_.actions.empty());

  // Two openings without a close between them: the list can only end empty if the presenter does
  // not pile up actions or takes back each one.
  summon_.opened.OnNext();
  summon_.opened.OnNext();
  top.Show();
  EXPECT_TRUE(backKeys_.actions.empty());
}

/// Once the results can be closed, what they hid is readied for its coming back.
TEST_F(GachaTopTest, WhatTheResultsHideIsReadiedOnceTheyCanClose) {
  gacha_.SetGachaInfos({Lineup(7, false, false)});
  Make().Show();
  summon_.opened.OnNext();
  // Set after Show and the opening, so that only calls made from here on can meet them. Each must
  // come exactly once, and the background must be given the selected lineup, 7.
  EXPECT_CALL(topView_, Prefetch());
  EXPECT_CALL(header_, Prefetch());
  EXPECT_CALL(background_, Prefetch(::testing::Field(&Model::GachaInfo::LineUpId, 7)));
  resultButtons_.shown.OnNext();
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::GachaMenu::Presenter
