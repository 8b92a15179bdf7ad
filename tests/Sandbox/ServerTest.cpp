#include <gmock/gmock.h>

#include "Core/Log.h"
#include "sandbox/Host/Server.h"

namespace Vorlan::Sandbox {
namespace {

int PortOf(const Server& server) { return std::stoi(server.Origin().substr(server.Origin().rfind(':') + 1)); }

TEST(Server, TakesItsPortAgainOnceItIsFreeButNeverShares) {
  auto first = std::make_unique<Server>(Options{});
  const int port = PortOf(*first);
  EXPECT_THAT([&] { Server second(Options{.port = port}); },
              testing::ThrowsMessage<Failure>(testing::HasSubstr("cannot listen")));
  first.reset();
  EXPECT_EQ(PortOf(Server(Options{.port = port})), port);
}

}  // namespace
}  // namespace Vorlan::Sandbox
