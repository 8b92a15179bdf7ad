/*
 * Starts a container with the installed user models and checks that a volume set through the
 * writing interface is read back through the reading one, so both must reach the same state.
 */
#include <gtest/gtest.h>

#include "Domain/User/Model/UserPreferences.h"
#include "Engine/Storage/Preferences.h"
#include "Installation/Installer/Data/UserModelInstaller.h"
#include "Support/Fakes/FixedGameTime.h"

namespace Vorlan::Installation::Installer {
namespace {

TEST(UserModelInstaller, EveryModelResolvesAndReadersSeeWhatWritersSet) {
  Engine::Preferences store;
  Container container;
  // Bound by hand, as this container is given nothing else but the user models.
  container.BindInstance<Engine::Preferences>(store);
  container.Bind<Testing::FixedGameTime, App::Time::IGameTime>();
  InstallUserModels(container);
  container.Start();
  container.Verify();

  container.Resolve<Domain::User::Model::IWriteUserPreferences>().SetSeVolume(4);
  EXPECT_EQ(container.Resolve<Domain::User::Model::IReadUserPreferences>().SeVolume(), 4);
}

}  // namespace
}  // namespace Vorlan::Installation::Installer
