#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Data/DataStore/Master/QuestTables.h"
#include "Data/Translation/Unit/ShowUnit.h"
#include "Domain/Master/Model/Master.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestServices.h"
#include "Domain/SceneDTO/ToInGameDTO.h"
#include "Domain/Team/Model/Team.h"
#include "Domain/Unit/UseCase/UnitPorts.h"
#include "Domain/User/UseCase/UserPorts.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Dropdown.h"
#include "Engine/Ui/InputField.h"

namespace Vorlan::Debug::InGameLoadMaster {

/// The quest to offer first: the one of the last start, where the list still has it, else the first.
[[nodiscard]] int RestoredQuestIndex(int stored, std::size_t questCount);

/// One hero of the hand-made team: its unit id and six levels, kept on the device from one start to the next.
class TeamUnitCell final : public Engine::Component {
 public:
  enum class Entry { UnitId, Rarity, Level, ClassLevel, ActiveSkillLevel, PassiveSkill1Level, PassiveSkill2Level };

  /// Fills the fields from what row `index` last held.
  void Initialize(int index, Engine::Preferences& store);

  /// None, with an error, for text that is no number. An empty field is 0 for the unit id and 1 for the rest.
  [[nodiscard]] std::optional<std::int64_t> Read(Entry entry) const;

 private:
  void OnDestroy() override;
  [[nodiscard]] Engine::InputField& FieldOf(Entry entry) const;

  int index_ = -1;
  Engine::Preferences* store_ = nullptr;
  Engine::Ref<Engine::InputField> unitId_{this, "unitId"};
  Engine::Ref<Engine::InputField> rarity_{this, "rarity"};
  Engine::Ref<Engine::InputField> level_{this, "level"};
  Engine::Ref<Engine::InputField> classLevel_{this, "classLevel"};
  Engine::Ref<Engine::InputField> activeSkillLevel_{this, "activeSkillLevel"};
  Engine::Ref<Engine::InputField> passiveSkill1Level_{this, "passiveSkill1Level"};
  Engine::Ref<Engine::InputField> passiveSkill2Level_{this, "passiveSkill2Level"};
};

/// A development scene that starts a battle of any main quest with a team typed in by hand, without the outer game.
class InGameLoadMasterScene final : public Engine::Component {
 public:
  static constexpr int MaxSlotCount = 12;
  static constexpr const char* FirstSelectedKey = "InGameLoadMasterScene_FirstSelected";

  struct Services {
    Domain::SceneDTO::IInGameLoader& loader;
    const Data::DataStore::Master::MainQuests& mainQuests;
    const Data::DataStore::Master::MainQuestStageGroups& stageGroups;
    const Data::DataStore::Master::MainQuestEnemySkills& enemySkills;
    const Data::DataStore::Master::MainQuestEnemySkillEffectGroups& enemySkillEffectGroups;
    Domain::Master::Model::IMasterRepository& master;
    Domain::User::UseCase::IUserService& users;
    const Domain::Unit::UseCase::IUnitService& units;
    const Data::Translation::ShowUnit& showUnit;
    /// The device's, for the made heroes' creation time.
    const IClock& clock;
    Domain::Menu::QuestMenu::UseCase::IQuestService& quests;
    /// Where the typed team and the chosen quest are kept for the next visit.
    Engine::Preferences& preferences;
  };

  void Construct(Services services);

  /// Hands the chosen quest and the typed team to the battle, once the server has started it with the player's first team so that
  /// its result can be reported. A refusal is logged and leaves the scene as it was.
  void StartBattle();

 private:
  void Start() override;
  void BuildRows();
  void BuildQuests();
  /// None when a field is no number.
  [[nodiscard]] std::optional<std::shared_ptr<Domain::Team::Model::Team>> BuildTeam() const;

  std::optional<Services> services_;
  Engine::TemplateRef rowTemplate_{this, "row"};
  Engine::Ref<Engine::SceneObject> rowParent_{this, "rowParent"};
  Engine::Ref<Engine::Button> transitionSceneButton_{this, "transitionSceneButton"};
  Engine::Ref<Engine::Dropdown> stageDropdown_{this, "stageDropdown"};
  Engine::Ref<Engine::SceneObject> loadingCompletedObjects_{this, "loadingCompletedObjects"};
  std::vector<Engine::Handle<TeamUnitCell>> teamUnitCells_;
  std::vector<Data::DataStore::Master::MainQuests::RowPtr> quests_;
};

}  // namespace Vorlan::Debug::InGameLoadMaster
