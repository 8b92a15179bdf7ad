#pragma once

#include <functional>
#include <map>
#include <string>

#include "Core/Reactive/Stream.h"

namespace Vorlan::Domain::Master::Model {

/// What the title sequence needs of freshly loaded master data.
struct Master {
  std::map<std::string, std::string, std::less<>> GameStringsDictionary;
};

/// How far the master data have come: first through the cached tables, then through the groups to download.
struct DownloadProgress {
  bool IsLoadLocalMaster = false;
  int LoadCount = 0;
  int LoadMax = 0;

  bool operator==(const DownloadProgress&) const = default;
};
using IDownloadProgress = DownloadProgress;

class IMasterRepository {
 public:
  virtual ~IMasterRepository() = default;
  /// Brings the tables up to date. A failure reaches the player through the API's error stream and calls nothing here.
  virtual void LoadMaster(Lifetime& lifetime, std::function<void(const Master&)> onSucceeded) = 0;
  /// Empties the tables and their cache.
  virtual void DeleteAllMaster() = 0;
};

class IMasterRepositoryObservable {
 public:
  virtual ~IMasterRepositoryObservable() = default;
  [[nodiscard]] virtual Stream<DownloadProgress> OnUpdateDonloadProgress() const = 0;
};

}  // namespace Vorlan::Domain::Master::Model
