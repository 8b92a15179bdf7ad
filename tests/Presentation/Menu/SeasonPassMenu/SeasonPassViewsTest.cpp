/*
 * Drives the season pass modals through their buttons and reads the results from their labels. The
 * rank-up modal is given a wallet, the player's rank and a price per rank, and is checked for its
 * arithmetic, for its limits and for sending one request at a time. The last test covers the
 * parameter type that it and the detail modal accept.
 */
#include <gtest/gtest.h>

#include "Presentation/Menu/SeasonPassMenu/View/SeasonPassModals.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Menu::SeasonPassMenu::View {
namespace {

class RankUpView : public Testing::UiTest {};

/// The target moves between the player's rank and the last, its price is the sum of the ranks left behind, and the diamonds
/// after it are paid free ones first; a shortfall counts the paid ones too, and keeps OK off.
TEST_F(RankUpView, TheTargetsPriceIsPaidFreeDiamondsFirstAndAShortfallIsShownAndRefused) {
  struct Case {
    const char* name;
    int nowRank, free, paid, plusTaps;
    const char* afterRank;
    const char* cost;
    const char* afterTotal;
    const char* afterDetail;
    bool canRankUp;
  };
  // Going from 10 to 13 leaves ranks 10, 11 and 12 behind: 3 × 50 = 150. With 100 free and 80
  // paid, the free ones go first and 50 of the paid follow, leaving 30. With 100 and 20 the total
  // is 120 - 150 = -30, and the detail puts that shortfall on the free side. From 18, five taps
  // stop at 20 and cost 100, because the last rank's own price is not charged.
  const Case cases[] = {
      {"10 to 13 at 50 a rank", 10, 200, 0, 3, "13", "150", "50", "有償:0 無償:50)", true},
      {"the paid diamonds make up the rest", 10, 100, 80, 3, "13", "150", "30", "有償:30 無償:0)", true},
      {"too few of both", 10, 100, 20, 3, "13", "150", "<color=#817BFF>-30</color>", "有償:0 無償:-30)", false},
      {"no further than the last rank", 18, 999, 0, 5, "20", "100", "899", "有償:0 無償:899)", true},
      {"at the last rank nothing moves", 20, 999, 0, 2, "20", "0", "999", "有償:0 無償:999)", false},
  };
  for (int i = 0; i < std::ssize(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    // Each case has a modal under its own name, so the lookup below finds the one just made.
    const std::string name = fmt::format("RankUp{}", i);
    Show(fmt::format(R"(<Include src="Prefabs/App/Modal/SeasonPass/ModalSeasonPassRankUp" name="{}"/>)", name));
    Domain::User::Model::Wallet wallet;
    wallet.FreeDiamond.SetValue(c.free);
    wallet.PaidDiamond.SetValue(c.paid);
    std::vector<Model::SeasonPassRankUpModel> ranks;
    for (int rank = 1; rank <= 20; ++rank) ranks.push_back({rank, 50});
    auto& modal = Find<App::Modal::AbstractModal>(name);
    modal.Initialize(std::make_shared<Model::ModalSeasonPassRankUpParameters>(&wallet, c.nowRank, ranks));
    Step();
    auto& ok = Below(modal.Object(), "OKButton").Require<Engine::Button>();
    EXPECT_FALSE(ok.Interactable()) << "nothing is chosen yet";
    // The target starts at the player's rank, its lower bound, so this tap must change nothing. If
    // it went lower, three taps on plus would end at 12 instead of 13.
    Below(modal.Object(), "MinusButton").Require<Engine::Button>().Click();
    auto& plus = Below(modal.Object(), "PlusButton").Require<Engine::Button>();
    for (int tap = 0; tap < c.plusTaps; ++tap) plus.Click();
    EXPECT_EQ(TextBelow(modal.Object(), "AfterRank"), fmt::format("<size=34><color=#FFC600>{}</color></size>/20", c.afterRank));
    EXPECT_EQ(TextBelow(modal.Object(), "CostText"), c.cost);
    EXPECT_EQ(TextBelow(modal.Object(), "AfterTotal"), c.afterTotal);
    EXPECT_EQ(TextBelow(modal.Object(), "AfterDetail"), c.afterDetail);
    EXPECT_EQ(ok.Interactable(), c.canRankUp);
  }
}

/// OK asks once and stays off until the answer; after a failure it can be pressed again.
TEST_F(RankUpView, ARankUpIsAskedForOnceAtATime) {
  Show(R"(<Include src="Prefabs/App/Modal/SeasonPass/ModalSeasonPassRankUp" name="RankUp"/>)");
  Domain::User::Model::Wallet wallet;
  wallet.FreeDiamond.SetValue(500);
  auto& modal = Find<ModalSeasonPassRankUp>("RankUp");
  modal.Initialize(std::make_shared<Model::ModalSeasonPassRankUpParameters>(
      &wallet, 3, std::vector<Model::SeasonPassRankUpModel>{{3, 50}, {4, 50}, {5, 50}}));
  Step();
  std::vector<int> asked;
  Lifetime lifetime;
  // What is sent is the rank to reach, not the number of ranks to climb: one tap from 3 sends 4.
  modal.OnRankUp().Subscribe(lifetime, [&asked](int target) { asked.push_back(target); });
  Below(modal.Object(), "PlusButton").Require<Engine::Button>().Click();
  auto& ok = Below(modal.Object(), "OKButton").Require<Engine::Button>();
  ok.Click();
  EXPECT_FALSE(ok.Interactable());
  ok.Click();
  EXPECT_EQ(asked, std::vector<int>{4});
  // Ends the request without a change of rank, so the target is still 4 and the next press asks
  // for the same rank again.
  modal.EndRankUp();
  EXPECT_TRUE(ok.Interactable());
  ok.Click();
  EXPECT_EQ(asked, (std::vector<int>{4, 4}));
}

/// Each of the pass's modals refuses the other's parameters by failing its opening, which the modal system then ends.
TEST_F(RankUpView, ThePasssModalsRefuseParametersOfAnotherKind) {
  Show(R"(<Include src="Prefabs/App/Modal/SeasonPass/ModalSeasonPassRankUp" name="RankUp"/>
          <Include src="Prefabs/App/Modal/SeasonPass/ModalSeasonPassDetail" name="Detail"/>)");
  // Initialize is called through the base modal, which takes either kind of parameters, so a
  // mismatch shows up only at run time. Default-constructed parameters are enough, as the type
  // alone decides.
  EXPECT_THROW(Find<App::Modal::AbstractModal>("RankUp").Initialize(std::make_shared<Model::ModalSeasonPassDetailParameters>()),
               std::invalid_argument);
  EXPECT_THROW(Find<App::Modal::AbstractModal>("Detail").Initialize(std::make_shared<Model::ModalSeasonPassRankUpParameters>()),
               std::invalid_argument);
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::SeasonPassMenu::View
