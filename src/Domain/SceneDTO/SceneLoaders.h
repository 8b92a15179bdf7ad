#pragma once

namespace Vorlan::Domain::SceneDTO {

/// Loads the scene that sums up the introductory battle.
class ITutorialSummaryLoader {
 public:
  virtual ~ITutorialSummaryLoader() = default;
  virtual void LoadScene() = 0;
};

/// Loads the developer's stage select.
class ISelectStageLoader {
 public:
  virtual ~ISelectStageLoader() = default;
  virtual void LoadScene() = 0;
};

}  // namespace Vorlan::Domain::SceneDTO
