#include "sandbox/Game/Endpoint.h"

#include "Core/Log.h"

namespace Vorlan::Sandbox {
namespace {

auto& Endpoints() {
  static std::map<std::string, const Endpoint*, std::less<>> endpoints;
  return endpoints;
}

auto& Followers() {
  static std::vector<std::pair<std::string_view, After::Action>> followers;
  return followers;
}

}  // namespace

Endpoint::Endpoint(Method method, const std::string& path, Handler handler, Access access)
    : method(method), handler(std::move(handler)), access(access) {
  if (!Endpoints().emplace(path, this).second) Fail("two endpoints have the path {}", path);
}

const Endpoint* Endpoint::Find(Method method, std::string_view path) {
  const auto found = Endpoints().find(path);
  return found != Endpoints().end() && found->second->method == method ? found->second : nullptr;
}

After::After(std::string_view pathEnd, Action action) { Followers().emplace_back(pathEnd, action); }

void After::RunAll(Call& call, Json::Value& result) {
  for (const auto& [pathEnd, action] : Followers()) {
    if (call.path.ends_with(pathEnd)) action(call, result);
  }
}

}  // namespace Vorlan::Sandbox
