#include "sandbox/Host/Server.h"

#include <httplib.h>
#include <poll.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "Core/Json/Json.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "sandbox/Game/Identity.h"
#include "sandbox/Host/Api.h"

namespace Vorlan::Sandbox {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr const char* JsonType = "application/json; charset=utf-8";
constexpr int NotFound = 404;
constexpr int Unavailable = 503;
constexpr std::size_t LargestRequest = 1 << 20;

/// Every content version is the build's packed content.
void ServeContent(const httplib::Request& request, httplib::Response& response) {
  const auto file = BuildFolder() / "content" / request.matches[1].str();
  if (std::filesystem::is_regular_file(file)) return response.set_content(ReadFile(file), "application/octet-stream");
  response.status = NotFound;
}

/// The video service's pictures: one for each video id that the sandbox hands out, in every quality that is asked for.
void ServeVideoThumbnail(const httplib::Request& request, httplib::Response& response) {
  const auto file = BuildFolder() / "content/Web/Thumbnails" / (request.matches[1].str() + ".svg");
  if (std::filesystem::is_regular_file(file)) return response.set_content(ReadFile(file), "image/svg+xml");
  response.status = NotFound;
}

/// The answer with every app version that it asks for raised beyond reach.
std::string Outdated(const std::string& answer) {
  auto envelope = Json::Parse<Json::Value>(answer);
  if (envelope.IsObject() && envelope.AsObject().Contains("Result")) envelope["Result"]["AppVersion"] = "999.0.0";
  return Json::Write(envelope);
}

/// The answer with its result emptied, and all else kept, such as what the request changed of the player's.
std::string Emptied(const std::string& answer) {
  auto envelope = Json::Parse<Json::Value>(answer);
  if (envelope.IsObject() && envelope.AsObject().Contains("Result")) envelope["Result"] = Json::Object{};
  return Json::Write(envelope);
}

/// Counts a request as being answered while it lives.
class Answering {
 public:
  explicit Answering(std::atomic<int>& count) : count_(count) { ++count_; }
  Answering(const Answering&) = delete;
  Answering& operator=(const Answering&) = delete;
  ~Answering() { --count_; }

 private:
  std::atomic<int>& count_;
};

/// The library's threads, which count each connection as being answered from when the listener has taken it until it is closed.
/// A connection carries one request, so its request counts before it has been read, and while it waits for a free thread.
class AnsweringThreads final : public httplib::TaskQueue {
 public:
  explicit AnsweringThreads(std::atomic<int>& count) : count_(count) {}

  void enqueue(std::function<void()> serve) override {
    threads_.enqueue([serve = std::move(serve), answering = std::make_shared<Answering>(count_)]() mutable {
      serve();
      answering.reset();
    });
  }

  void shutdown() override { threads_.shutdown(); }

 private:
  std::atomic<int>& count_;
  httplib::ThreadPool threads_{CPPHTTPLIB_THREAD_POOL_COUNT};
};

}  // namespace

