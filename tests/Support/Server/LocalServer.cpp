/*
 * Runs an httplib server on a background thread and lets a test set its answers and read what it
 * received. The constructor binds a free port and returns once the server is running, so a test
 * can send its first request at once. Each request is copied, recorded and matched to a handler
 * under one mutex, and the handler then runs outside it. Handlers run on httplib's worker threads,
 * so what they share with the test needs its own protection.
 */
#include "Support/Server/LocalServer.h"

#include <httplib.h>
#include <openssl/x509.h>

#include <mutex>
#include <thread>

#include "Core/Log.h"
#include "Engine/Net/HttpClient.h"

namespace Vorlan::Testing {
namespace {

// Issuer and subject are the same name, which makes the certificate self-signed. It is valid from
// an hour before its creation to an hour after.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // Signing comes last, as the signature covers the fields set above.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

// A header or field that is repeated keeps a single value, as the target is a map.
LocalServer::Request Copy(const httplib::Request& request) {
  return {.method = request.method,
          .path = request.path,
          .target = request.target,
          .headers = {request.headers.begin(), request.headers.end()},
          .fields = {request.params.begin(), request.params.end()},
          .body = request.body};
}

void Fill(httplib::Response& response, const LocalServer::Answer& answer) {
  response.status = answer.status;
  response.headers.insert(answer.headers.begin(), answer.headers.end());
  if (!answer.isCutOff) return response.set_content(answer.body, "application/octet-stream");
  // Announces the full size, sends half and then reports failure, which ends the connection: of 10
  // bytes, 5 arrive. The body is captured by value because the provider runs after `answer` is
  // gone.
  response.set_content_provider(answer.body.size(), "application/octet-stream", [body = answer.body](auto, auto, auto& sink) {
    sink.write(body.data(), body.size() / 2);
    return false;
  });
}

}  // namespace

struct LocalServer::State {
  std::unique_ptr<httplib::Server> server;
  std::string origin;
  std::mutex mutex;
  std::map<std::string, Handler> handlers;
  std::vector<Request> requests;
  // Declared last so that it is destroyed first: it joins while the server, the handlers and the
  // mutex still exist.
  std::jthread thread;

  // Returns a copy of the handler, so that the lock is free while it runs and it may itself call
  // `Handle` or `Requests`.
  Handler Accept(const Request& request) {
    const std::scoped_lock lock(mutex);
    requests.push_back(request);
    if (handlers.contains(request.path)) return handlers[request.path];
    // Patterns are tried in the map's order, not by length: "/a*" sorts before "/a/b*" and takes
    // "/a/b1".
    for (const auto& [path, handler] : handlers) {
      if (path.ends_with('*') && request.path.starts_with(path.substr(0, path.size() - 1))) return handler;
    }
    return [](const Request&) { return Answer{.body = "Not found", .status = 404}; };
  }
};

LocalServer::LocalServer(Scheme scheme) : state_(std::make_unique<State>()) {
  state_->server = scheme == Scheme::Http ? std::make_unique<httplib::Server>() : MakeSelfSignedServer();
  httplib::Server& server = *state_->server;
  const auto answer = [this](const httplib::Request& received, httplib::Response& response) {
    const Request request = Copy(received);
    Fill(response, state_->Accept(request)(request));
  };
  // Without keep-alive, stopping does not wait for an idle connection.
  server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1).set_tcp_nodelay(true);
  socket_t listening = -1;
  // This hook is the way to the descriptor of the listening socket, which the second `listen`
  // needs. It refers to a local variable, so it must be replaced before the constructor returns.
  server.set_socket_options([&listening](socket_t socket) {
    httplib::default_socket_options(socket);
    listening = socket;
  });
  state_->origin =
      fmt::format("{}://127.0.0.1:{}", scheme == Scheme::Http ? "http" : "https", server.bind_to_any_port("127.0.0.1"));
  // As the sandbox does: the library's queue of five connections not yet taken would drop the rest of a burst.
  server.set_socket_options(httplib::default_socket_options);
  listen(listening, SOMAXCONN);
  state_->thread = std::jthread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
  // As the settings name the sandbox.
  Engine::HttpClient::AllowPlainHttp(state_->origin);
}

// Makes the listening call return; without it, the join of the thread would wait forever.
LocalServer::~LocalServer() { state_->server->stop(); }

void LocalServer::Handle(const std::string& path, Handler handler) {
  const std::scoped_lock lock(state_->mutex);
  state_->handlers[path] = std::move(handler);
}

void LocalServer::Serve(const std::string& path, Answer answer) {
  Handle(path, [answer = std::move(answer)](const Request&) { return answer; });
}

std::string LocalServer::Url(const std::string& path) const { return state_->origin + path; }

// A copy, so the test can read it while further requests arrive.
std::vector<LocalServer::Request> LocalServer::Requests() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->requests;
}

}  // namespace Vorlan::Testing
