#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Core/Lifetime.h"

namespace Vorlan::inline Core {

/// A service whose `Initialize` its container calls once, after all services that start with it have been constructed.
class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

class Container;

namespace Detail {

/// Names a type, even an incomplete one. Its address is the type's identity.
struct TypeTag {
  std::string_view name;
};

template <class T>
constexpr std::string_view TypeName() {
  constexpr std::string_view signature = __PRETTY_FUNCTION__;
  constexpr std::size_t start = signature.find("T = ") + 4;
  return signature.substr(start, signature.size() - start - 1);
}

template <class T>
inline constexpr TypeTag TagOf{TypeName<T>()};

/// One type under which a binding's object is offered.
struct Contract {
  const TypeTag* type;
  void* (*cast)(void* object);
};

/// One statement of an installer, and the one object that it yields.
struct Binding {
  std::vector<Contract> contracts;  ///< The first is the object's own type.
  std::function<std::shared_ptr<void>(Container&)> make;
  void (*initialize)(void* object) = nullptr;
  void (*dispose)(void* object) = nullptr;
  std::optional<std::int64_t> id;
  bool isEager = false;
  bool isBeingMade = false;
  std::shared_ptr<void> object;
};

}  // namespace Detail

/// Builds and owns services, and hands them to each other as references.
///
/// Containers form a tree; what one does not bind it takes from its parent, which it keeps alive. A constructor's or `Construct`
/// method's parameters are deduced: `T&` is the one binding of `T`, `std::vector<T*>` all of them in binding order, `Container&`
/// the container itself. A missing or ambiguous binding, or a cycle, throws a `Failure` that shows the chain of requests.
///
/// A service is made when first asked for; one that is eager, `IInitializable` or `IDisposable` at `Start`. All are disposed, and
/// then destroyed, in the reverse order of their making. Main thread only.
class Container : public std::enable_shared_from_this<Container> {
 public:
  /// Refines the binding just made.
  class Options {
   public:
    explicit Options(Detail::Binding& binding) : binding_(binding) {}

    /// Makes the object at `Start` even if nothing asks for it.
    Options Eager() const {
      binding_.isEager = true;
      return *this;
    }

    /// Offers the object only to `Resolve(id)`.
    template <class Id>
    Options WithId(Id id) const {
      binding_.id = static_cast<std::int64_t>(id);
      return *this;
    }

   private:
    Detail::Binding& binding_;
  };

  explicit Container(std::shared_ptr<Container> parent = nullptr);
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  ~Container();

  /// This container must itself be held by a `shared_ptr`.
  [[nodiscard]] std::shared_ptr<Container> CreateChild() { return std::make_shared<Container>(shared_from_this()); }

  /// Binds one new `T` under itself and `Contracts`. `given` are copied into the constructor's first or last parameters; wrap a
  /// reference in `std::ref`.
  template <class T, class... Contracts, class... Given>
  Options Bind(Given... given) {
    return BindFactory<T, Contracts...>([... given = std::move(given)](Container& from) { return from.Make<T>(given...); });
  }

  /// Binds one new object of each type, under that type alone.
  template <class... Types>
  void BindEach() {
    (Bind<Types>(), ...);
  }

  /// Binds the `T` that `make(Container&)` returns in a `unique_ptr` or `shared_ptr`.
  template <class T, class... Contracts, class Factory>
  Options BindFactory(Factory make) {
    Detail::Binding& binding = Add<T, Contracts...>(
        [make = std::move(make)](Container& from) -> std::shared_ptr<void> { return std::shared_ptr<T>(make(from)); });
    if constexpr (std::derived_from<T, IInitializable>) {
      binding.initialize = [](void* object) { static_cast<IInitializable*>(static_cast<T*>(object))->Initialize(); };
    }
    if constexpr (std::derived_from<T, IDisposable>) {
      binding.dispose = [](void* object) { static_cast<IDisposable*>(static_cast<T*>(object))->Dispose(); };
    }
    return Options(binding);
  }

  /// Binds a copy of a plain record.
  template <class T>
  Options BindValue(T value) {
    return BindFactory<T>([held = std::make_shared<T>(std::move(value))](Container&) { return held; });
  }

  /// Binds an object that someone else owns, initialises and disposes, and that outlives its users.
  template <class T, class... Contracts>
  Options BindInstance(std::type_identity_t<T>& object) {
    return BindLookup<T, Contracts...>([&object](Container&) -> T& { return object; });
  }

  /// Like `BindInstance`, but `find(Container&)` gives the reference when it is first asked for.
  template <class T, class... Contracts, class Lookup>
  Options BindLookup(Lookup find) {
    return Options(Add<T, Contracts...>([find = std::move(find)](Container& from) {
      T& object = find(from);
      return std::shared_ptr<void>(std::shared_ptr<void>(), std::addressof(object));
    }));
  }

  /// Withdraws every binding of this container that offers `T`, with or without an identifier, together with its other contracts
  /// and its making at `Start`. What the parent binds shows through again.
  template <class T>
  void Unbind() {
    Remove(Detail::TagOf<T>);
  }

