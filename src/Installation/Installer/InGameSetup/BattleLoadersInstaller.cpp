#include "App/Context/Context.h"
#include "Installation/Installer/InGameSetup/MapLoader.h"
#include "Installation/Installer/InGameSetup/UnitLoader.h"
#include "Presentation/InGame/Service/BattleCast.h"
#include "Presentation/InGame/Service/BehaviorTreeLoader.h"
#include "Presentation/InGame/View/CameraController.h"
#include "Presentation/InGame/View/Effect/EffectEmitter.h"

namespace Vorlan::Installation::Installer {

using namespace Presentation::InGame::Service;

/// Binds the battle's camera, its resource loaders, and the two set-up steps that use them.
class BattleLoadersInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    BindView<Presentation::InGame::View::CameraController, Presentation::InGame::Presenter::ICameraView>(container);
    container
        .BindEach<InGameObjectTemplateInstantiater, ResourceLoader, UnitResourceLoader, GimmickResourceLoader,
                  EffectIconResourceLoader, VfxResourceLoader, SoundPreLoader, AllyPositionResourceLoader, BehaviorTreeLoader>();
    container.BindEach<Presentation::InGameSetup::InGameSetupConnecting, BattleManifest::Sources, UnitLoader::Loaders>();
    // What the set-up loads, for the battle to make its pictures ahead.
    container.BindValue(BattleCast{});
    // One pool for the whole battle: the battle scene's container is a child of this one, and ends it.
    container.Bind<Presentation::InGame::View::EffectEmitterPool>();
    container.Bind<MapLoader, ISetup>(mapEffectCamera_.Get());
    container.Bind<UnitLoader, ISetup>();
  }

  Engine::Ref<Engine::Camera> mapEffectCamera_{this, "mapEffectCamera"};
};
VORLAN_COMPONENT(BattleLoadersInstaller);

}  // namespace Vorlan::Installation::Installer
