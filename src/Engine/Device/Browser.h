#pragma once

#include <string>
#include <string_view>

#include "Core/Ambient.h"
#include "Core/Reactive/Stream.h"

namespace Vorlan::Engine {

/// The system's web browser.
class Browser : public Ambient<Browser> {
 public:
  /// Until this is called no program is started, as tests and flows need.
  void Connect() { isConnected_ = true; }
  /// Makes `Open` fail as it does on a system without a browser, for tests and flows.
  void SetMissing(bool isMissing) { isMissing_ = isMissing; }

  /// Opens an http or https address, never through a shell. Anything else is refused with a warning, and so is an address that
  /// no browser could be started for; either way the answer is false.
  bool Open(std::string_view address);
  [[nodiscard]] Stream<std::string> OnOpened() const { return opened_; }

 private:
  bool isConnected_ = false;
  bool isMissing_ = false;
  Subject<std::string> opened_;
};

}  // namespace Vorlan::Engine
