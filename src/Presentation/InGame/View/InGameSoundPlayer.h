#pragma once

#include <string>

#include "App/Sound/ISoundPlayer.h"
#include "Domain/InGame/Model/Flow/InGameMode.h"
#include "Presentation/InGame/Vocabulary.h"

namespace Vorlan::Domain::SceneDTO {
struct ToInGameDTO;
}

namespace Vorlan::Presentation::InGame::View {

/// The name of the quest's music. A quest that has none is logged, and gets that of ordinary battles.
std::string QuestBgmName(const Domain::SceneDTO::ToInGameDTO& handOver);

/// The battle's music: the quest's, then the boss's, then the dying boss's. A continue takes it up where the defeat stopped it.
class InGameSoundPlayer final : public Subscriber {
 public:
  InGameSoundPlayer(const Domain::SceneDTO::ToInGameDTO& handOver, const Battle::ISpawnedUnitList& units,
                    const Battle::IReadOnlyInGameModeStatus& status, App::Sound::ISoundPlayer& sounds);

  /// The dying boss's music plays on through the result.
  void StopBgmOnVictory();

 private:
  [[nodiscard]] std::string GetBgmFilePath() const;
  void Follow(Battle::InGameMode mode);
  void Watch(const Battle::IEnemyUnit& boss);
  void Play(float startTime = 0);

  const Domain::SceneDTO::ToInGameDTO& handOver_;
  App::Sound::ISoundPlayer& sounds_;
  std::string currentBgmFilePath_;
  float bgmTime_ = 0;
  bool isInBossBattle_ = false;
  bool isBossDying_ = false;
  Lifetime untilBossIsDying_;
};

}  // namespace Vorlan::Presentation::InGame::View
