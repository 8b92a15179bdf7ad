/*
 * Checks that the continue screen shows the free and paid diamonds of the wallet it was
 * constructed with, and writes them anew when the wallet changes.
 */
#include "Domain/User/Model/Wallet.h"
#include "Engine/Ui/Label.h"
#include "Presentation/BattleReward/View/ContinueTop.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Presentation::BattleReward::View {
namespace {

class ContinueTopTest : public Testing::EngineTest {
 protected:
  // Searches inactive objects too, so a text counts even where its part of the screen is not
  // switched on.
  [[nodiscard]] bool Shows(const std::string& text) const {
    return screen_.Object().FindIf(
               [&text](Engine::SceneObject& each) {
                 const auto* label = each.GetComponent<Engine::Label>();
                 return label && label->Text() == text;
               },
               Engine::Inactive::Include) != nullptr;
  }

  Domain::User::Model::Wallet wallet_;
  Defeat& defeat_ = Build<Defeat>(R"(<Canvas><Include src="Prefabs/InGame/Result/Defeat"/></Canvas>)");
  // Initialised from defeat_, so it must stay declared after it.
  ContinueTop& screen_ = *defeat_.Object().GetComponentInChildren<ContinueTop>(Engine::Inactive::Include);
};

// Not only as the screen opens: the diamonds held change while it is up, and its counts change with them.
TEST_F(ContinueTopTest, TheDiamondsHeldFollowTheWallet) {
  wallet_.FreeDiamond.SetValue(30);
  wallet_.PaidDiamond.SetValue(500);
  screen_.Construct(wallet_);
  EXPECT_TRUE(Shows("30"));
  EXPECT_TRUE(Shows("500"));
  wallet_.FreeDiamond.SetValue(1234);
  wallet_.PaidDiamond.SetValue(5678);
  EXPECT_TRUE(Shows("1,234"));
  EXPECT_TRUE(Shows("5,678"));
}

}  // namespace
}  // namespace Vorlan::Presentation::BattleReward::View
