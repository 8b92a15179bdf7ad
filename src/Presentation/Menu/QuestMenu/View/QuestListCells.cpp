#include "Presentation/Menu/QuestMenu/View/QuestListCells.h"

#include <algorithm>

#include "App/Context/Context.h"
#include "App/Extensions/NumericalExtensions.h"
#include "Core/Format.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Storage/Preferences.h"

namespace Vorlan::Presentation::Menu::QuestMenu::View {

VORLAN_COMPONENT(QuestClearUnlockAnimationSound);

bool IsUnlockConsumed(const Engine::Preferences& store, const std::string& key) { return store.GetInt(key) != 0; }

void ConsumeUnlock(Engine::Preferences& store, const std::string& key) {
  store.SetInt(key, 1);
  store.Save();
}

void QuestClearUnlockAnimationSound::Start() {
  // Found while the cell is in its list: a lesson may lift the cell onto its own canvas, outside every scene's services, before
  // the animation plays.
  FindSoundPlayer();
  if (auto* animator = Object().GetComponent<Engine::Animator>()) {
    animator->OnEvent("PlayQuestClearUnlock").Subscribe(lifetime_, [this](const auto&) { PlayQuestClearUnlock(); });
  }
}

void QuestClearUnlockAnimationSound::PlayQuestClearUnlock() {
  FindSoundPlayer();
  App::Sound::PlaySe(soundPlayer_, App::Sound::Se::QuestClearUnlock);
}

void QuestClearUnlockAnimationSound::FindSoundPlayer() {
  // Cells made by code are not injected; the scene's player serves them.
  if (Container* container = soundPlayer_ ? nullptr : App::Context::Context::ContainerOf(Object())) {
    soundPlayer_ = container->TryResolve<App::Sound::ISoundPlayer>();
  }
}

}  // namespace Vorlan::Presentation::Menu::QuestMenu::View
