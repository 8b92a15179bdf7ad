/*
 * Turns the sound player's callback-style preloading into routines. Both public methods wrap their
 * player call in a small function and give it to `PreLoad`, which waits for one of the player's
 * two callbacks and then calls the matching one of the caller's.
 */
#include "Presentation/InGame/Service/VfxResourceLoader.h"

#include "Core/Format.h"

namespace Vorlan::Presentation::InGame::Service {
namespace {

/// `begin` takes a lifetime and the sound player's two callbacks.
template <class Begin>
Routine PreLoad(const char* operation, Begin begin, Completion<> onFinish, OnFailure onFailed) {
  using Problem = std::optional<std::string>;
  // An empty optional stands for success, and a filled one holds the failure message.
  const Problem problem = co_await Callback<Problem>([&](const Emitter<Problem>& done) {
    begin(
        done.Scope(), [done] { done.OnNext(); },
        [done, operation](const std::string& error, const std::string& file) {
          done.OnNext(fmt::format("{} failed. {} : {}", operation, error, file));
        });
  });
  if (problem) {
    CallIfPresent(onFailed, *problem);
  } else {
    CallIfPresent(onFinish);
  }
}

}  // namespace

Routine SoundPreLoader::PreLoadBgmAsync(std::string bgmName, Completion<> onFinish, OnFailure onFailed) const {
  // The name is copied into the function, because this method returns its routine before the
  // player's work is finished.
  const auto begin = [this, bgmName](Lifetime& scope, auto... callbacks) { sounds_.PreLoadBGM(scope, bgmName, callbacks...); };
  return PreLoad("PreLoadBgm", begin, std::move(onFinish), std::move(onFailed));
}

Routine SoundPreLoader::PreLoadSeAsync(std::string seName, Completion<> onFinish, OnFailure onFailed) const {
  const auto begin = [this, seName](Lifetime& scope, auto... callbacks) { sounds_.PreLoadSe(scope, seName, callbacks...); };
  return PreLoad("PreLoadSe", begin, std::move(onFinish), std::move(onFailed));
}

}  // namespace Vorlan::Presentation::InGame::Service
