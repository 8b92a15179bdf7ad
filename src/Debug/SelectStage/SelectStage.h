#pragma once

#include <string>

#include "App/Sound/ISoundPlayer.h"
#include "Domain/SceneDTO/ToInGameDTO.h"
#include "Engine/Scene/Component.h"
#include "Engine/Ui/Button.h"

namespace Vorlan::Debug::SelectStage {

/// Plays the stage select's music as soon as the scene has its services.
class SceneBGMPlayer final : public Engine::Component {
 public:
  void Construct(App::Sound::ISoundPlayer& sounds);
};

/// The developer's stage select: each stage button hands a battle the fixed test deck and nothing else, which the battle's
/// loader turns down, since a battle needs a quest.
class ToInGame final : public Engine::Component {
 public:
  void Construct(Domain::SceneDTO::IInGameLoader& battles) { battles_ = &battles; }
  void OnClickStage(const std::string& mapName);

 private:
  void Start() override;

  Engine::Ref<Engine::Button> stageA_{this, "stageA"};
  Engine::Ref<Engine::Button> stageB_{this, "stageB"};
  Domain::SceneDTO::IInGameLoader* battles_ = nullptr;
};

}  // namespace Vorlan::Debug::SelectStage
