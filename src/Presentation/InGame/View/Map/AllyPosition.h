#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Domain/InGame/Model/Placement/AllyPlace.h"
#include "Domain/InGame/Model/Placement/RelocationPlace.h"
#include "Domain/User/Model/UserPreferences.h"
#include "Engine/Graphics/PicturesAhead.h"
#include "Engine/Graphics/WorldRenderers.h"
#include "Engine/Scene/SceneObject.h"
#include "Presentation/InGame/Service/StageResourceLoaders.h"

namespace Vorlan::Presentation::InGame::View {

/// A placement point: a square of its attribute's colour that shows whether the hero in hand may go there, and at what cost. Its
/// collider lies below it. The kinds differ only in their model.
class AllyPositionBase : public Engine::Component {
 public:
  void Construct(Service::IAllyPositionResourceLoader& resourceLoader, Domain::User::Model::IReadUserPreferences& preferences);
  /// Must precede the highlights.
  void Initialize(const Battle::IAllyPlaces& allyPlaces) { allyPlaces_ = &allyPlaces; }

  /// Its place among its siblings.
  [[nodiscard]] int Id() const { return id_; }
  [[nodiscard]] Engine::SceneObject& View() const { return Object(); }
  /// Of the point that it stands on.
  [[nodiscard]] const std::string& Label() const { return label_; }
  [[nodiscard]] bool IsFaceToRight() const { return isFaceToRight_; }
  [[nodiscard]] bool IsUnitAttribute(Battle::UnitAttribute attribute) const { return attribute == *attribute_; }
  [[nodiscard]] bool IsPlaceable(Battle::AttackActionType type) const { return Enabled() && GetModel()->IsMatchType(type); }
  /// Made at the first call, from where the point then is.
  [[nodiscard]] const std::shared_ptr<const Battle::IAllyPlace>& GetModel() const;

  void StartShowSortieable() { isShowSortieable_ = true; }
  void EndShowSortieable();
  void StartShowCantSortiable() { SwitchTarget(false, true); }
  void EndShowCantSortiable() { SwitchTarget(false, false); }
  void StartShowRelocatable(Battle::RelocationPlacePtr location) { location_ = std::move(location); }
  void EndShowRelocatable();
  /// Plays the flourish for a hero of the point's own attribute, from its beginning.
  void ShowElementVfx();

 protected:
  template <class Place>
  [[nodiscard]] std::shared_ptr<const Battle::IAllyPlace> MakePlace() const {
    return std::make_shared<Place>(id_, Battle::Position(Object().Position()), *attribute_, Label());
  }

 private:
  [[nodiscard]] virtual std::shared_ptr<const Battle::IAllyPlace> CreateModel() const = 0;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void SwitchTarget(bool isTarget, bool isShowCantPlace);
  /// Begins the pixels of its highlights, hidden until a hero is in hand, which the battle's first choice would otherwise wait
  /// for: while the battle loads behind its curtain, once the field's camera is placed. They are kept for as long as the point
  /// is, however long the first choice is put off.
  void PrefetchHighlights();
  Engine::PicturesAhead& HighlightsHeld();
  void ShowCost(float cost);
  void HideCost() { costView_->SetActive(false); }

  Engine::Field<std::string> label_{this, "label"};
  Engine::Field<Battle::UnitAttribute> attribute_{this, "attribute"};
  Engine::Field<bool> isFaceToRight_{this, "isFaceToRight", true};
  Engine::Field<float> attributeOffIconAlpha_{this, "attributeOffIconAlpha", 0.6f};
  Engine::Ref<Engine::SceneObject> costView_{this, "costView"};
  Engine::Ref<Engine::TextRenderer> cost_{this, "cost"};
  Engine::Ref<Engine::SpriteRenderer> activeIcon_{this, "activeIcon"};
  Engine::Ref<Engine::SpriteRenderer> unitAttributeOnIcon_{this, "unitAttributeOnIcon"};
  Engine::Ref<Engine::SpriteRenderer> inactiveIcon_{this, "inactiveIcon"};
  Engine::Ref<Engine::SpriteRenderer> unitAttributeOffIcon_{this, "unitAttributeOffIcon"};
  Engine::Ref<Engine::SceneObject> cantPlaceIcon_{this, "cantPlaceIcon"};

  Service::IAllyPositionResourceLoader* resourceLoader_ = nullptr;
  Domain::User::Model::IReadUserPreferences* preferences_ = nullptr;
  const Battle::IAllyPlaces* allyPlaces_ = nullptr;
  mutable std::shared_ptr<const Battle::IAllyPlace> model_;
  Battle::RelocationPlacePtr location_;
  Engine::Handle<Engine::SceneObject> activeElementVfx_;
  int id_ = 0;
  bool isShowSortieable_ = false;
  /// What the pixels of its highlights and of its burst made ahead are held for, from the first time that it readies them.
  std::optional<Engine::PicturesAhead> highlightsHeld_;
};
using IAllyPosition = AllyPositionBase;

template <class Place>
class AllyPositionOf final : public AllyPositionBase {
  [[nodiscard]] std::shared_ptr<const Battle::IAllyPlace> CreateModel() const override { return MakePlace<Place>(); }
};
using MeleePosition = AllyPositionOf<Battle::AllyMeleeState>;
using ShooterPosition = AllyPositionOf<Battle::AllyShooterState>;
using AnythingPosition = AllyPositionOf<Battle::AllyAnythingState>;

}  // namespace Vorlan::Presentation::InGame::View
