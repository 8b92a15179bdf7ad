#pragma once

#include "Engine/Input/EventSystem.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Label.h"
#include "Support/Screen/EngineTest.h"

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

  /// The object of that name under the root, shown or hidden; a missing one fails the test.
  static Engine::SceneObject& Below(Engine::SceneObject& root, std::string_view name) {
    auto* found = root.FindIf([name](Engine::SceneObject& object) { return object.Name() == name; }, Engine::Inactive::Include);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  static std::string TextBelow(Engine::SceneObject& root, std::string_view name) {
    return Below(root, name).Require<Engine::Label>().Text();
  }

  /// Collects a stream's values.
  template <class T>
  const std::vector<T>& Record(const Stream<T>& stream) {
    const auto values = std::make_shared<std::vector<T>>();
    stream.Subscribe(lifetime_, [values](const T& value) { values->push_back(value); });
    records_.push_back(values);
    return *values;
  }

  Engine::EventSystem& events_ = Engine::EventSystem::Current();
  Engine::Input& input_ = events_.GetInput();

 private:
  std::vector<std::shared_ptr<void>> records_;
};

}  // namespace Vorlan::Testing