class Server::Implementation {
 public:
  explicit Implementation(const Options& options)
      : api_(options.database, options.start, options.seed), stoppedAt_(options.time) {
    http_.Get("/v1/(.+)", Spoilable([this](const auto& request, auto& response) { ServeApi(Method::Get, request, response); }));
    http_.Post("/v1/(.+)", Spoilable([this](const auto& request, auto& response) { ServeApi(Method::Post, request, response); }));
    http_.Get(R"(/assetbundle/production/[^/]+/Android/([\w.-]+\.(?:json|hash|bundle)))", Spoilable(ServeContent, Reads::Files));
    http_.Get(R"(/vi/([\w-]+)/\w+\.jpg)", Spoilable(ServeVideoThumbnail, Reads::Files));
    http_.new_task_queue = [this] { return new AnsweringThreads(answering_); };
    // Without keep-alive, stopping does not wait for an idle connection.
    http_.set_keep_alive_max_count(1).set_tcp_nodelay(true).set_payload_max_length(LargestRequest);
    // A port may be taken again as soon as its last server has gone, but never shared: two servers on one port would each get
    // some of the other's requests.
    http_.set_socket_options([this](socket_t socket) {
      const int yes = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
      listening_ = socket;
    });
    const int port = options.port == 0                            ? http_.bind_to_any_port(Loopback)
                     : http_.bind_to_port(Loopback, options.port) ? options.port
                                                                  : -1;
    if (port < 0) Fail("cannot listen on port {}", options.port);
    // The library listens with room for five connections not yet taken. A burst beyond that, such as the bundles that a battle
    // asks for at once, loses the rest, which the client's system sends again only after one, three, seven... seconds: listening
    // again on the bound socket makes the room the system's largest.
    if (listen(listening_, SOMAXCONN) != 0) Log::Warning("The sandbox keeps a short queue of connections on port {}", port);
    origin = fmt::format("http://{}:{}", Loopback, port);
    listener_ = std::jthread([this] {
      http_.listen_after_bind();
      hasListened_ = true;
    });
    // A listener that ends before it is seen running could not listen, and would be waited for for ever.
    while (!http_.is_running()) {
      if (hasListened_) Fail("the sandbox cannot listen on port {}", port);
      std::this_thread::yield();
    }
  }

  ~Implementation() {
    {
      const std::scoped_lock lock(mutex_);
      isStopping_ = true;
    }
    arrival_.notify_all();
    http_.stop();
  }

  void Advance(TimeSpan span) {
    const std::scoped_lock lock(mutex_);
    ahead_ = ahead_ + span;
  }

  void ScheduleMaintenance(TimeSpan span) {
    const std::scoped_lock lock(mutex_);
    api_.ScheduleMaintenance(Now() + span);
  }

  void Spoil(Fault fault) {
    const std::scoped_lock lock(mutex_);
    faults_.push_back(std::move(fault));
  }

  void Reseed(std::uint64_t seed) {
    const std::scoped_lock lock(mutex_);
    api_.Reseed(seed);
  }

  bool GivePassword(Int userId, const std::string& password) {
    const std::scoped_lock lock(mutex_);
    return api_.GivePassword(userId, password);
  }

  std::optional<std::string> Stored(Int userId, const std::string& store) {
    const std::scoped_lock lock(mutex_);
    return api_.Stored(userId, store);
  }

  [[nodiscard]] bool IsAnswering() const {
    // The system completes a connection before the listener takes it, and until then it waits in the listening socket's queue.
    // The queue is read before the count, so that a connection goes unseen only between the listener's taking it and its
    // handing it to the threads.
    // Only a connection that waits counts: a socket that the library has closed answers poll too, and for ever.
    pollfd waiting{.fd = listening_, .events = POLLIN, .revents = 0};
    return (poll(&waiting, 1, 0) > 0 && (waiting.revents & POLLIN) != 0) || answering_ > 0;
  }

  std::string origin;

 private:
  using Handler = httplib::Server::Handler;

  /// What a handler touches: the game's state, or only the build's files.
  enum class Reads { State, Files };

