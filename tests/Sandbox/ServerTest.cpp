#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <fstream>
#include <functional>
#include <string_view>
#include <thread>
#include <vector>

#include "Core/Log.h"
#include "Support/Files/TempFolder.h"
#include "sandbox/Game/Accounts.h"
#include "sandbox/Host/Server.h"
#include "sandbox/Tables/GameData.h"

namespace Vorlan::Sandbox {
namespace {

int PortOf(const Server& server) { return std::stoi(server.Origin().substr(server.Origin().rfind(':') + 1)); }

sockaddr_in AddressOf(const Server& server) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(PortOf(server)));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

/// Waits in the wall's time for what the server's threads do; false after ten seconds.
bool Eventually(const std::function<bool()>& condition) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

mode_t RightsOf(const std::filesystem::path& file) {
  struct stat status{};
  EXPECT_EQ(stat(file.c_str(), &status), 0) << file;
  return status.st_mode & 0777;
}

// The settings hold the server's keys and the accounts every player's identity: no one else on the machine may read them, also
// where an older run left them readable.
TEST(Server, KeepsItsKeysAndAccountsFromOtherUsersOfTheMachine) {
  const Testing::TempFolder folder;
  for (const auto& file : {folder / "settings.json.new", folder / "accounts"}) {
    std::ofstream(file) << "";
    std::filesystem::permissions(file, std::filesystem::perms(0644));
  }
  WritePrivateFile(folder / "settings.json", "{}\n");
  EXPECT_EQ(ReadFile(folder / "settings.json"), "{}\n");
  EXPECT_EQ(RightsOf(folder / "settings.json"), 0600);
  const Accounts old(folder / "accounts");
  EXPECT_EQ(RightsOf(folder / "accounts"), 0600);
  const Accounts created(folder / "new");
  EXPECT_EQ(RightsOf(folder / "new"), 0600);
}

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
  const sockaddr_in address = AddressOf(server);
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

// A loaded machine may keep the server's threads from taking a connection or reading its request for longer than the client's
// wait for the network lasts: the wait must see the request as being answered all that time, and not once it has been.
TEST(Server, IsAnsweringARequestFromWhenItsConnectionIsMadeUntilItIsClosed) {
  const Server server(Options{});
  const sockaddr_in address = AddressOf(server);
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(socket, 0);
  ASSERT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  // Half a request, which no handler can have yet.
  const std::string_view head = "GET /nothing HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  ASSERT_EQ(send(socket, head.data(), head.size(), 0), static_cast<ssize_t>(head.size()));
  EXPECT_TRUE(Eventually([&] { return server.IsAnswering(); }));

  const std::string_view end = "\r\n";
  ASSERT_EQ(send(socket, end.data(), end.size(), 0), static_cast<ssize_t>(end.size()));
  std::array<char, 4096> answer{};
  while (recv(socket, answer.data(), answer.size(), 0) > 0) {
  }
  close(socket);
  EXPECT_TRUE(Eventually([&] { return !server.IsAnswering(); }));
}

}  // namespace
}  // namespace Vorlan::Sandbox
