#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <vector>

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

// A battle asks for its bundles all at once. The system completes a connection for the server before the server takes it, as
// long as the server's queue has room; a connection beyond that is dropped, and its client tries again only a second later.
TEST(Server, TakesABurstOfConnectionsAtOnce) {
  constexpr int Burst = 64;
  const Server server(Options{});
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(PortOf(server)));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::vector<pollfd> connections;
  for (int i = 0; i < Burst; ++i) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    ASSERT_GE(socket, 0);
    connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    connections.push_back({.fd = socket, .events = POLLOUT});
  }
  // Far less than the second that a dropped connection waits, far more than a completed one needs.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  int connected = 0;
  while (!connections.empty() && std::chrono::steady_clock::now() < deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    poll(connections.data(), connections.size(), static_cast<int>(left.count()) + 1);
    std::erase_if(connections, [&](const pollfd& connection) {
      if ((connection.revents & POLLOUT) == 0) return false;
      ++connected;
      close(connection.fd);
      return true;
    });
  }
  for (const pollfd& connection : connections) close(connection.fd);
  EXPECT_EQ(connected, Burst);
}

}  // namespace
}  // namespace Vorlan::Sandbox
