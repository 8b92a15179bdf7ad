/*
 * Starts a battle straight from a form of typed-in units and a quest list. The scene first
 * requests the user, then the master data, and only then shows the form and fills it from the
 * preferences. The start button checks the quest, its stage groups and the team in turn, asks the
 * server to start the battle, and loads the battle scene with the hand-over once the server
 * agrees. Each row writes its texts back to the preferences when it is destroyed.
 */
#include "Debug/InGameLoadMaster/InGameLoadMaster.h"

#include <algorithm>

#include "App/Context/Context.h"
#include "Core/Format.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Storage/Preferences.h"

namespace Vorlan::Debug::InGameLoadMaster {

VORLAN_COMPONENT(TeamUnitCell);
VORLAN_COMPONENT(InGameLoadMasterScene);

namespace {

using Entry = TeamUnitCell::Entry;

// The entries' numbers index this list's companions: the names in KeyOf, the fields in FieldOf and
// the values in BuildTeam. A new entry or a new order has to be carried through all of them.
constexpr std::array<Entry, 7> Entries{Entry::UnitId,
                                       Entry::Rarity,
                                       Entry::Level,
                                       Entry::ClassLevel,
                                       Entry::ActiveSkillLevel,
                                       Entry::PassiveSkill1Level,
                                       Entry::PassiveSkill2Level};

// The level of the third row, for instance, is kept under "DebugTeamUnit_Level_2". Changing a name
// here orphans the values already stored.
std::string KeyOf(Entry entry, int index) {
  constexpr std::array<const char*, 7> Names{
      "Id", "Rarity", "Level", "ClassLevel", "ActiveSkillLevel", "PassiveSkill1Level", "PassiveSkill2Level"};
  return Format("DebugTeamUnit_{0}_{1}", Names[static_cast<int>(entry)], index);
}

// With nothing stored, the first three rows name a unit and the others stay blank; every other
// field starts at 1.
std::string DefaultOf(Entry entry, int index) {
  constexpr std::array<const char*, 3> FirstUnits{"1019001601", "1048003201", "1057003701"};
  if (entry != Entry::UnitId) return "1";
  return index < static_cast<int>(FirstUnits.size()) ? FirstUnits[index] : "";
}

}  // namespace

// The quest list may have shrunk since the index was stored. With 5 quests, 4 is kept, while 5 and
// the -1 of a first run both give 0.
int RestoredQuestIndex(int stored, std::size_t questCount) {
  return stored >= 0 && stored < static_cast<int>(questCount) ? stored : 0;
}

// The store is kept by pointer and written to in OnDestroy, so it must outlive the row.
void TeamUnitCell::Initialize(int index, Engine::Preferences& store) {
  index_ = index;
  store_ = &store;
  for (const Entry entry : Entries)
    FieldOf(entry).SetTextWithoutNotify(store.GetString(KeyOf(entry, index), DefaultOf(entry, index)));
}

std::optional<std::int64_t> TeamUnitCell::Read(Entry entry) const {
  const std::string& text = FieldOf(entry).Text();
  // A blank field is no error: a blank unit reads as 0 and a blank level as 1.
  if (text.empty()) return entry == Entry::UnitId ? 0 : 1;
  std::optional<std::int64_t> number;
  if (entry == Entry::UnitId) {
    number = Text::ParseNumber<std::int64_t>(text);
  } else if (const auto level = Text::ParseNumber<int>(text)) {
    number = *level;
  }
  // Rows count from 1 in the message, while the index counts from 0.
  if (!number) Log::Error("Row {} holds \"{}\", which is no number.", index_ + 1, text);
  return number;
}

void TeamUnitCell::OnDestroy() {
  // A row without an index or a store has no keys to write under.
  if (index_ < 0 || !store_) return;
  // The texts are kept as typed, including ones that Read would refuse.
  for (const Entry entry : Entries) store_->SetString(KeyOf(entry, index_), FieldOf(entry).Text());
}

Engine::InputField& TeamUnitCell::FieldOf(Entry entry) const {
  const std::array<Engine::InputField*, 7> fields{
      &*unitId_, &*rarity_, &*level_, &*classLevel_, &*activeSkillLevel_, &*passiveSkill1Level_, &*passiveSkill2Level_};
  return *fields[static_cast<int>(entry)];
}

// Start reads the services without a check, so this has to run before it.
void InGameLoadMasterScene::Construct(Services services) { services_.emplace(services); }

void InGameLoadMasterScene::Start() {
  transitionSceneButton_->OnClick().Subscribe(lifetime_, [this] { StartBattle(); });
  // Hidden until both requests have come back, as the rows and the quest list are built only then.
  loadingCompletedObjects_->SetActive(false);
  services_->users.RequestGetUser(lifetime_,
                                  [this] {
                                    // Nested, so that the master data is requested only after the
                                    // user has arrived. Both requests are tied to this component's
                                    // lifetime.
                                    services_->master.LoadMaster(lifetime_, [this](const auto&) {
                                      loadingCompletedObjects_->SetActive(true);
                                      BuildRows();
                                      BuildQuests();
                                    });
                                  },
                                  {});
}

void InGameLoadMasterScene::BuildRows() {
  // Clears the rows of an earlier build, so that building again does not double them.
  for (const auto& cell : teamUnitCells_) {
    if (cell) cell->Object().Destroy();
  }
  teamUnitCells_.clear();
  for (int index = 0; index < MaxSlotCount; ++index) {
    auto& cell = rowTemplate_->Instantiate<TeamUnitCell>(*rowParent_);
    cell.Object().SetActive(true);
    cell.Initialize(index, services_->preferences);
    teamUnitCells_.emplace_back(&cell);
  }
}

void InGameLoadMasterScene::BuildQuests() {
  // The rows are kept beside the dropdown, which holds only names; StartBattle finds its way back
  // from the name to the row.
  quests_ = services_->mainQuests.GetList();
  std::vector<std::string> names;
  for (const auto& quest : quests_) names.push_back(quest->Name);
  stageDropdown_->SetOptions(std::move(names));
  stageDropdown_->SetValueWithoutNotify(RestoredQuestIndex(services_->preferences.GetInt(FirstSelectedKey, -1), quests_.size()));
}

// Each check logs and returns before anything is stored or sent, so a refused start leaves the
// preferences and the server untouched.
void InGameLoadMasterScene::StartBattle() {
  const Services& services = *services_;
  const int selected = stageDropdown_->Value();
  const std::string stageName =
      selected >= 0 && selected < static_cast<int>(stageDropdown_->Options().size()) ? stageDropdown_->Options()[selected] : "";
  const auto quest = std::ranges::find(quests_, stageName, [](const auto& row) { return row->Name; });
  if (quest == quests_.end()) return Log::Error("Quest is not found. StageName: {}", stageName);

  Domain::SceneDTO::ToInGameDTO handOver;
  for (const auto& group : services.stageGroups.GetList((*quest)->QuestStageGroupId)) handOver.QuestStageGroups.push_back(group);
  if (handOver.QuestStageGroups.empty()) return Log::Error("QuestStageGroups is not found. StageName: {}", stageName);

  const auto team = BuildTeam();
  // BuildTeam gives nothing only when a field holds no number, and Read has already logged which
  // one.
  if (!team) return;
  // Single empty slots are allowed, but a team needs at least one unit.
  if (std::ranges::all_of((*team)->Slots(), [](const auto& slot) { return slot->IsEmpty(); })) {
    return Log::Error("slot unot is null. StageName: {}", stageName);
  }

  // What is stored is the position in the dropdown, not the quest's id, so a changed quest list
  // can bring back a different quest.
  services.preferences.SetInt(FirstSelectedKey, selected);
  services.preferences.Save();

  handOver.Quest = *quest;
  using Rows = Domain::SceneDTO::ToInGameQuest;
  // The skill rows sit behind shared pointers, so copying the hand-over into the callback below
  // shares them instead of copying every row.
  handOver.QuestEnemySkills = std::make_shared<const Rows::Rows<Domain::Master::Model::IQuestEnemySkill>>(
      services.enemySkills.GetList().begin(), services.enemySkills.GetList().end());
  handOver.QuestEnemySkillEffectGroups = std::make_shared<const Rows::Rows<Domain::Master::Model::IQuestEnemySkillEffectGroup>>(
      services.enemySkillEffectGroups.GetList().begin(), services.enemySkillEffectGroups.GetList().end());
  handOver.OutGameDeck = *team;
  const Domain::Menu::QuestMenu::UseCase::Sortie sortie{Domain::Master::Model::QuestType::Main, (*quest)->ChapterId,
                                                        (*quest)->QuestId, (*team)->ID()};
  // The answer may come after this method has returned, so the hand-over and the name are captured
  // by value. The scene is loaded only when the server accepts the start.
  services.quests.RequestBattleStart(
      lifetime_, sortie, [&loader = services.loader, handOver] { loader.LoadScene(handOver); },
      [stageName] { Log::Error("The server did not start the battle. StageName: {}", stageName); });
}

// A field that is no number gives up the whole team, while an unlisted unit only leaves its slot
// empty.
std::optional<std::shared_ptr<Domain::Team::Model::Team>> InGameLoadMasterScene::BuildTeam() const {
  const Services& services = *services_;
  const auto shown = services.showUnit.GetList();
  std::vector<Domain::Team::Model::SlotPtr> slots;
  for (const auto& cell : teamUnitCells_) {
    std::array<std::int64_t, Entries.size()> values{};
    for (const Entry entry : Entries) {
      const auto value = cell->Read(entry);
      if (!value) return std::nullopt;
      values[static_cast<int>(entry)] = *value;
    }
    const std::int64_t unitId = values[0];
    // Slot ids start at 1 and follow the rows. Each row adds a slot even without a unit, so a gap
    // in the form stays a gap in the team.
    const int slotId = static_cast<int>(slots.size()) + 1;
    Domain::Unit::Model::UnitPtr unit;
    // Only units in the shown list are requested. A blank row arrives here as 0, and unless the
    // list holds that id it is logged and its slot stays empty.
    if (std::ranges::any_of(shown, [unitId](const auto& row) { return row->UnitId == unitId; })) {
      const auto level = [&](Entry entry) { return static_cast<int>(values[static_cast<int>(entry)]); };
      // The level goes before the rarity here, the reverse of their order in Entries. Both are
      // int, so the compiler would not notice a swap.
      unit = services.units.RequestGetUnit(unitId, level(Entry::Level), level(Entry::Rarity), level(Entry::ClassLevel),
                                           level(Entry::ActiveSkillLevel), level(Entry::PassiveSkill1Level),
                                           level(Entry::PassiveSkill2Level), services.clock.Now());
    } else {
      Log::Error("Unit is not found. UnitId: {}", unitId);
    }
    auto slot = std::make_shared<Domain::Team::Model::Slot>(slotId);
    if (unit) slot->ReplaceUnit(unit);
    slots.push_back(std::move(slot));
  }
  // The team exists only for this launch. Its id of 1 is also the one that StartBattle sends with
  // the sortie.
  return std::make_shared<Domain::Team::Model::Team>(1, true, "Team1", std::move(slots));
}

/// Binds the launcher placed in the scene.
class InGameLoadMasterInstaller final : public App::Context::Installer {
  // Binds the bundle of services that the scene's Construct takes as one argument.
  void InstallBindings(Container& container) override { container.BindEach<InGameLoadMasterScene::Services>(); }
};
VORLAN_COMPONENT(InGameLoadMasterInstaller);

}  // namespace Vorlan::Debug::InGameLoadMaster
