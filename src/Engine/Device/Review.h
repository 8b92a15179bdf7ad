#pragma once

#include "Core/Ambient.h"
#include "Core/Enum.h"
#include "Core/Routine.h"

namespace Vorlan::Engine {

class Stage;

VORLAN_ENUM(ReviewErrorCode, NoError, ErrorRequestingFlow, ErrorLaunchingFlow);

/// The store's in-app review. The desktop has no store, so a toast stands in for the rating dialog.
class ReviewService : public Ambient<ReviewService> {
 public:
  explicit ReviewService(const FrameLoop& loop) : loop_(loop) {}

  /// Where its toast is shown; the host sets it once it has made the stage.
  void SetStage(Stage* stage) { stage_ = stage; }

  /// Each takes a frame. One successful request allows one launch.
  Task<ReviewErrorCode> RequestReviewFlow();
  Task<ReviewErrorCode> LaunchReviewFlow();

  /// While false, requests fail, as on a device without the store.
  void SetAvailable(bool available) { isAvailable_ = available; }

 private:
  const FrameLoop& loop_;
  Stage* stage_ = nullptr;
  bool isAvailable_ = true;
  bool isRequested_ = false;
};

}  // namespace Vorlan::Engine
