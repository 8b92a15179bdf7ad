#pragma once

#include "Core/Ambient.h"
#include "Core/Enum.h"
#include "Core/Routine.h"

namespace Vorlan::Engine {

VORLAN_ENUM(ReviewErrorCode, NoError, ErrorRequestingFlow, ErrorLaunchingFlow);

/// The store's in-app review. The desktop has no store, so a toast stands in for the rating dialog.
class ReviewService : public Ambient<ReviewService> {
 public:
  /// Each takes a frame. One successful request allows one launch.
  Task<ReviewErrorCode> RequestReviewFlow();
  Task<ReviewErrorCode> LaunchReviewFlow();

  /// While false, requests fail, as on a device without the store.
  void SetAvailable(bool available) { isAvailable_ = available; }

 private:
  bool isAvailable_ = true;
  bool isRequested_ = false;
};

}  // namespace Vorlan::Engine
