#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

/// Puts an icon into a row's list: those of effects that raise come first, each side in the order the icons came.
template <class Icon>
void InsertIcon(std::vector<Engine::Handle<Icon>>& icons, Icon& icon) {
  icons.emplace_back(icon);
  std::ranges::stable_sort(icons, std::greater<>{}, [](const auto& each) { return each && each->IsPositive(); });
}

/// Takes an icon out of a row's list and destroys it.
template <class Icon>
void EraseIcon(std::vector<Engine::Handle<Icon>>& icons, typename std::vector<Engine::Handle<Icon>>::iterator at) {
  const Engine::Handle<Icon> icon = *at;
  icons.erase(at);
  if (icon) icon->Object().Destroy();
}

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

 private:
  friend EffectIconBase;
  void LoadIcon(const std::string& iconPath, Service::IEffectIconResourceLoader& loader) { LoadSprite(iconPath, loader); }
};

/// The row of icons over a unit, one for each effect and ailment that holds on it, favourable ones first. When there are more
/// than a page holds, it shows each page for a while and cross-fades to the next, on the engine's clock, so that it goes on
/// while the battle is paused. In world units; part of every unit view, which `UnitSkillEffectObserver` drives.
class UnitEffectIcons final : public Engine::Component {
 public:
  static constexpr float HoldSeconds = 1.5f;
  static constexpr float CrossFadeSeconds = 0.5f;

  void Construct(Service::IEffectIconResourceLoader& resourceLoader);

  /// Counts the key's icon, adds it, or takes it away at 0.
  void ShowCountableIcon(const UnitEffectIconKey& key, const Battle::EffectVfxNames& effectVfxNames, int count, bool isPositive);
  /// Always a new icon, even for a key that has one.
  void ShowNonCountableIcon(const UnitEffectIconKey& key, const Battle::EffectVfxNames& effectVfxNames, bool isPositive);
  void RemoveNonCountableIcon(const UnitEffectIconKey& key);
  void ShowDisorderIcon(const std::shared_ptr<Battle::IDisorder>& disorder);
  void RemoveDisorderIcon(const std::shared_ptr<Battle::IDisorder>& disorder);
  /// Shows the icons of the page in view again; those of other pages are left as they are.
  void SetAllRenderersActive();
  /// New icons start hidden until `SetAllRenderersActive`; those that exist are left as they are.
  void SetAllRenderersInActive();

  void RestartCrossFade();
  void CancelCrossFade();
  /// True when nothing is to be shown or something is.
  [[nodiscard]] bool ExistsInDisplayIcons() const;

  [[nodiscard]] const std::vector<Engine::Handle<UnitEffectIcon>>& Icons() const { return icons_; }

 private:
  UnitEffectIcon& MakeIcon();
  void AddIcon(UnitEffectIcon& icon);
  void RemoveIcon(std::vector<Engine::Handle<UnitEffectIcon>>::iterator at);
  void AlignmentIcons();
  Routine CrossFadeIconsAlternatelyAsync();
  [[nodiscard]] int PageSize() const { return std::max(*displayNum_, 1); }

  void OnEnable() override { RestartCrossFade(); }
  void OnDisable() override { CancelCrossFade(); }

  Engine::TemplateRef unitEffectIcon_{this, "unitEffectIcon"};
  Engine::Field<float> diffIconPosX_{this, "diffIconPosX", 0.335f};
  Engine::Field<float> firstIconPosX_{this, "firstIconPosX", -0.5f};
  Engine::Field<int> displayNum_{this, "displayNum", 4};

  Service::IEffectIconResourceLoader* resourceLoader_ = nullptr;
  std::vector<Engine::Handle<UnitEffectIcon>> icons_;
  bool isRenderer_ = true;
  int crossFadeStartIndex_ = 0;
  Subscription crossFadeIterator_;
  /// Counts the changes of the row, so that a page at rest is not set again in every frame.
  std::uint64_t change_ = 0;
};

}  // namespace Vorlan::Presentation::InGame::View
