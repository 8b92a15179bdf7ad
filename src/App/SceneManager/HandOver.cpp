/*
 * Binds a record into the next scene's container by subscribing before the load is requested.
 */
#include "App/SceneManager/HandOver.h"

namespace Vorlan::App::SceneManager {

void HandOver::LoadSceneWith(Scene scene, std::function<void(Container&)> bind) {
  // During a change, `bind` would reach that change's container instead.
  if (!scenes_.IsLoading()) {
    containers_.OnCompleted()
        .TakeUntil(notices_.OnAfterLoadScene())
        .Subscribe(lifetime_, [bind = std::move(bind)](Container* next) { bind(*next); });
  }
  scenes_.LoadScene(scene);
}

}  // namespace Vorlan::App::SceneManager
