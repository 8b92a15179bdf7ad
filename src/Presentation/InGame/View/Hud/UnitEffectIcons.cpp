#include "Presentation/InGame/View/Hud/UnitEffectIcons.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Domain/InGame/Model/Ailment/Disorder.h"
#include "Domain/InGame/Model/Effect/EffectVfxNames.h"
#include "Presentation/InGame/Service/InGameLayer.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(UnitEffectIcon);
VORLAN_COMPONENT(UnitEffectIcons);

using Service::InGameLayer;

void UnitEffectIcon::Prepare() {
  // Allies' and enemies' icons alike sit with the allies' gauges.
  icon_->SetSortingOrder(InGameLayer::AllyUnitGauge);
  text_->SetSortingOrder(InGameLayer::AllyUnitGauge);
  text_->SetText("");
  text_->Object().SetActive(false);
}

void UnitEffectIcon::UpdateCount(int count) {
  text_->SetText(count < 2 ? "" : std::to_string(count));
  // The number shows only while there is one, and only while its picture does.
  const bool hasCount = !text_->Text().empty();
  if (hasCount) text_->SetEnabled(icon_->Enabled());
  text_->Object().SetActive(hasCount);
}

void UnitEffectIcons::Construct(Service::IEffectIconResourceLoader& resourceLoader) { resourceLoader_ = &resourceLoader; }

UnitEffectIcon& UnitEffectIcons::MakeIcon() {
  auto& icon = unitEffectIcon_->Instantiate<UnitEffectIcon>(Object());
  if (!isRenderer_) {
    for (Engine::Renderer* renderer : icon.Object().GetComponentsInChildren<Engine::Renderer>(Engine::Inactive::Include))
      renderer->SetEnabled(false);
  }
  icon.Prepare();
  return icon;
}

void UnitEffectIcons::ShowCountableIcon(const UnitEffectIconKey& key, const Battle::EffectVfxNames& effectVfxNames, int count,
                                        bool isPositive) {
  const auto found = std::ranges::find_if(icons_, [&key](const auto& icon) { return icon && icon->IsSame(key); });
  if (found != icons_.end()) {
    if (count != 0) return (*found)->UpdateCount(count);
    return RemoveIcon(found);
  }
  if (count == 0 || !resourceLoader_) return;
  UnitEffectIcon& icon = MakeIcon();
  icon.Show(key, count, effectVfxNames.IconPath, *resourceLoader_, isPositive);
  icon.SetActive(true);
  AddIcon(icon);
}

void UnitEffectIcons::ShowNonCountableIcon(const UnitEffectIconKey& key, const Battle::EffectVfxNames& effectVfxNames,
                                           bool isPositive) {
  if (!resourceLoader_) return;
  UnitEffectIcon& icon = MakeIcon();
  icon.Show(key, effectVfxNames.IconPath, *resourceLoader_, isPositive);
  icon.SetActive(true);
  AddIcon(icon);
}

void UnitEffectIcons::RemoveNonCountableIcon(const UnitEffectIconKey& key) {
  const auto found = std::ranges::find_if(icons_, [&key](const auto& icon) { return icon && icon->IsSame(key); });
  if (found != icons_.end()) RemoveIcon(found);
}

void UnitEffectIcons::ShowDisorderIcon(const std::shared_ptr<Battle::IDisorder>& disorder) {
  if (!disorder || !resourceLoader_) return;
  UnitEffectIcon& icon = MakeIcon();
  icon.Show(disorder, *resourceLoader_);
  icon.SetActive(true);
  AddIcon(icon);
}

void UnitEffectIcons::RemoveDisorderIcon(const std::shared_ptr<Battle::IDisorder>& disorder) {
  if (!disorder) return;
  const auto found = std::ranges::find_if(icons_, [&disorder](const auto& icon) { return icon && icon->IsSame(*disorder); });
  if (found != icons_.end()) RemoveIcon(found);
}

