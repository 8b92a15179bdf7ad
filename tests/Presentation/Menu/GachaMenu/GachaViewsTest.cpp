#include <gmock/gmock.h>

#include <chrono>

#include "Config/Global.h"
#include "Core/FrameLoop.h"
#include "Engine/Graphics/RasterJobs.h"
#include "Engine/Storage/Preferences.h"
#include "Presentation/InGame/View/SpecialSkill/SpecialSkillDirector.h"
#include "Presentation/Menu/GachaMenu/Presenter/GachaPresenters.h"
#include "Presentation/Menu/GachaMenu/View/GachaConfirms.h"
#include "Presentation/Menu/GachaMenu/View/GachaTopBackground.h"
#include "Presentation/Menu/GachaMenu/View/GachaTopViews.h"
#include "Presentation/Menu/GachaMenu/View/GachaWishList.h"
#include "Support/Fakes/RecordedSounds.h"
#include "Support/Samples/Content.h"
#include "Support/Samples/SampleSettings.h"
#include "Support/Samples/SampleUnits.h"
#include "Support/Screen/NotedSprite.h"
#include "Support/Screen/OwnPictures.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Menu::GachaMenu::View {
namespace {

using Model::CostType;

class GachaViews : public Testing::UiTest {
 protected:
  static std::string TextOf(std::string_view path) { return Find<Engine::Label>(path).Text(); }
  static std::string TextBelow(Engine::SceneObject& root, std::string_view name) {
    auto* found = root.FindIf([name](Engine::SceneObject& object) { return object.Name() == name; });
    return found ? found->Require<Engine::Label>().Text() : "(none)";
  }
};

TEST_F(GachaViews, ARollButtonNamesItsPriceAndDrawsAndOpensOnlyWhenItCanBePaid) {
  struct Case {
    CostType type;
    int amount, outPerRoll, owned, dailyLimit, remaining;
    const char* amountText;
    const char* countText;
    bool isInteractable;
  };
  const Case cases[] = {
      {CostType::Diamond, 1500, 10, 200, 0, 0, "1,500", "10回", true},  // Short diamonds lead to the shop.
      {CostType::PaidDiamond, 2500, 11, 0, 0, 0, "2,500", "10回 + 1回", true},
      {CostType::GachaTicket, 1, 1, 0, 0, 0, "1", "チケット", false},
      {CostType::Advert, 0, 1, 1, 1, 0, "無料", "1回", false},  // The day's roll is used.
      {CostType::Advert, 0, 1, 1, 1, 1, "無料", "1回", true},
      {CostType::Advert, 5, 1, 1, 0, 0, "広告視聴", "1回", false},
  };
  Show(R"(<Include src="Prefabs/Menu/Gacha/GachaButton" name="Roll"/>)");
  for (const auto& c : cases) {
    const Model::GachaCost cost{.CostType = c.type,
                                .Amount = c.amount,
                                .OutPerRoll = c.outPerRoll,
                                .DailyRollCountLimit = c.dailyLimit,
                                .RemainingRollCount = c.remaining};
    Find<GachaButton>("Roll").SetUp(cost, {c.type, 0, c.owned}, false);
    EXPECT_EQ(TextOf("AmountText"), c.amountText) << c.amountText;
    EXPECT_EQ(TextOf("CountText"), c.countText) << c.amountText;
    EXPECT_EQ(Find<Engine::Button>("RollButton").Interactable(), c.isInteractable) << c.amountText;
  }
}

/// A roll that may be made once says so, of all time or of the day; a larger limit shows what is left of it.
TEST_F(GachaViews, ALimitedRollNamesItsLimit) {
  struct Case {
    int rollLimit, dailyLimit, remaining;
    const char* once;
    const char* remainingPrefix;
  };
  const Case cases[] = {
      {1, 0, 1, "1回限定", nullptr}, {0, 1, 0, "1日1回限定", nullptr}, {0, 3, 2, nullptr, "1日残り"},
      {5, 0, 4, nullptr, "残り"},    {0, 0, 0, nullptr, nullptr},
  };
  Show(R"(<Include src="Prefabs/Menu/Gacha/GachaButton" name="Roll"/>)");
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rollLimit << " in all, " << c.dailyLimit << " a day");
    const Model::GachaCost cost{.CostType = CostType::Diamond,
                                .Amount = 150,
                                .OutPerRoll = 1,
                                .RollCountLimit = c.rollLimit,
                                .DailyRollCountLimit = c.dailyLimit,
                                .RemainingRollCount = c.remaining};
    Find<GachaButton>("Roll").SetUp(cost, {CostType::Diamond, 0, 1000}, false);
    auto& once = Below(Find("Roll"), "OnceTime");
    auto& remaining = Below(Find("Roll"), "Remaining");
    EXPECT_EQ(Below(Find("Roll"), "CostInfo").ActiveSelf(), (c.dailyLimit > 0 ? c.dailyLimit : c.rollLimit) > 0);
    Step();
    EXPECT_FLOAT_EQ(Find("RollButton").Size().y, 134 - 4 - 28) << "a button without the info is as tall as one with it";
    EXPECT_EQ(once.ActiveSelf(), c.once != nullptr);
    EXPECT_EQ(remaining.ActiveSelf(), c.remainingPrefix != nullptr);
    if (c.once) EXPECT_EQ(once.Children().front()->Require<Engine::Label>().Text(), c.once);
    if (c.remainingPrefix) {
      EXPECT_EQ(remaining.Children().front()->Require<Engine::Label>().Text(), c.remainingPrefix);
      EXPECT_EQ(TextOf("RemainingCount"), std::to_string(c.remaining));
      EXPECT_EQ(TextOf("LimitCount"), std::to_string(c.dailyLimit > 0 ? c.dailyLimit : c.rollLimit));
    }
  }
}

