#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Core/FrameLoop.h"
#include "Core/Routine.h"
#include "Domain/InGame/Model/Ailment/Disorder.h"
#include "Domain/InGame/Model/Effect/EffectVfxNames.h"
#include "Domain/InGame/Model/Effect/Guid.h"
#include "Domain/InGame/Model/SkillFwd.h"
#include "Engine/Graphics/WorldRenderers.h"
#include "Engine/Template/Template.h"
#include "Presentation/InGame/Service/StageResourceLoaders.h"

namespace Vorlan::Presentation::InGame::View {

/// Which icon, and which lasting effect, an effect has on its unit: the skill effect that it came from, and its type in the slot
/// of its kind; the other three slots hold -1.
struct UnitEffectIconKey {
  Battle::Guid guid;
  int statusUpDownType = -1;
  int buffDebuffType = -1;
  int enchantAttackType = -1;
  int criticalTargetingType = -1;

  auto operator<=>(const UnitEffectIconKey&) const = default;
};

/// How one held effect of a unit shows: its icon's key, its looks, whether it is favourable, and how its stacks count.
struct ShownEffect {
  UnitEffectIconKey key;
  const Battle::EffectVfxNames* names = nullptr;
  bool isPositive = false;
  bool isStackable = false;
  bool isStackCountable = false;
};

/// Tells of each status change, buff or debuff, critical-targeting effect and enchanted attack that `unit` gains or loses, until
/// `lifetime` ends. Ailments are not among them.
void ObserveShownEffects(Lifetime& lifetime, const Battle::ISkillEffectable& unit, std::function<void(const ShownEffect&)> added,
                         std::function<void(const ShownEffect&)> removed);

/// What an effect icon keeps in either of its rows, over the picture and text types of its renderers: the effect or ailment
/// that it stands for, whether it is favourable, and its picture and number, which fade together. `Icon` loads the picture
/// (`LoadIcon`) and shows the number (`UpdateCount`) in its own way.
template <class Icon, class Picture, class Text>
class EffectIconBase : public Engine::Component {
 public:
  void Show(const UnitEffectIconKey& key, int count, const std::string& iconPath, Service::IEffectIconResourceLoader& loader,
            bool isPositive) {
    Show(key, iconPath, loader, isPositive);
    Self().UpdateCount(count);
  }
  void Show(const UnitEffectIconKey& key, const std::string& iconPath, Service::IEffectIconResourceLoader& loader,
            bool isPositive) {
    iconKey_ = key;
    isPositive_ = isPositive;
    Self().LoadIcon(iconPath, loader);
  }
  void Show(const std::shared_ptr<Battle::IDisorder>& disorder, Service::IEffectIconResourceLoader& loader) {
    disorder_ = disorder;
    isPositive_ = false;
    Self().LoadIcon(disorder->EffectVfxNames().IconPath, loader);
  }

  [[nodiscard]] bool IsSame(const UnitEffectIconKey& key) const { return !disorder_ && iconKey_ == key; }
  [[nodiscard]] bool IsSame(const Battle::IDisorder& disorder) const { return disorder_.get() == &disorder; }
  [[nodiscard]] const std::string& Count() const { return text_->Text(); }

  [[nodiscard]] bool IsPositive() const { return isPositive_; }
  [[nodiscard]] float Alpha() const { return icon_->Alpha(); }
  /// Fades the picture and its number together.
  void SetAlpha(float alpha) {
    icon_->SetAlpha(alpha);
    text_->SetAlpha(alpha);
  }

 protected:
  explicit EffectIconBase(const UnitEffectIconKey& initialKey) : iconKey_(initialKey) {}

  /// Tied to the icon, not to its page being in view: an icon that goes first takes its load with it.
  void LoadSprite(const std::string& iconPath, Service::IEffectIconResourceLoader& loader) {
    Core::Start(GetLifetime(), loader.LoadEffectIconAsync(iconPath, [this](const Engine::SpritePtr& sprite) {
      if (sprite) icon_->SetSprite(sprite);
    }));
  }

  Engine::Ref<Picture> icon_{this, "icon"};
  Engine::Ref<Text> text_{this, "text"};

 private:
  Icon& Self() { return static_cast<Icon&>(*this); }

  UnitEffectIconKey iconKey_;
  std::shared_ptr<Battle::IDisorder> disorder_;
  bool isPositive_ = false;
};

/// A row of effect icons, favourable ones first, each side in the order the icons came. When there are more than a page holds,
/// it shows each page for `HoldSeconds` and cross-fades to the next in `CrossFadeSeconds`, on the engine's clock, so that it
/// goes on while the battle is paused. `Row` makes its icons (`MakeIcon`) in its own way; the positions are in its units.
template <class Row, class Icon>
class EffectIconRow : public Engine::Component {
 public:
  using IconList = std::vector<Engine::Handle<Icon>>;
  static constexpr float HoldSeconds = 1.5f;
  static constexpr float CrossFadeSeconds = 0.5f;

