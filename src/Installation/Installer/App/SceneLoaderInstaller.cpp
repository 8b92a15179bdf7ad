/*
 * Gives domain code one port per destination, so a caller asks for a scene change without naming
 * the scene. Loaders with a record pass it through the hand-over together with the target scene.
 * Those without one go straight to the scene system. The installer at the end binds each loader to
 * its port.
 */
#include "App/SceneManager/HandOver.h"
#include "Domain/SceneDTO/SceneLoaders.h"
#include "Domain/SceneDTO/ToHomeDTO.h"
#include "Domain/SceneDTO/ToInGameDTO.h"
#include "Installation/ProjectContext.h"

namespace Vorlan::Installation::Installer {
namespace {

using namespace Domain::SceneDTO;
using App::Scene;
using App::SceneManager::HandOver;
using App::SceneManager::ISceneSystem;

/// Loads the home scene, which opens where the record says.
class HomeLoader final : public IHomeLoader {
 public:
  // Kept as a reference and not owned, so the hand-over must outlive the loader.
  explicit HomeLoader(HandOver& handOver) : handOver_(handOver) {}
  void LoadScene(const ToHomeDTO& record) override { handOver_.LoadScene(Scene::Home, record); }

 private:
  HandOver& handOver_;
};

/// Loads the scene that sets a battle up.
class InGameLoader final : public IInGameLoader {
 public:
  explicit InGameLoader(HandOver& handOver) : handOver_(handOver) {}
  void LoadScene(const ToInGameDTO& record) override {
    // Without a quest the request is logged and dropped before the hand-over sees it, so no scene
    // change is asked for. The method returns nothing, which means the caller cannot tell the
    // refusal from a start.
    if (!record.Quest) return Log::Error("A battle cannot start without a quest.");
    handOver_.LoadScene(Scene::InGameSetup, record);
  }

 private:
  HandOver& handOver_;
};

/// Loads a scene that needs no record.
template <class Port, Scene Target>
class PlainLoader final : public Port {
 public:
  explicit PlainLoader(ISceneSystem& scenes) : scenes_(scenes) {}
  // The target is fixed at compile time. A new destination without a record needs only an alias
  // with its port and scene, plus a binding below.
  void LoadScene() override { scenes_.LoadScene(Target); }

 private:
  ISceneSystem& scenes_;
};

using TutorialSummaryLoader = PlainLoader<ITutorialSummaryLoader, Scene::TutorialSummary>;
using SelectStageLoader = PlainLoader<ISelectStageLoader, Scene::SelectStage>;

void InstallSceneLoaders(Container& container) {
  container.Bind<HomeLoader, IHomeLoader>();
  container.Bind<InGameLoader, IInGameLoader>();
  container.Bind<TutorialSummaryLoader, ITutorialSummaryLoader>();
  container.Bind<SelectStageLoader, ISelectStageLoader>();
}
VORLAN_PROJECT_INSTALLER(InstallSceneLoaders);

}  // namespace
}  // namespace Vorlan::Installation::Installer