/// The split of a diamond roll into paid and free diamonds, before and after, as the confirmation shows it.
TEST_F(GachaViews, ADiamondRollTakesFreeDiamondsFirstAndShowsAShortfall) {
  struct Case {
    const char* modal;
    CostType type;
    int free, paid;
    std::array<int, 6> shown;  // Before and after; paid before and after; free before and after.
  };
  const Case cases[] = {
      {"ModalCrystalLuckConfirm", CostType::Diamond, 200, 50, {250, -50, 50, 0, 200, -50}},
      {"ModalCrystalConfirm", CostType::Diamond, 200, 500, {700, 400, 500, 400, 200, 0}},
      {"ModalCrystalLuckConfirm", CostType::PaidDiamond, 1000, 200, {200, -100, 200, -100, 1000, 1000}},
      {"ModalCrystalConfirm", CostType::PaidDiamond, 1000, 500, {1500, 1200, 500, 200, 1000, 1000}},
  };
  Domain::User::Model::Wallet wallet;
  for (int i = 0; i < std::ssize(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.modal);
    wallet.FreeDiamond.SetValue(c.free);
    wallet.PaidDiamond.SetValue(c.paid);
    const std::string name = fmt::format("Confirm{}", i);
    Show(fmt::format(R"(<Include src="Prefabs/App/Modal/Gacha/{}" name="{}"/>)", c.modal, name));
    Model::GachaConfirmation confirmation{.GachaCost = {.CostType = c.type, .Amount = 300}, .UserWallet = &wallet};
    confirmation.UserGachaCost.Amount = c.type == CostType::Diamond ? c.free + c.paid : c.paid;
    std::shared_ptr<App::Modal::ClosableParameters> parameters =
        c.shown[1] < 0 ? std::shared_ptr<App::Modal::ClosableParameters>(
                             std::make_shared<Model::ModalCrystalConfirmLuckParameters>(confirmation))
                       : std::make_shared<Model::ModalCrystalConfirmParameters>(confirmation);
    auto& modal = Find<App::Modal::AbstractModal>(name);
    modal.Initialize(parameters);
    const std::array<std::string, 6> labels = {"AmountBefore", "AmountAfter", "BeforePaid",
                                               "AfterPaid",    "BeforeFree",  "AfterFree"};
    for (std::size_t k = 0; k < labels.size(); ++k)
      EXPECT_EQ(TextBelow(modal.Object(), labels[k]), std::to_string(c.shown[k])) << labels[k];
  }
}

