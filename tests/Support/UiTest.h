/*
 * Shows markup on a canvas, finds the objects in it by path and collects what streams send.
 */
#pragma once

#include "Engine/Input/EventSystem.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Canvas.h"
#include "Support/EngineTest.h"

namespace Vorlan::Testing {

/// An engine test that puts markup on a canvas.
class UiTest : public EngineTest {
 protected:
  void Show(std::string_view markup) {
    Build(fmt::format("<Canvas>{}</Canvas>", markup));
    Step();
  }

  static Engine::SceneObject& Find(std::string_view path) { return *Engine::Handle(Engine::Stage::Current().Find(path)); }
  template <class T>
  static T& Find(std::string_view path) {
    return Find(path).Require<T>();
  }
  static Vector2 CenterOf(std::string_view path) { return Engine::ScreenRect(Find(path)).Center(); }

  /// Collects a stream's values.
  template <class T>
  const std::vector<T>& Record(const Stream<T>& stream) {
    // The subscription and `records_` share the vector, so the returned reference stays valid as
    // long as the fixture and later values show up in it.
    const auto values = std::make_shared<std::vector<T>>();
    stream.Subscribe(lifetime_, [values](const T& value) { values->push_back(value); });
    records_.push_back(values);
    return *values;
  }

  // Must be declared before `input_`, which is initialised from it.
  Engine::EventSystem& events_ = Engine::EventSystem::Current();
  Engine::Input& input_ = events_.GetInput();

 private:
  // Holds vectors of differing element types; each shared pointer still deletes its own type.
  std::vector<std::shared_ptr<void>> records_;
};

}  // namespace Vorlan::Testing
