#include "Data/Api/Connector/BattleApi.h"
#include "Domain/Gadget/UseCase/GadgetDisplayers.h"
#include "Support/Screen/GameTest.h"

namespace Vorlan::Installation {
namespace {

using ProjectBindings = Testing::GameTest;

// The gadget's awakening and conversion are opened by displayers of the game's own, which the pop-ups use too.
TEST_F(ProjectBindings, TheGadgetPopUpsHaveTheGamesDisplayers) {
  using namespace Domain::Gadget::UseCase;
  EXPECT_TRUE(game_.Project().Has<IGadgetAwakingLevelUpDisplayer>());
  EXPECT_TRUE(game_.Project().Has<IGadgetConversionDisplayer>());
}

// Each kind of quest has a connector of its own, the introductory battle the one that asks no server, and none is bound bare.
TEST_F(ProjectBindings, ABattleConnectorForEachKindOfQuest) {
  using namespace Data::Api::Connector;
  using Domain::Master::Model::QuestType;
  Container& project = game_.Project();
  std::set<IBattleApi*> seen;
  for (const QuestType kind : EnumValues<QuestType>()) {
    IBattleApi& api = project.Resolve<IBattleApi>(kind);
    EXPECT_EQ(&api, &project.Resolve<IBattleApi>(kind));
    EXPECT_TRUE(seen.insert(&api).second) << static_cast<int>(kind);
    EXPECT_EQ(dynamic_cast<Dummy::BattleApi*>(&api) != nullptr, kind == QuestType::IntroTutorial) << static_cast<int>(kind);
  }
  EXPECT_EQ(seen.size(), 10U);
  EXPECT_THROW(project.Resolve<IBattleApi>(), std::exception);
}

}  // namespace
}  // namespace Vorlan::Installation
