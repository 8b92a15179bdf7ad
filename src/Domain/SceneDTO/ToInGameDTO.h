#pragma once

#include <memory>
#include <vector>

#include "App/Scenario/ScenarioParameter.h"
#include "Domain/Master/Model/Quest.h"
#include "Domain/Quest/Model/Gimmick.h"
#include "Domain/Unit/Model/OutGameDeck.h"

namespace Vorlan::Domain::SceneDTO {

/// All that a battle needs to know of its quest. Rows are shared with the master tables and outlive a reload of them.
struct ToInGameQuest {
  template <class Row>
  using Rows = std::vector<std::shared_ptr<const Row>>;

  /// A list that many quests share, such as all the enemy skills of a kind.
  template <class Row>
  using SharedRows = std::shared_ptr<const Rows<Row>>;

  std::shared_ptr<const Master::Model::IQuest> Quest;
  Rows<Master::Model::IQuestStageGroup> QuestStageGroups;
  SharedRows<Master::Model::IQuestEnemySkill> QuestEnemySkills = std::make_shared<Rows<Master::Model::IQuestEnemySkill>>();
  SharedRows<Master::Model::IQuestEnemySkillEffectGroup> QuestEnemySkillEffectGroups =
      std::make_shared<Rows<Master::Model::IQuestEnemySkillEffectGroup>>();
  Domain::Quest::Model::GimmickGroup GimmickGroup;
  /// The story to play after a win.
  App::Scenario::ScenarioQueue QuestEndScenarioParameters;
};

/// The hand-over into a battle. It lives in the battle's containers.
struct ToInGameDTO : ToInGameQuest {
  /// The introductory battle, whose heroes and enemies are built in.
  static ToInGameDTO AsTutorial();

  /// None for the introductory battle.
  std::shared_ptr<const Unit::Model::IOutGameDeck> OutGameDeck;
};

class IInGameLoader {
 public:
  virtual ~IInGameLoader() = default;
  virtual void LoadScene(const ToInGameDTO& handOver) = 0;
  void LoadTutorial() { LoadScene(ToInGameDTO::AsTutorial()); }
};

}  // namespace Vorlan::Domain::SceneDTO
