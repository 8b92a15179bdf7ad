/*
 * Gives view tests a ready container and stage, so that a view built from a snippet of XML finds
 * the same time, mode, sounds and loop that the test itself changes.
 */
#pragma once

#include "Domain/InGame/Model/Flow/InGameMode.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Template/Template.h"
#include "Support/Battle/BattleFixture.h"
#include "Support/Fakes/RecordedSounds.h"

namespace Vorlan::Testing {

/// Real units without systems, and a stage for their views. The battle is being played.
class FieldFixture : public BattleFixture {
 protected:
  // Instances are bound, not types: a later status.ChangeMode is seen by views built earlier.
  FieldFixture() {
    status.ChangeMode(InGameMode::Play);
    container.BindInstance<IInGameTime>(time);
    container.BindInstance<IReadOnlyInGameModeStatus>(status);
    container.BindInstance<App::Sound::ISoundPlayer>(sounds);
    container.BindInstance<Engine::Stage>(stage);
    container.BindInstance<FrameLoop>(loop);
  }

  template <class View>
  View& Build(std::string_view xml) {
    return Engine::Template::Parse(xml, "Test")->Instantiate<View>({.scene = &stage.ActiveScene(), .container = &container});
  }

  InGameModeStatus status;
  RecordedSounds sounds;
  Container container;
  Engine::Stage stage{loop};
};

}  // namespace Vorlan::Testing
