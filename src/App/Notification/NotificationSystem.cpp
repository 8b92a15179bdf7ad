/*
 * Opens, finds and closes pooled banners. The first `Open` fills the pool from its panel, and each
 * call then picks an idle banner by the class of its last parameters. `open_` holds the lent
 * banners; one leaves it when its close animation ends, or at once when `Close` is called here.
 */
#include "App/Notification/NotificationSystem.h"

#include <algorithm>

#include "Engine/Scene/SceneObject.h"

namespace Vorlan::App::Notification {

AbstractNotification* NotificationSystem::Open(std::shared_ptr<Parameters> parameters) {
  if (!parameters) Fail("A banner needs parameters.");
  Engine::SceneObject& panel = canvases_.GetCanvasPanel(parameters->CanvasLayer());
  // Later calls keep this pool, even when their parameters name another layer.
  if (!pool_) CollectPool(panel);
  AbstractNotification* banner = FindIdle(*parameters);
  if (!banner) {
    Log::Warning("Notification is not found.");
    return nullptr;
  }
  banner->Initialize(std::move(parameters));
  open_.emplace_back(banner);
  banner->SetActive(true);
  banner->PlayOpenAnimation();
  opened_.OnNext();
  return banner;
}

void NotificationSystem::CollectPool(Engine::SceneObject& panel) {
  pool_.emplace();
  for (AbstractNotification* banner : panel.GetComponentsInChildren<AbstractNotification>(Engine::Inactive::Include)) {
    pool_->emplace_back(banner);
    // `FindIdle` skips a banner without parameters, so each needs some of its own class before its
    // first opening.
    banner->CreateDummyParameter();
    banner->OnClosed().Subscribe(lifetime_, [this, banner] {
      std::erase(open_, Banner(banner));
      closed_.OnNext();
    });
  }
}

AbstractNotification* NotificationSystem::FindIdle(const Parameters& parameters) const {
  const auto found = std::ranges::find_if(*pool_, [&](const Banner& banner) {
    const Parameters* last = banner->GetParameters().get();
    return last && typeid(*last) == typeid(parameters) && std::ranges::count(open_, banner) == 0;
  });
  return found == pool_->end() ? nullptr : found->Get();
}

bool NotificationSystem::Exists(std::string_view name) const {
  return std::ranges::any_of(open_, [name](const Banner& banner) { return banner->Object().Name() == name; });
}

AbstractNotification* NotificationSystem::FindNotification(const std::type_info& type) const {
  const auto found = std::find_if(open_.rbegin(), open_.rend(), [&](const Banner& banner) {
    // Through a reference, `typeid` gives the object's own class, so a subclass of `type` does not
    // match.
    const AbstractNotification& view = *banner;
    return typeid(view) == type;
  });
  return found == open_.rend() ? nullptr : found->Get();
}

void NotificationSystem::Close() {
  // The list is emptied first, so the erase in the `OnClosed` handler cannot disturb this loop.
  for (const Banner& banner : std::exchange(open_, {})) banner->Close();
}

void NotificationSystem::Close(Layer layer) {
  // Loops over a copy, because the body erases from `open_`.
  for (const Banner& banner : std::vector(open_)) {
    if (banner->Layer() != layer.No) continue;
    std::erase(open_, banner);
    banner->Close();
  }
}

}  // namespace Vorlan::App::Notification
