/*
 * Picks the battle's music from two inputs, the battle mode and the enemies that are added. Both
 * lead to Play, which asks GetBgmFilePath for the track that suits the current flags. Those flags
 * only ever go from false to true, so the music never falls back from the dying boss's to an
 * earlier one. The hand-over data and the sound player are held by reference and must outlive this
 * object.
 */
#include "Presentation/InGame/View/InGameSoundPlayer.h"

#include "Core/Log.h"
#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Domain/SceneDTO/ToInGameDTO.h"

namespace Vorlan::Presentation::InGame::View {

using namespace App::Sound;
using Battle::InGameMode;

std::string QuestBgmName(const Domain::SceneDTO::ToInGameDTO& handOver) {
  const auto& quest = *handOver.Quest;
  if (!quest.BgmProperty().empty()) return std::string(quest.BgmProperty());
  Log::Error("Quest {}: BGM名が設定されていません。デフォルトのBGMを使用します。", quest.NameProperty());
  return std::string(GetFileName(Bgm::NormalBattle));
}

InGameSoundPlayer::InGameSoundPlayer(const Domain::SceneDTO::ToInGameDTO& handOver, const Battle::ISpawnedUnitList& units,
                                     const Battle::IReadOnlyInGameModeStatus& status, ISoundPlayer& sounds)
    : handOver_(handOver), sounds_(sounds) {
  // Ties the enemy and boss subscriptions to this object's own end, for battles in which no boss
  // reaches its dying state.
  untilBossIsDying_.EndWith(lifetime_);
  // Without DistinctUntilChanged, a repeated Play mode would start the track again from 0.
  status.Mode().DistinctUntilChanged().Subscribe(lifetime_, [this](InGameMode mode) { Follow(mode); });
  units.GetEnemyList().ObserveAdd().Subscribe(untilBossIsDying_, [this](const CollectionEvent<Battle::IEnemyUnit*>& added) {
    if (added.value->IsBoss()) Watch(*added.value);
  });
}

void InGameSoundPlayer::StopBgmOnVictory() {
  if (!isBossDying_) sounds_.StopBgm();
}

std::string InGameSoundPlayer::GetBgmFilePath() const {
  if (isBossDying_) return SoundBgmMap::GetFilePath(Bgm::BattleDyingBoss);
  return isInBossBattle_ ? SoundBgmMap::GetFilePath(Bgm::BattleBoss) : SoundBgmMap::GetFilePath(QuestBgmName(handOver_));
}

void InGameSoundPlayer::Follow(InGameMode mode) {
  if (mode == InGameMode::StartAnimation) {
    currentBgmFilePath_ = GetBgmFilePath();  // A quest without music says so as its battle opens.
    sounds_.StopBgm();
    sounds_.PlaySe(Se::BattleStart);
  } else if (mode == InGameMode::Play) {
    // If End stored 42 seconds, the track resumes at 42, and the exchange resets the time so that
    // a later start begins at 0.
    Play(std::exchange(bgmTime_, 0));
  } else if (mode == InGameMode::End && !isBossDying_) {
    // The position is taken before the track is stopped.
    bgmTime_ = sounds_.BgmTime();
    sounds_.StopBgm();
  }
}

void InGameSoundPlayer::Watch(const Battle::IEnemyUnit& boss) {
  // Only the first boss starts the boss music. Later ones just gain a damage watch.
  if (!std::exchange(isInBossBattle_, true)) Play();
  boss.DamageStatus().OnDamage().Subscribe(untilBossIsDying_, [this, &boss] {
    if (!boss.DamageStatus().IsDyingBoss()) return;
    // Set before Play, because GetBgmFilePath reads it. Ending the lifetime afterwards drops the
    // watches on the enemy list and on every boss, so the dying track is started once.
    isBossDying_ = true;
    Play();
    untilBossIsDying_.End();
  });
}

void InGameSoundPlayer::Play(float startTime) {
  currentBgmFilePath_ = GetBgmFilePath();
  sounds_.PlayBgm(currentBgmFilePath_, {.StartTime = startTime});
}

}  // namespace Vorlan::Presentation::InGame::View