  void Construct(Service::IEffectIconResourceLoader& resourceLoader) { resourceLoader_ = &resourceLoader; }

  /// Counts the key's icon, adds it, or takes it away at 0.
  void ShowCountableIcon(const UnitEffectIconKey& key, const Battle::EffectVfxNames& effectVfxNames, int count, bool isPositive) {
    const auto found = std::ranges::find_if(icons_, [&key](const auto& icon) { return icon && icon->IsSame(key); });
    if (found != icons_.end()) {
      if (count != 0) return (*found)->UpdateCount(count);
      return RemoveIcon(found);
    }
    if (count == 0) return;
    if (Icon* icon = NewIcon()) {
      icon->Show(key, count, effectVfxNames.IconPath, *resourceLoader_, isPositive);
      AddIcon(*icon);
    }
  }
  /// Always a new icon, even for a key that has one.
  void ShowNonCountableIcon(const UnitEffectIconKey& key, const Battle::EffectVfxNames& effectVfxNames, bool isPositive) {
    if (Icon* icon = NewIcon()) {
      icon->Show(key, effectVfxNames.IconPath, *resourceLoader_, isPositive);
      AddIcon(*icon);
    }
  }
  void RemoveNonCountableIcon(const UnitEffectIconKey& key) {
    const auto found = std::ranges::find_if(icons_, [&key](const auto& icon) { return icon && icon->IsSame(key); });
    if (found != icons_.end()) RemoveIcon(found);
  }
  void ShowDisorderIcon(const std::shared_ptr<Battle::IDisorder>& disorder) {
    if (!disorder) return;
    if (Icon* icon = NewIcon()) {
      icon->Show(disorder, *resourceLoader_);
      AddIcon(*icon);
    }
  }
  void RemoveDisorderIcon(const std::shared_ptr<Battle::IDisorder>& disorder) {
    if (!disorder) return;
    const auto found = std::ranges::find_if(icons_, [&disorder](const auto& icon) { return icon && icon->IsSame(*disorder); });
    if (found != icons_.end()) RemoveIcon(found);
  }

  void RestartCrossFade() {
    CancelCrossFade();
    crossFadeIterator_ = Core::Start(WhileActive(), CrossFadeIconsAlternatelyAsync());
  }
  void CancelCrossFade() {
    crossFadeIterator_.Dispose();
    crossFadeStartIndex_ = 0;
  }
  /// True when nothing is to be shown or something is.
  [[nodiscard]] bool ExistsInDisplayIcons() const {
    return icons_.empty() || std::ranges::any_of(icons_, [](const auto& icon) { return icon && icon->Object().ActiveSelf(); });
  }

  [[nodiscard]] const IconList& Icons() const { return icons_; }
  /// Where a page of the icons stands across the row, in its units: from the first one's left edge to the last one's right.
  /// Empty for none.
  [[nodiscard]] std::optional<std::pair<float, float>> PageExtent() const {
    const int shown = std::min(static_cast<int>(icons_.size()), PageSize());
    if (shown == 0 || !icons_.front()) return std::nullopt;
    const float half = icons_.front()->Object().Size().x / 2;
    return std::pair{*firstIconPosX_ - half, *firstIconPosX_ + *diffIconPosX_ * static_cast<float>(shown - 1) + half};
  }

 protected:
  EffectIconRow(std::string_view templateName, float firstIconPosX, float diffIconPosX)
      : iconTemplate_(this, templateName),
        firstIconPosX_(this, "firstIconPosX", firstIconPosX),
        diffIconPosX_(this, "diffIconPosX", diffIconPosX) {}

  /// Takes every icon away.
  void ClearIcons() {
    for (const auto& icon : icons_) {
      if (icon) icon->Object().Destroy();
    }
    icons_.clear();
    crossFadeStartIndex_ = 0;
    ++change_;
  }
  /// Makes the page in view be set again, as after a change of the row.
  void MarkChanged() { ++change_; }

  Engine::TemplateRef iconTemplate_;

 private:
  /// A page of no icons would never end; such a row shows one at a time.
  [[nodiscard]] int PageSize() const { return std::max(*displayNum_, 1); }

  Icon* NewIcon() {
    if (!resourceLoader_) return nullptr;
    return &static_cast<Row&>(*this).MakeIcon();
  }
  void AddIcon(Icon& icon) {
    icon.SetActive(true);
    icons_.emplace_back(icon);
    std::ranges::stable_sort(icons_, std::greater<>{}, [](const auto& each) { return each && each->IsPositive(); });
    AlignmentIcons();
  }
  void RemoveIcon(typename IconList::iterator at) {
    const Engine::Handle<Icon> icon = *at;
    icons_.erase(at);
    if (icon) icon->Object().Destroy();
    AlignmentIcons();
  }
  void AlignmentIcons() {
    ++change_;
    const int page = PageSize();
    for (int index = 0; index < static_cast<int>(icons_.size()); ++index) {
      if (const auto& icon = icons_[static_cast<std::size_t>(index)]) {
        const float slot = static_cast<float>((index + crossFadeStartIndex_) % page);
        icon->Object().SetLocalPosition({*firstIconPosX_ + *diffIconPosX_ * slot, 0, 0});
      }
    }
  }

