#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vorlan::Testing {

/// A real HTTP server on a free loopback port. It records every request and answers 404 to a path that it does not serve.
class LocalServer {
 public:
  enum class Scheme { Http, SelfSignedHttps };

  struct Request {
    std::string method;
    std::string path;
    /// The path with its query.
    std::string target;
    /// Without those whose value is empty.
    std::map<std::string, std::string> headers;
    /// Of the query and the form, decoded.
    std::map<std::string, std::string> fields;
    std::string body;
  };

  struct Answer {
    std::string body;
    int status = 200;
    std::map<std::string, std::string> headers;
    /// Drops the connection halfway through the body.
    bool isCutOff = false;
  };

  /// Runs on the server's thread.
  using Handler = std::function<Answer(const Request&)>;

  explicit LocalServer(Scheme scheme = Scheme::Http);
  ~LocalServer();

  /// Replaces what was served at `path`. A path that ends in "*" serves all that begin with it and have no handler of their own.
  void Handle(const std::string& path, Handler handler);
  void Serve(const std::string& path, Answer answer);

  [[nodiscard]] std::string Url(const std::string& path = {}) const;
  [[nodiscard]] std::vector<Request> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace Vorlan::Testing
