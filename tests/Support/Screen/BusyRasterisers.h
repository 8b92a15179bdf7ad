#pragma once

#include <future>

#include "Engine/Graphics/RasterJobs.h"

namespace Vorlan::Testing {

/// Keeps the threads that make pixels aside busy for as long as it lasts, as a loaded machine may: what is begun meanwhile is
/// not made before the frame that draws it, and can be seen as still being made.
class BusyRasterisers {
 public:
  BusyRasterisers() {
    for (int thread = 0; thread < Engine::RasterJobs::MostWorkers; ++thread)
      Engine::RasterJobs::RunAside([gate = gate_] { gate.wait(); });
  }
  BusyRasterisers(const BusyRasterisers&) = delete;
  BusyRasterisers& operator=(const BusyRasterisers&) = delete;
  ~BusyRasterisers() { open_.set_value(); }

 private:
  std::promise<void> open_;
  std::shared_future<void> gate_ = open_.get_future().share();
};

}  // namespace Vorlan::Testing