// No sample lineup rolls several at once for tickets, so the game never opens these two.
TEST_F(GachaViews, ATicketRollOfSeveralCountsTheTicketsAndCannotBeRolledWhenTheyFallShort) {
  const struct {
    const char* modal;
    int owned;
    const char* after;
    bool canRoll;
  } cases[] = {{"ModalMultiTicketConfirm", 12, "2", true}, {"ModalMultiTicketLuckConfirm", 4, "-6", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.modal);
    Show(fmt::format(R"(<Include src="Prefabs/App/Modal/Gacha/{0}" name="{0}"/>)", c.modal));
    Model::GachaConfirmation confirmation{.GachaCost = {.CostType = CostType::GachaTicket, .Amount = 10, .OutPerRoll = 10}};
    confirmation.UserGachaCost.Amount = c.owned;
    std::shared_ptr<App::Modal::ClosableParameters> parameters =
        c.canRoll ? std::shared_ptr<App::Modal::ClosableParameters>(
                        std::make_shared<Model::ModalMultiTicketConfirmParameters>(confirmation))
                  : std::make_shared<Model::ModalMultiTicketLuckConfirmParameters>(confirmation);
    auto& modal = Find<App::Modal::AbstractModal>(c.modal);
    modal.Initialize(parameters);
    EXPECT_EQ(TextBelow(modal.Object(), "UseAmount"), "10");
    EXPECT_EQ(TextBelow(modal.Object(), "AmountBefore"), std::to_string(c.owned));
    EXPECT_EQ(TextBelow(modal.Object(), "AmountAfter"), c.after);
    auto* ok = modal.Object().FindIf([](Engine::SceneObject& object) { return object.Name() == "OKButton"; });
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->Require<Engine::Button>().Interactable(), c.canRoll);
  }
}

/// The close button and a tap beside the window close a confirmation and roll nothing; its OK closes it and then rolls.
TEST_F(GachaViews, AConfirmationRollsOnlyFromItsButton) {
  Domain::User::Model::Wallet wallet;
  wallet.FreeDiamond.SetValue(1000);
  const char* closers[] = {"CloseButton", "beside the window", "OKButton"};
  for (int i = 0; i < std::ssize(closers); ++i) {
    SCOPED_TRACE(closers[i]);
    const std::string name = fmt::format("Confirm{}", i);
    Show(fmt::format(R"(<Include src="Prefabs/App/Modal/Gacha/ModalCrystalConfirm" name="{}"/>)", name));
    std::vector<int> rolled;
    Model::GachaConfirmation confirmation{.GachaCost = {.CostType = CostType::Diamond, .Amount = 300},
                                          .OnExecute = [&rolled](int count) { rolled.push_back(count); },
                                          .UserWallet = &wallet};
    auto& modal = Find<App::Modal::AbstractModal>(name);
    modal.Initialize(std::make_shared<Model::ModalCrystalConfirmParameters>(confirmation));
    bool isClosing = false;
    modal.OnCloseAnimationStart().Subscribe(lifetime_, [&isClosing] { isClosing = true; });
    StepSeconds(0.5F);
    if (i == 1) {
      robot_.TapAt({4, 4});
    } else {
      robot_.TapAt(Engine::ScreenRect(Below(modal.Object(), closers[i])).Center());
    }
    EXPECT_TRUE(isClosing);
    EXPECT_EQ(rolled, i == 2 ? std::vector{1} : std::vector<int>{});
    StepSeconds(0.5F);
  }
}

