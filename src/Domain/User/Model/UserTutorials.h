#pragma once

#include "Core/Reactive/ReactiveCollection.h"

namespace Vorlan::Domain::User::Model {

/// The ids of the tutorials that the server has recorded as completed.
class UserTutorials final : public IDisposable {
 public:
  ReactiveCollection<int> TutorialIds;

  void Dispose() override { TutorialIds.Dispose(); }
};

}  // namespace Vorlan::Domain::User::Model