  /// Whether this container or an ancestor binds `T`.
  template <class T>
  [[nodiscard]] bool Has() const {
    return OwnerOf(Detail::TagOf<T>, std::nullopt) != nullptr;
  }

  template <class T>
  T& Resolve() {
    return *static_cast<T*>(One(Detail::TagOf<std::remove_const_t<T>>, std::nullopt));
  }

  template <class T, class Id>
  T& Resolve(Id id) {
    return *static_cast<T*>(One(Detail::TagOf<std::remove_const_t<T>>, static_cast<std::int64_t>(id)));
  }

  template <class T>
  [[nodiscard]] T* TryResolve() {
    return Has<T>() ? &Resolve<T>() : nullptr;
  }

  /// Every `T` of the nearest container that binds any, in binding order.
  template <class T>
  [[nodiscard]] std::vector<T*> ResolveAll() {
    std::vector<T*> all;
    for (void* object : All(Detail::TagOf<std::remove_const_t<T>>)) all.push_back(static_cast<T*>(object));
    return all;
  }

  /// Builds a `T` for the caller to own. `given` fill the constructor's first or last parameters, and the container the others.
  template <class T, class... Given>
  [[nodiscard]] std::unique_ptr<T> Make(Given&&... given) {
    static_assert(!std::is_abstract_v<T>, "The class leaves a pure virtual function unimplemented.");
    return Build<T>(std::index_sequence<>(), std::forward<Given>(given)...);
  }

  /// Calls `object.Construct(...)`, if it has such a method, with its parameters resolved.
  template <class T>
  void Inject(T& object) {
    if constexpr (requires { &T::Construct; }) Invoke(object, &T::Construct);
  }

  /// Makes the eager services, then the initialisable and disposable ones, then initialises; each in binding order.
  void Start();

  /// Disposes the services and frees none of them, so that a child container can go on using them.
  void Dispose();

  /// Makes every binding's object, to prove in a test that all resolve.
  void Verify();

 private:
  static constexpr std::size_t MaxParameters = 64;

  template <class T>
  static constexpr bool IsList = false;
  template <class T>
  static constexpr bool IsList<std::vector<T*>> = true;

  /// Converts to whatever a constructor of `Owner` asks for, except to an `Owner` to copy.
  template <class Owner, std::size_t>
  struct Dependency {
    Container& from;

    template <class T>
      requires(!std::same_as<std::remove_const_t<T>, Owner>)
    operator T&() const {
      return from.Supply<std::remove_const_t<T>>();
    }
  };

  template <class T>
  T& Supply() {
    if constexpr (IsList<T>) {
      auto list = std::make_shared<T>(ResolveAll<std::remove_pointer_t<typename T::value_type>>());
      lists_.push_back(list);
      return *list;
    } else {
      return Resolve<T>();
    }
  }

  /// Tries ever more deduced parameters until a constructor fits.
  template <class T, std::size_t... Index, class... Given>
  std::unique_ptr<T> Build(std::index_sequence<Index...>, Given&&... given) {
    if constexpr (std::is_constructible_v<T, Dependency<T, Index>..., Given...>) {
      return std::unique_ptr<T>(new T(Dependency<T, Index>{*this}..., std::forward<Given>(given)...));
    } else if constexpr (std::is_constructible_v<T, Given..., Dependency<T, Index>...>) {
      return std::unique_ptr<T>(new T(std::forward<Given>(given)..., Dependency<T, Index>{*this}...));
    } else if constexpr (sizeof...(Index) < MaxParameters) {
      return Build<T>(std::make_index_sequence<sizeof...(Index) + 1>(), std::forward<Given>(given)...);
    } else {
      static_assert(sizeof(T) == 0, "No public constructor takes the given arguments and references to services.");
    }
  }

  template <class T, class Owner, class... Parameters>
  void Invoke(T& object, void (Owner::*method)(Parameters...)) {
    (object.*method)(Supply<std::remove_cvref_t<Parameters>>()...);
  }

  template <class T, class As>
  static void* Cast(void* object) {
    As* contract = static_cast<T*>(object);
    return contract;
  }

  template <class T, class... Contracts>
  Detail::Binding& Add(std::function<std::shared_ptr<void>(Container&)> make) {
    return Add({{&Detail::TagOf<T>, &Cast<T, T>}, {&Detail::TagOf<Contracts>, &Cast<T, Contracts>}...}, std::move(make));
  }

  Detail::Binding& Add(std::initializer_list<Detail::Contract> contracts, std::function<std::shared_ptr<void>(Container&)> make);
  void Remove(const Detail::TypeTag& type);
  [[nodiscard]] const Container* OwnerOf(const Detail::TypeTag& type, std::optional<std::int64_t> id) const;
  std::vector<void*> All(const Detail::TypeTag& type);
  void* One(const Detail::TypeTag& type, std::optional<std::int64_t> id);
  void* ObjectOf(Detail::Binding& binding);

  struct Registry;

  std::shared_ptr<Container> parent_;
  std::vector<std::shared_ptr<void>> lists_;  ///< Injected lists, which a service may keep by reference.
  std::unique_ptr<Registry> registry_;
};

}  // namespace Vorlan::inline Core
