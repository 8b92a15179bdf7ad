#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Vorlan::inline Core {

/// Something that ends before it is freed. A container disposes all of its services before it destroys any.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

/// Disposes each of the given subjects, properties or collections, in order.
void DisposeAll(auto&... disposables) { (disposables.Dispose(), ...); }

namespace Detail {

/// One thing that a `Lifetime` ends: a subscription, a routine or a clean-up action.
class Resource {
 public:
  virtual ~Resource() = default;

  [[nodiscard]] bool IsDisposed() const { return isDisposed_; }

  /// The caller holds a strong reference, since disposing may drop all others.
  void Dispose() {
    if (!std::exchange(isDisposed_, true)) OnDispose();
  }

 private:
  virtual void OnDispose() {}

  bool isDisposed_ = false;
};

}  // namespace Detail

/// Refers to one subscription, routine or timer, to ask after it or end it early. Dropping the handle ends nothing.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<Detail::Resource> resource) : resource_(std::move(resource)) {}

  [[nodiscard]] bool IsActive() const;
  void Dispose() const;

 private:
  std::weak_ptr<Detail::Resource> resource_;
};

/// Owns callbacks: whatever was given this lifetime never runs after it ends, which is at the latest when it is destroyed.
///
/// It is also the composite (`Clear`) and the serial (`Renew`) disposable. Every operation is safe from inside a callback that it
/// owns. Main thread only.
class Lifetime {
 public:
  /// Tells whether a lifetime has ended or been cleared since `Watch`. It may outlive the lifetime.
  class Token {
   public:
    Token() = default;
    [[nodiscard]] bool IsAlive() const { return alive_ && *alive_; }

   private:
    friend Lifetime;
    explicit Token(std::shared_ptr<const bool> alive) : alive_(std::move(alive)) {}

    std::shared_ptr<const bool> alive_;
  };

  Lifetime() = default;
  Lifetime(Lifetime&& other) noexcept = default;
  Lifetime& operator=(Lifetime&& other) noexcept;
  ~Lifetime() { End(); }

  /// Ends everything it owns, oldest first, and from now on ends at once whatever it is given.
  void End();

  /// Ends everything it owns and stays usable.
  void Clear();

  /// Clears and returns itself, so that a new subscription replaces the last: `stream.Subscribe(current_.Renew(), ...)`.
  Lifetime& Renew() {
    Clear();
    return *this;
  }

  [[nodiscard]] bool IsEnded() const { return isEnded_; }

  /// Runs `action` when this is ended or cleared; at once if it has ended.
  void OnEnd(std::function<void()> action);

  /// Ends this lifetime when `parent` is ended or cleared. This one must not be moved afterwards.
  void EndWith(Lifetime& parent);

  [[nodiscard]] Token Watch();

  /// Wraps `callback` so that it does nothing once this is ended or cleared.
  template <class Callback>
  [[nodiscard]] auto Guard(Callback callback) {
    return [token = Watch(), callback = std::move(callback)]<class... Args>(Args&&... arguments) mutable
      requires std::invocable<Callback&, Args...>
    {
      if (token.IsAlive()) callback(std::forward<Args>(arguments)...);
    };
  }

  Subscription Own(std::shared_ptr<Detail::Resource> resource);

 private:
  std::vector<std::shared_ptr<Detail::Resource>> resources_;
  std::shared_ptr<bool> alive_;
  Subscription parentLink_;
  bool isEnded_ = false;
};

/// Base of a service that lives on its subscriptions, such as a presenter or a battle system. Its container creates it at start,
/// whether or not anything asks for it, and ends `lifetime_` on disposal.
class Subscriber : public virtual IDisposable {
 public:
  void Dispose() override { lifetime_.End(); }

 protected:
  Lifetime lifetime_;
};

}  // namespace Vorlan::inline Core
