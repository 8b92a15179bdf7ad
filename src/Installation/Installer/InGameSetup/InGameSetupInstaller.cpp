#include "App/Context/Context.h"
#include "Core/Log.h"
#include "Data/DataStore/Master/QuestRows.h"
#include "Domain/Quest/UseCase/IQuestService.h"
#include "Domain/Tutorial/System/UseCase/TutorialPorts.h"
#include "Domain/Unit/Model/MockOutGameDeck.h"
#include "Installation/Installer/InGameSetup/BattleDataInstaller.h"
#include "Installation/Installer/InGameSetup/Initializer.h"

namespace Vorlan::Installation::Installer {

using Domain::Master::Model::QuestType;
using Domain::SceneDTO::ToInGameDTO;

namespace {

/// For a set-up scene that was opened by itself: the first main quest on the development map, with the mock deck.
ToInGameDTO DevelopmentRecord(const Domain::Quest::UseCase::IQuestService& quests) {
  using Row = Data::DataStore::Master::QuestRowOf<QuestType::Main>;
  ToInGameDTO record{{}, std::make_shared<Domain::Unit::Model::MockOutGameDeck>()};
  Row row;
  if (const auto quest = quests.GetQuest(QuestType::Main, 1, 1)) {
    static_cast<Domain::SceneDTO::ToInGameQuest&>(record) = quest->Battle;
    row = dynamic_cast<const Row&>(quest->QuestMaster());
  }
  row.MapResource = "AlphaMap";
  record.Quest = std::make_shared<Row>(std::move(row));
  return record;
}

/// Every first-run tutorial should have ended by the fifth quest.
void LogUnfinishedTutorial(const Domain::Master::Model::IQuest& quest,
                           const Domain::Tutorial::System::UseCase::ITutorial* tutorial) {
  if (tutorial && tutorial->IsPlaying() && quest.QuestTypeProperty() == QuestType::Main && quest.ChapterIdProperty() == 1 &&
      quest.QuestIdProperty() == 5) {
    Log::Error("完了していないチュートリアルがあります。: {}", tutorial->CurrentTutorialName());
  }
}

}  // namespace

/// The first installer of the battle's set-up scene. The others add the loaders and their `ISetup` steps.
class InGameSetupInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    if (!container.Has<ToInGameDTO>())
      container.BindValue(DevelopmentRecord(container.Resolve<Domain::Quest::UseCase::IQuestService>()));
    LogUnfinishedTutorial(*container.Resolve<ToInGameDTO>().Quest,
                          container.TryResolve<Domain::Tutorial::System::UseCase::ITutorial>());
    // It is made first, so that it can lead the player home when making anything else fails.
    container.Bind<Initializer>().Eager();
    InstallBattleData(container);
  }
};
VORLAN_COMPONENT(InGameSetupInstaller);

}  // namespace Vorlan::Installation::Installer
