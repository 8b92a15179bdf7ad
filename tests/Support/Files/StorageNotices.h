#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "Domain/Api/Model/Error.h"

namespace Vorlan::Testing {

/// Stands in for the notice of a disk that cannot be written: counts how often the player was told, and closes when the test
/// says so.
class StorageNotices final : public Domain::Api::Model::IStorageErrorNotice {
 public:
  void Tell(std::function<void()> closed) override {
    ++told;
    if (closed) waiting_.push_back(std::move(closed));
  }
  /// As the player would, once they have made room.
  void Close() {
    for (auto& closed : std::exchange(waiting_, {})) closed();
  }

  int told = 0;

 private:
  std::vector<std::function<void()>> waiting_;
};

}  // namespace Vorlan::Testing
