/*
 * Starts the selection music on injection, and turns a click on either stage button into a battle
 * hand-over that carries a freshly made mock deck.
 */
#include "Debug/SelectStage/SelectStage.h"

#include "Domain/Unit/Model/MockOutGameDeck.h"

namespace Vorlan::Debug::SelectStage {

VORLAN_COMPONENT(SceneBGMPlayer);
VORLAN_COMPONENT(ToInGame);

void SceneBGMPlayer::Construct(App::Sound::ISoundPlayer& sounds) { sounds.PlayBgm("Bgm/Selection_screen"); }

void ToInGame::Start() {
  stageA_->OnClick().Subscribe(lifetime_, [this] { OnClickStage("StageA"); });
  stageB_->OnClick().Subscribe(lifetime_, [this] { OnClickStage("StageB"); });
}

// Construct must have run before a click, since battles_ is null until then.
void ToInGame::OnClickStage(const std::string&) {
  Domain::SceneDTO::ToInGameDTO handOver;
  handOver.OutGameDeck = std::make_shared<Domain::Unit::Model::MockOutGameDeck>();
  battles_->LoadScene(handOver);
}

}  // namespace Vorlan::Debug::SelectStage
