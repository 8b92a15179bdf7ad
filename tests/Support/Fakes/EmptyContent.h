#pragma once

#include "Core/FrameLoop.h"
#include "Engine/Content/ContentSystem.h"
#include "Engine/Net/Http.h"

namespace Vorlan::Testing {

/// A content system that lists nothing, for a test of views whose pictures never come. It downloads nothing either.
class EmptyContent {
 public:
  explicit EmptyContent(const FrameLoop& loop) : content_(loop, http_, "no-catalogue.json") {}

  [[nodiscard]] Engine::ContentSystem& Get() { return content_; }

 private:
  struct Offline final : Engine::IHttpClient {
    void Send(Lifetime&, Engine::HttpRequest, OnDone) override {}
  };

  Offline http_;
  Engine::ContentSystem content_;
};

}  // namespace Vorlan::Testing
