#pragma once

#include <string>
#include <vector>

#include "Domain/InGame/Model/Route/UnitDirections.h"
#include "Engine/Scene/SceneObject.h"
#include "Presentation/InGame/Vocabulary.h"

namespace Vorlan::Presentation::InGame::View {

/// A labelled point of the map, on which routes, placement points and bases lie.
class DirectionPoint final : public Engine::Component {
 public:
  [[nodiscard]] const std::string& Label() const { return label_; }
  [[nodiscard]] Battle::UnitDirectionPoint ToModel() const;
  /// Takes its depth from its height, or from the stage object that it lies on.
  void UpdatePosition();

 private:
  void Awake() override { UpdatePosition(); }

  Engine::Field<std::string> label_{this, "label"};
  Engine::OptionalRef<Engine::SceneObject> parent_{this, "parent"};
};

/// One route of the map. It names its points by their labels, in walking order.
class Directions final : public Engine::Component {
 public:
  [[nodiscard]] int Id() const { return id_; }
  /// Fails for a label that the map lacks.
  [[nodiscard]] std::vector<DirectionPoint*> Points() const;
  [[nodiscard]] Battle::UnitDirections ToModel() const;

 private:
  Engine::Field<int> id_{this, "number"};
  Engine::Field<std::vector<std::string>> labels_{this, "labels"};
  Engine::Field<Battle::DirectionType> directionType_{this, "directionType"};
  Engine::Field<int> seamIndex_{this, "seamIndex"};
  Engine::Field<bool> isGround_{this, "isGround", true};
};

}  // namespace Vorlan::Presentation::InGame::View