  Routine CrossFadeIconsAlternatelyAsync() {
    const auto inPage = [this](int index, int start) { return index >= start && index < start + PageSize(); };
    const auto each = [this](const auto& visit) {
      // Icons may come and go between frames: the list is read afresh each time.
      for (int index = 0; index < static_cast<int>(icons_.size()); ++index) {
        if (const auto& icon = icons_[static_cast<std::size_t>(index)]) visit(*icon, index);
      }
    };
    const FrameLoop& loop = this->Loop();
    for (;;) {
      const int start = crossFadeStartIndex_;
      bool lost = false;
      // A page at rest changes only when the row does.
      std::optional<std::uint64_t> shownChange;
      for (float elapsed = 0; !lost;) {
        if (shownChange != change_) {
          shownChange = change_;
          each([&](Icon& icon, int index) {
            const bool shown = inPage(index, start);
            icon.SetAlpha(shown ? 1 : 0);
            icon.SetActive(shown);
          });
        }
        co_await Next(loop.After());
        lost = !ExistsInDisplayIcons();
        elapsed += loop.DeltaTime();
        if (elapsed >= HoldSeconds) break;
      }
      // A page that removals left past the end of the list starts the paging again from the first.
      if (lost) {
        crossFadeStartIndex_ = 0;
        continue;
      }
      const int next = start + PageSize() < static_cast<int>(icons_.size()) ? start + PageSize() : 0;
      if (next == start) continue;
      for (float fade = 0; fade < CrossFadeSeconds; fade += loop.DeltaTime()) {
        const float rate = std::clamp(fade / CrossFadeSeconds, 0.0f, 1.0f);
        each([&](Icon& icon, int index) {
          const bool leaving = inPage(index, start);
          const bool coming = !leaving && inPage(index, next);
          icon.SetAlpha(leaving ? 1 - rate : coming ? rate : 1);
          icon.SetActive(leaving || coming);
        });
        co_await Next(loop.After());
      }
      co_await Next(loop.After());
      crossFadeStartIndex_ = ExistsInDisplayIcons() ? next : 0;
    }
  }

  void OnEnable() override { RestartCrossFade(); }
  void OnDisable() override { CancelCrossFade(); }

  Engine::Field<float> firstIconPosX_;
  Engine::Field<float> diffIconPosX_;
  Engine::Field<int> displayNum_{this, "displayNum", 4};

  Service::IEffectIconResourceLoader* resourceLoader_ = nullptr;
  IconList icons_;
  int crossFadeStartIndex_ = 0;
  Subscription crossFadeIterator_;
  /// Counts the changes of the row, so that a page at rest is not set again in every frame.
  std::uint64_t change_ = 0;
};

/// One icon of the row over a unit: the picture of an effect or ailment that holds on it, and how many times it is stacked.
/// Made and owned by `UnitEffectIcons`.
class UnitEffectIcon final : public EffectIconBase<UnitEffectIcon, Engine::SpriteRenderer, Engine::TextRenderer> {
 public:
  /// All zero for an ailment's icon.
  UnitEffectIcon()
      : EffectIconBase({.statusUpDownType = 0, .buffDebuffType = 0, .enchantAttackType = 0, .criticalTargetingType = 0}) {}

  /// No number below 2.
  void UpdateCount(int count);

  /// Clears the number and hides it until there is one.
  void Prepare();
  /// Begins the pixels of `picture` as this icon would show it; for the window of `stage` where the icon is in no scene.
  void Prefetch(const Engine::SpritePtr& picture, const Engine::Stage* stage = nullptr);

 private:
  friend EffectIconBase;
  void LoadIcon(const std::string& iconPath, Service::IEffectIconResourceLoader& loader) { LoadSprite(iconPath, loader); }
};

/// The row of icons over a unit, one for each effect and ailment that holds on it. In world units; part of every unit view,
/// which `UnitSkillEffectObserver` drives.
class UnitEffectIcons final : public EffectIconRow<UnitEffectIcons, UnitEffectIcon> {
 public:
  UnitEffectIcons() : EffectIconRow("unitEffectIcon", -0.5f, 0.335f) {}

  /// Shows the icons of the page in view again; those of other pages are left as they are.
  void SetAllRenderersActive();
  /// New icons start hidden until `SetAllRenderersActive`; those that exist are left as they are.
  void SetAllRenderersInActive() { isRenderer_ = false; }
  /// Begins the pixels of each picture as an icon of the row shows it, with an icon made for it and left switched off; for the
  /// window of `stage` where the row is in no scene.
  void PrefetchIcons(const std::vector<Engine::SpritePtr>& pictures, const Engine::Stage* stage = nullptr);

 private:
  friend EffectIconRow;
  UnitEffectIcon& MakeIcon();

  bool isRenderer_ = true;
};

}  // namespace Vorlan::Presentation::InGame::View
