#include "App/Context/Context.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Testing {
namespace {

using DebugDataInstaller = EngineTest;

struct Service {};

// A template that carries it gets a container of its own that adds nothing to what it inherits.
TEST_F(DebugDataInstaller, ChangesNothing) {
  auto parent = std::make_shared<Container>();
  parent->Bind<Service>();
  parent->Start();
  const auto source = Engine::Template::Parse(R"(<Panel name="Tried"><DebugDataInstaller/></Panel>)", "Test");
  Engine::SceneObject& object = App::Context::Context::Instantiate(*source, *parent, Engine::Stage::Current().ActiveScene());
  Container* own = App::Context::Context::ContainerOf(object);
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, parent.get());
  EXPECT_EQ(&own->Resolve<Service>(), &parent->Resolve<Service>());
  parent->Dispose();
}

}  // namespace
}  // namespace Vorlan::Testing
