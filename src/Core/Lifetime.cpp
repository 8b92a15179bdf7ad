#include "Core/Lifetime.h"

#include "Core/Log.h"

namespace Vorlan::inline Core {
namespace {

class CleanUp final : public Detail::Resource {
 public:
  explicit CleanUp(std::function<void()> action) : action_(std::move(action)) {}

 private:
  void OnDispose() override { Contain(std::exchange(action_, nullptr)); }

  std::function<void()> action_;
};

}  // namespace

bool Subscription::IsActive() const {
  const auto resource = resource_.lock();
  return resource && !resource->IsDisposed();
}

void Subscription::Dispose() const {
  if (const auto resource = resource_.lock()) resource->Dispose();
}

Lifetime& Lifetime::operator=(Lifetime&& other) noexcept {
  if (this != &other) {
    End();
    resources_ = std::move(other.resources_);
    alive_ = std::move(other.alive_);
    isEnded_ = other.isEnded_;
  }
  return *this;
}

void Lifetime::End() {
  if (std::exchange(isEnded_, true)) return;
  parentLink_.Dispose();
  Clear();
}

void Lifetime::Clear() {
  if (const auto alive = std::move(alive_)) *alive = false;
  // Disposing may destroy this lifetime or give it new resources, so no member is touched from here on.
  for (const auto& resource : std::exchange(resources_, {})) resource->Dispose();
}

void Lifetime::OnEnd(std::function<void()> action) { Own(std::make_shared<CleanUp>(std::move(action))); }

void Lifetime::EndWith(Lifetime& parent) {
  if (!isEnded_) parentLink_ = parent.Own(std::make_shared<CleanUp>([this] { End(); }));
}

Lifetime::Token Lifetime::Watch() {
  if (!alive_ && !isEnded_) alive_ = std::make_shared<bool>(true);
  return Token(alive_);
}

Subscription Lifetime::Own(std::shared_ptr<Detail::Resource> resource) {
  if (isEnded_) {
    resource->Dispose();
    return {};
  }
  // Forgetting what has ended by itself whenever the list would grow keeps a long-lived owner small.
  if (resources_.size() == resources_.capacity()) {
    std::erase_if(resources_, [](const auto& held) { return held->IsDisposed(); });
    resources_.reserve(2 * resources_.size());
  }
  return Subscription(resources_.emplace_back(std::move(resource)));
}

}  // namespace Vorlan::inline Core
