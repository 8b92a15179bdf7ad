#pragma once

#include <functional>

#include "sandbox/Game/Call.h"

namespace Vorlan::Sandbox {

enum class Method { Get, Post };

enum class Access {
  LoggedIn,    ///< As `Tokened`, and no day has begun since the last login.
  Tokened,     ///< As `Identified`, and the token is the one that "User" gave it.
  Identified,  ///< The identity headers name an account.
  Newcomer,    ///< Likewise, or an account is made for them.
  Anyone,
  Page,  ///< Anyone; the handler answers the text of a web page.
};

/// A path below "v1/". It registers itself, so a feature adds its own by defining constants in a file of sandbox/Endpoints:
///
///     const Endpoint Endpoints[] = {{Method::Post, "Team/UpdateTeam", UpdateTeam}};
struct Endpoint {
  /// Answers the `Result`, or null for none.
  using Handler = std::function<Json::Value(Call&)>;

  Endpoint(Method method, const std::string& path, Handler handler, Access access = Access::LoggedIn);
  Endpoint(const Endpoint&) = delete;
  Endpoint& operator=(const Endpoint&) = delete;

  static const Endpoint* Find(Method method, std::string_view path);

  Method method;
  Handler handler;
  Access access;
};

/// Lets one feature take part in another's requests: it runs after the handler of each path that ends in `pathEnd`, and may
/// change the player and the result. It registers itself too.
///
///     const After badge{"Home", [](Call& call, Json::Value& home) { home["Badges"]["PresentCount"] = Waiting(call); }};
struct After {
  using Action = void (*)(Call&, Json::Value& result);

  After(std::string_view pathEnd, Action action);

  static void RunAll(Call& call, Json::Value& result);
};

}  // namespace Vorlan::Sandbox
