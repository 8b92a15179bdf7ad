#pragma once

#include <string>

#include "Engine/Animation/SequencePlayer.h"

namespace Vorlan::Presentation::InGame::View {

/// A bastion on the map.
class AllyBase final : public Engine::Component {
 public:
  /// Of the point that it stands on.
  [[nodiscard]] const std::string& Label() const { return label_; }

  /// Greets the start of the battle.
  void PlayTimeline() {
    timeline_->SetActive(true);
    timeline_->Play();
  }

 private:
  void Awake() override { timeline_->SetActive(false); }

  Engine::Ref<Engine::SequencePlayer> timeline_{this, "timeline"};
  Engine::Field<std::string> label_{this, "label"};
};

}  // namespace Vorlan::Presentation::InGame::View