void UnitEffectIcons::AddIcon(UnitEffectIcon& icon) {
  InsertIcon(icons_, icon);
  AlignmentIcons();
}

void UnitEffectIcons::RemoveIcon(std::vector<Engine::Handle<UnitEffectIcon>>::iterator at) {
  EraseIcon(icons_, at);
  AlignmentIcons();
}

void UnitEffectIcons::AlignmentIcons() {
  ++change_;
  const int page = PageSize();
  for (int index = 0; index < static_cast<int>(icons_.size()); ++index) {
    const auto& icon = icons_[static_cast<std::size_t>(index)];
    if (!icon) continue;
    const float slot = static_cast<float>((index + crossFadeStartIndex_) % page);
    icon->Object().SetLocalPosition({*firstIconPosX_ + *diffIconPosX_ * slot, 0, 0});
  }
}

void UnitEffectIcons::SetAllRenderersActive() {
  ++change_;
  isRenderer_ = true;
  for (Engine::Renderer* renderer : Object().GetComponentsInChildren<Engine::Renderer>()) renderer->SetEnabled(true);
}

void UnitEffectIcons::SetAllRenderersInActive() { isRenderer_ = false; }

void UnitEffectIcons::RestartCrossFade() {
  CancelCrossFade();
  crossFadeIterator_ = Core::Start(WhileActive(), CrossFadeIconsAlternatelyAsync());
}

void UnitEffectIcons::CancelCrossFade() {
  crossFadeIterator_.Dispose();
  crossFadeStartIndex_ = 0;
}

bool UnitEffectIcons::ExistsInDisplayIcons() const {
  return icons_.empty() || std::ranges::any_of(icons_, [](const auto& icon) { return icon && icon->Object().ActiveSelf(); });
}

Routine UnitEffectIcons::CrossFadeIconsAlternatelyAsync() {
  const auto inPage = [this](int index, int start) { return index >= start && index < start + PageSize(); };
  const auto each = [this](const auto& visit) {
    // Icons may come and go between frames: the list is read afresh each time.
    for (int index = 0; index < static_cast<int>(icons_.size()); ++index) {
      if (const auto& icon = icons_[static_cast<std::size_t>(index)]) visit(*icon, index);
    }
  };
  const auto deltaTime = [] { return FrameLoop::Current().DeltaTime(); };
  for (;;) {
    const int start = crossFadeStartIndex_;
    bool lost = false;
    // A page at rest changes only when the row does.
    std::optional<std::uint64_t> shownChange;
    for (float elapsed = 0; !lost;) {
      if (shownChange != change_) {
        shownChange = change_;
        each([&](UnitEffectIcon& icon, int index) {
          const bool shown = inPage(index, start);
          icon.SetAlpha(shown ? 1 : 0);
          icon.SetActive(shown);
        });
      }
      co_await NextFrame();
      lost = !ExistsInDisplayIcons();
      elapsed += deltaTime();
      if (elapsed >= HoldSeconds) break;
    }
    // A page that removals left past the end of the list starts the paging again from the first.
    if (lost) {
      crossFadeStartIndex_ = 0;
      continue;
    }
    const int next = start + PageSize() < static_cast<int>(icons_.size()) ? start + PageSize() : 0;
    if (next == start) continue;
    for (float fade = 0; fade < CrossFadeSeconds; fade += deltaTime()) {
      const float rate = std::clamp(fade / CrossFadeSeconds, 0.0f, 1.0f);
      each([&](UnitEffectIcon& icon, int index) {
        const bool leaving = inPage(index, start);
        const bool coming = !leaving && inPage(index, next);
        icon.SetAlpha(leaving ? 1 - rate : coming ? rate : 1);
        icon.SetActive(leaving || coming);
      });
      co_await NextFrame();
    }
    co_await NextFrame();
    crossFadeStartIndex_ = ExistsInDisplayIcons() ? next : 0;
  }
}

}  // namespace Vorlan::Presentation::InGame::View