  /// Serves as the next fault that fits has it, the faults taken in the order in which the requests came. What reads the game's
  /// state is served one request at a time; files are read beside it, so that a bundle of megabytes holds up no other request.
  Handler Spoilable(Handler serve, Reads reads = Reads::State) {
    return [this, serve = std::move(serve), reads](const httplib::Request& request, httplib::Response& response) {
      std::unique_lock lock(mutex_);
      const Int number = ++requestCount_;
      latestOfPath_[request.path] = number;
      arrival_.notify_all();
      const auto fault =
          std::ranges::find_if(faults_, [&](const Fault& f) { return f.count > 0 && Text::Contains(request.path, f.path); });
      const auto serveIt = [&] {
        if (reads == Reads::Files) lock.unlock();
        serve(request, response);
      };
      if (fault == faults_.end()) return serveIt();
      --fault->count;
      switch (fault->kind) {
        case Fault::Kind::Error:
          return response.set_content(Api::ErrorAnswer(Code(fault->code), "a fault, as asked for", Now()), JsonType);
        case Fault::Kind::Garbage:
          return response.set_content("<html>Welcome to the hotel's network</html>", "text/html");
        case Fault::Kind::Truncated:
          serveIt();
          response.body.resize(response.body.size() / 2);
          return;
        case Fault::Kind::Lost:
          serveIt();
          response.body.clear();
          break;
        case Fault::Kind::Silent:
          // The game gives up on it and may ask again; only that frees it. What the game fetches beside it leaves it silent.
          --answering_;
          arrival_.wait(lock, [&] { return isStopping_ || latestOfPath_[request.path] != number; });
          ++answering_;
          break;
        case Fault::Kind::Outdated:
          serveIt();
          return response.set_content(Outdated(response.body), JsonType);
        case Fault::Kind::Empty:
          serveIt();
          return response.set_content(Emptied(response.body), JsonType);
        case Fault::Kind::Down:
          break;
      }
      response.status = Unavailable;
    };
  }

  void ServeApi(Method method, const httplib::Request& received, httplib::Response& response) {
    const Request request{.path = received.matches[1],
                          .fields = {received.params.begin(), received.params.end()},
                          .userId = received.get_header_value("User-id"),
                          .uuid = received.get_header_value("User-uuid"),
                          .hash = received.get_header_value("User-hash"),
                          .token = received.get_header_value("Request-Token"),
                          .nonce = received.get_header_value("Nonce")};
    const Endpoint* endpoint = Endpoint::Find(method, request.path);
    if (!endpoint) {
      Log::Warning("The sandbox has no endpoint {} {}", received.method, request.path);
      response.status = NotFound;
      return;
    }
    response.set_content(api_.Answer(*endpoint, request, Now()),
                         endpoint->access == Access::Page ? "text/html; charset=utf-8" : JsonType);
  }

  [[nodiscard]] DateTime Now() const { return stoppedAt_.value_or(SystemClock().Now()) + ahead_; }

  std::mutex mutex_;
  std::condition_variable arrival_;
  Api api_;
  std::optional<DateTime> stoppedAt_;
  TimeSpan ahead_;
  std::vector<Fault> faults_;
  Int requestCount_ = 0;
  /// The number of the last request of each path.
  std::map<std::string, Int> latestOfPath_;
  bool isStopping_ = false;
  std::atomic<int> answering_ = 0;
  std::atomic<bool> hasListened_ = false;
  socket_t listening_ = -1;
  httplib::Server http_;
  std::jthread listener_;
};

Server::Server(const Options& options) : self_(std::make_unique<Implementation>(options)) {}

Server::~Server() = default;

const std::string& Server::Origin() const { return self_->origin; }

std::string Server::Settings() const {
  Json::Value settings = SampleSettings();
  settings["ApiBaseUrl"] = Origin() + "/";
  settings["AssetBaseUrl"] = Origin() + "/assetbundle/production";
  settings["InquiryUrl"] = Origin() + "/v1/Webview/Inquiry";
  return Json::Write(settings);
}

void Server::Advance(TimeSpan span) { self_->Advance(span); }

void Server::Spoil(Fault fault) { self_->Spoil(std::move(fault)); }

void Server::Reseed(std::uint64_t seed) { self_->Reseed(seed); }

void Server::ScheduleMaintenance(TimeSpan span) { self_->ScheduleMaintenance(span); }

bool Server::GivePassword(std::int64_t userId, const std::string& password) { return self_->GivePassword(userId, password); }

std::optional<std::string> Server::Stored(std::int64_t userId, const std::string& store) { return self_->Stored(userId, store); }

bool Server::IsAnswering() const { return self_->IsAnswering(); }

}  // namespace Vorlan::Sandbox
