/*
 * Adds up the byte counts of the bundles that an operation waits for, and offers its completion to
 * early and late subscribers alike.
 */
#include "Engine/Content/Operation.h"

namespace Vorlan::Engine {

ByteCounts OperationHandle::GetDownloadStatus() const {
  ByteCounts sum{.IsDone = IsDone()};
  for (const auto& download : state_->downloads) {
    sum.TotalBytes += download->TotalBytes;
    sum.DownloadedBytes += download->DownloadedBytes;
  }
  return sum;
}

float OperationHandle::PercentComplete() const {
  const ByteCounts counts = GetDownloadStatus();
  // Decided before the bytes, so an operation that failed or had nothing to download also reports
  // 1.
  if (counts.IsDone) return 1;
  return counts.TotalBytes > 0 ? static_cast<float>(counts.DownloadedBytes) / static_cast<float>(counts.TotalBytes) : 0;
}

Stream<> OperationHandle::OnCompleted() const {
  return Stream<>::Defer([state = state_] { return state->isDone ? Stream<>::Return() : state->completed.First(); });
}

}  // namespace Vorlan::Engine
