#pragma once

#include <string>

#include "Core/Ambient.h"

namespace Vorlan::Engine {

/// The text that copy and paste go through. The event system has one that lives in memory; a host with a window makes
/// the system's own current in its place.
class Clipboard : public Ambient<Clipboard> {
 public:
  Clipboard() = default;
  virtual ~Clipboard() = default;

  [[nodiscard]] virtual std::string Text() const { return text_; }
  virtual void SetText(const std::string& text) { text_ = text; }

 private:
  std::string text_;
};

}  // namespace Vorlan::Engine
