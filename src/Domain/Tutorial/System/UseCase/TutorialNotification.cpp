/*
 * Each completed server request triggers one pass that asks the quest, unit and gadget services
 * for their present state and writes the answers through the facts setter. The pass keeps no copy
 * of its own, so running it again simply overwrites the facts.
 */
#include "Domain/Tutorial/System/UseCase/TutorialNotification.h"

#include <algorithm>

namespace Vorlan::Domain::Tutorial::System::UseCase {

using Quest::Model::QuestType;

TutorialNotification::TutorialNotification(const Api::Model::IAPIConnectorObservable& requests,
                                           const App::SceneManager::ISceneSystem& scenes, const Services& services,
                                           Model::IOutGameDataSetter& facts)
    : scenes_(scenes), services_(services), facts_(facts) {
  requests.OnCompleted().Subscribe(lifetime_, [this](int) { Refresh(); });
}

void TutorialNotification::Refresh() {
  const std::string scene = scenes_.SceneName();
  // In other scenes the facts keep the values of the last pass.
  if (scene != EnumName(App::Scene::Home) && scene != EnumName(App::Scene::InGame)) return;

  facts_.SetMainHardQuest(services_.quests.GetQuest(QuestType::MainHard, 1, 1));
  facts_.SetSkillLevelQuest(services_.quests.GetQuest(QuestType::SkillLevelItem, 1, 1));
  facts_.SetClassLevelQuest(services_.quests.GetQuest(QuestType::ClassLevelItem, 1, 1));
  facts_.SetSubSkillQuest(services_.quests.GetQuest(QuestType::SubSkill, 1, 1));
  facts_.SetHasUnitsWithSkillLevel4OrHigher(services_.units.HasUnitsWithSkillLevelHigher(4));
  facts_.SetHasUnitsWithClassLevel4OrHigher(services_.units.HasUnitsWithClassLevelHigher(4));
  facts_.SetIsSettedSubSkill(IsSettedSubSkill());
  facts_.SetHasAttachmentsWithRarity2OrHigher(services_.gadgets.HasAttachmentsWithRarityHigher(2));
}

// One filled slot on one gadget is enough: slots {empty, empty} on the first and {empty, filled}
// on the second give true. Null gadgets are passed over, and an empty list gives false.
bool TutorialNotification::IsSettedSubSkill() const {
  return std::ranges::any_of(services_.gadgets.RequestGetGadgets(), [](const Gadget::Model::GadgetPtr& gadget) {
    return gadget &&
           std::ranges::any_of(gadget->SubSkillSlots(), [](const Gadget::Model::Slot& slot) { return !slot.IsEmpty(); });
  });
}

}  // namespace Vorlan::Domain::Tutorial::System::UseCase