TEST(GachaDetail, TheOddsNameTheWishedHeroAndTheDetailNever) {
  Model::GachaDetail detail{.GachaLineUpId = 3, .Urls = {"https://api.test/Detail", "https://api.test/Probability"}};
  EXPECT_EQ(ModalGachaDetail::Url(detail, 0), "https://api.test/Detail?GachaLineupId=3");
  EXPECT_EQ(ModalGachaDetail::Url(detail, 1), "https://api.test/Probability?GachaLineupId=3");
  detail.WishUnitId = 1048003201;
  EXPECT_EQ(ModalGachaDetail::Url(detail, 0), "https://api.test/Detail?GachaLineupId=3");
  EXPECT_EQ(ModalGachaDetail::Url(detail, 1), "https://api.test/Probability?GachaLineupId=3&WishUnitId=1048003201");
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::GachaMenu::View

namespace Vorlan::Presentation::Menu::GachaMenu::Presenter {
namespace {

/// The video id is the server's: it stays the page's query value whatever it holds, and no id opens nothing.
TEST(PickUpVideo, TheServersIdIsEncodedIntoTheWatchPagesQuery) {
  Config::Settings settings = Testing::SampleSettings();
  settings.VideoUrl = "https://video.test";
  const Config::Global global{settings};
  EXPECT_EQ(PickUpInfo::VideoPage(global, ""), "");
  const std::pair<const char*, const char*> cases[] = {
      {"vorlan-intro-1", "/watch?v=vorlan-intro-1"},
      {"a&list=x#frag", "/watch?v=a%26list%3Dx%23frag"},
      {"../../evil.example/x?y", "/watch?v=..%2F..%2Fevil.example%2Fx%3Fy"},
  };
  for (const auto& [id, page] : cases) {
    const std::string url = PickUpInfo::VideoPage(global, id);
    EXPECT_EQ(url, std::string("https://video.test") + page);
  }
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::GachaMenu::Presenter

namespace Vorlan::Presentation::Menu::GachaMenu::View {
namespace {

class PickupShow : public Testing::UiTest {
 protected:
  void SetUp() override {
    Show(R"(<Canvas><Object name="Pickup" component="GachaTopPickupBg" anchor="fill" animator="@picture" unitMainView="@figure"
                descriptionText="@line" bandImage="@band" bandEnd="@bandEnd" movieRoot="@movies"
                loadingImage="@loading">
              <Object id="picture" name="Picture" component="Animator" anchor="fill" initial="Idle">
                <state name="Idle" duration="0.01"/>
                <state name="Gacha_PickUpUnit" duration="0.5"/>
              </Object>
              <UnitMainView id="figure" size="100"/>
              <Label id="line"/>
              <Panel id="bandEnd" name="BandEnd" size="10"/>
              <Panel id="band" name="Band" size="10"/>
              <Object id="movies" anchor="fill"/>
              <Object id="loading" size="10"/>
            </Object></Canvas>)");
    pickup_ = &Find<GachaTopPickupBg>("Pickup");
    pickup_->OnChangeUnit().Subscribe(
        lifetime_, [this](const std::pair<int, Model::GachaFeature>& shown) { shown_.push_back(shown.second.Description); });
  }

  /// Heroes without a figure have no cut-in to load: their show is the picture alone.
  static std::vector<Model::GachaFeature> Features(std::initializer_list<const char*> lines) {
    std::vector<Model::GachaFeature> features;
    for (const char* line : lines)
      features.push_back({.UnitId = static_cast<std::int64_t>(features.size() + 1), .Description = line});
    return features;
  }

  GachaTopPickupBg* pickup_ = nullptr;
  std::vector<std::string> shown_;
  Lifetime lifetime_;
  Testing::RecordedSounds sounds_;
  Engine::Preferences store_;
  Domain::User::Model::UserPreferences preferences_{store_};
};

/// Each hero's picture runs its course and gives way to the next, and after the last the first; once released the show and its
/// buttons stand still.
TEST_F(PickupShow, WithoutCutInsThePicturesTakeTurnsAndAReleasedShowStandsStill) {
  pickup_->Initialize(Features({"first", "second"}));
  pickup_->Play(sounds_, preferences_);
  Step(2);
  EXPECT_EQ(shown_, std::vector<std::string>{"first"});
  Step(40);
  EXPECT_EQ(shown_, (std::vector<std::string>{"first", "second"}));
  pickup_->NextPickup();
  EXPECT_EQ(shown_.back(), "first") << "next wraps after the last";
  pickup_->PrevPickup();
  EXPECT_EQ(shown_.back(), "second") << "previous wraps before the first";
  pickup_->Release();
  const auto before = shown_.size();
  pickup_->NextPickup();
  Step(60);
  EXPECT_EQ(shown_.size(), before);
}

/// The band and its faded end take the colour of the hero on show, and change with it.
TEST_F(PickupShow, TheBandAndItsEndTakeTheHerosColour) {
  auto features = Features({"gold", "violet"});
  features[0].BandColor = Color::FromBytes(240, 180, 40);
  features[1].BandColor = Color::FromBytes(140, 80, 220);
  pickup_->Initialize(features);
  pickup_->Play(sounds_, preferences_);
  for (const auto& feature : features) {
    for (int frame = 0; frame < 120 && (shown_.empty() || shown_.back() != feature.Description); ++frame) Step();
    ASSERT_EQ(shown_.back(), feature.Description);
    EXPECT_EQ(Find<Engine::Panel>("Band").GetColor(), feature.BandColor) << feature.Description;
    EXPECT_EQ(Find<Engine::Panel>("BandEnd").GetColor(), feature.BandColor) << feature.Description;
  }
}

/// A newer lineup's show replaces the old one's: from then on only the new heroes take turns.
TEST_F(PickupShow, ANewLineupReplacesTheShowOfTheOldOne) {
  pickup_->Initialize(Features({"old"}));
  pickup_->Play(sounds_, preferences_);
  Step(10);
  pickup_->Initialize(Features({"new one", "new two"}));
  pickup_->Play(sounds_, preferences_);
  shown_.erase(shown_.begin(), std::ranges::find(shown_, "new one"));
  Step(40);
  EXPECT_EQ(shown_, (std::vector<std::string>{"new one", "new two"}));
  ASSERT_NE(pickup_->CurrentGachaFeature(), nullptr);
  EXPECT_EQ(pickup_->CurrentGachaFeature()->Description, "new two");
}

// A show that comes back, as after a summon's results, opens with a cut-in readied while it was off, as its first frame shows
// it, hero's aura and all: its first frames are drawn at once. The readied cut-in is the one shown, not a second copy.
TEST_F(PickupShow, AShowThatComesBackOpensWithTheCutInReadiedWhileItWasOff) {
  Testing::MountPackedContent();
  const std::vector<Model::GachaFeature> features{{.UnitId = 1, .Unit = Testing::MakeUnit({.id = 1048003201})}};
  host_.Show();
  pickup_->SetEnable(false);
  pickup_->Prefetch(features);
  Step();
  Engine::RasterJobs::WaitUntilIdle();

  pickup_->SetEnable(true);
  pickup_->Initialize(features);
  pickup_->Play(sounds_, preferences_);
  for (int frame = 0; frame < 5; ++frame) {
    Step();
    host_.Show();
    EXPECT_FALSE(host_.IsHoldingFrame()) << "A frame of the cut-in waited for its pictures: " << frame;
  }
  const auto cutins = Find("Pickup").GetComponentsInChildren<InGame::View::SpecialSkillCutinAnimator>(Engine::Inactive::Include);
  ASSERT_EQ(cutins.size(), 1U);
  EXPECT_TRUE(cutins.front()->IsPlaying());
}

// The show waits for its first cut-in's own pictures and for nothing else: a picture whose pixels come only once it is let
// holds the show, a quarter of a second at most, when it lies on the cut-in, and not when pictures are being made for another
// view all along.
// The rest of the cut-in was readied and made before.
TEST_F(PickupShow, TheFirstCutInWaitsForItsOwnPicturesAlone) {
  Testing::MountPackedContent();
  const std::vector<Model::GachaFeature> features{{.UnitId = 1, .Unit = Testing::MakeUnit({.id = 1048003201})}};
  host_.Show();
  const int mostWait = static_cast<int>(60 * GachaTopPickupBg::MostWaitForFirstCutin);
  for (const bool own : {false, true}) {
    SCOPED_TRACE(own ? "a picture of the cut-in" : "one of another view");
    shown_.clear();
    pickup_->SetEnable(false);
    Step();
    pickup_->Prefetch(features);
    const auto readied = [this] {
      return pickup_->Object().GetComponentInChildren<InGame::View::SpecialSkillCutinAnimator>(Engine::Inactive::Include);
    };
    // Read aside, which on a busy machine takes the wall's time rather than a count of frames.
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         !readied() && std::chrono::steady_clock::now() < until;) {
      FrameLoop::Current().WaitForBackground();
      Step();
    }
    ASSERT_NE(readied(), nullptr);
    Step();
    Engine::RasterJobs::WaitUntilIdle();
    Testing::GatedMeanwhile gated(own ? &readied()->Object() : nullptr);

    pickup_->SetEnable(true);
    pickup_->Initialize(features);
    pickup_->Play(sounds_, preferences_);
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         Below(pickup_->Object(), "Loading").ActiveSelf() && std::chrono::steady_clock::now() < until;) {
      FrameLoop::Current().WaitForBackground();
      host_.Step();
      gated.Step();
    }
    ASSERT_FALSE(Below(pickup_->Object(), "Loading").ActiveSelf()) << "the cut-in did not come";
    // Frames that neither wait for the workers nor draw, as a frame that showed the picture would wait for it.
    Testing::ExpectItWaitsForItsOwnAlone(gated, mostWait, [this] { return !shown_.empty(); }, [this] { host_.Step(); });
  }
}

// While a hero's picture shows, the next hero's cut-in, whose pixels went when it last ended, is made for its turn, as its
// first frame shows it.
TEST_F(PickupShow, TheNextHerosCutInIsMadeWhileAPictureShows) {
  Testing::MountPackedContent();
  pickup_->Initialize({{.UnitId = 1, .Unit = Testing::MakeUnit({.id = 1048003201}), .Description = "first"},
                       {.UnitId = 2, .Unit = Testing::MakeUnit({.id = 1015001201}), .Description = "second"}});
  pickup_->Play(sounds_, preferences_);
  const auto frame = [this] {
    Step();
    host_.Show();
    Engine::RasterJobs::WaitUntilIdle();
  };
  const auto cutins = [] {
    return Find("Pickup").GetComponentsInChildren<InGame::View::SpecialSkillCutinAnimator>(Engine::Inactive::Include);
  };
  for (int count = 0; count < 60 && shown_.empty(); ++count) frame();
  const auto both = cutins();
  ASSERT_EQ(both.size(), 2U);
  const auto waiting = std::ranges::find_if(both, [](const auto* cutin) { return !cutin->IsPlaying(); });
  ASSERT_NE(waiting, both.end());
  const auto band = std::make_shared<Testing::NotedSprite>();
  Below((*waiting)->Object(), "Band").Require<Engine::Image>().SetSprite(band);

  for (int count = 0; count < 600 && shown_.size() < 2; ++count) frame();
  ASSERT_EQ(shown_, (std::vector<std::string>{"first", "second"}));
  EXPECT_THAT(band->Threads(), testing::SizeIs(1)) << "The second cut-in's band was not made before its turn.";
  host_.Show();
  EXPECT_THAT(band->Threads(), testing::SizeIs(1)) << "Its first frame made the band again, at another scale.";
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::GachaMenu::View
