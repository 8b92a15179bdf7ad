#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "Core/Routine.h"
#include "Engine/Content/Catalog.h"

namespace Vorlan::Engine {

class Bundle;

/// A request for content that did not succeed.
class RemoteProviderException : public std::runtime_error {
 public:
  RemoteProviderException(const std::string& message, std::optional<std::string> requestError)
      : runtime_error(requestError ? message + ": " + *requestError : message), requestError_(std::move(requestError)) {}

  /// The error text of the HTTP request, when there was one.
  [[nodiscard]] const std::optional<std::string>& RequestError() const { return requestError_; }

 private:
  std::optional<std::string> requestError_;
};

/// An open bundle, with whatever its provider keeps for it.
class IBundleResource {
 public:
  virtual ~IBundleResource() = default;
  /// Null once it is released.
  [[nodiscard]] virtual Bundle* GetAssetBundle() = 0;
};

/// The game's own way to fetch, store and open bundles.
class IBundleProvider {
 public:
  using OnOpen = std::function<void(const std::shared_ptr<IBundleResource>&)>;

  virtual ~IBundleProvider() = default;

  /// Throws when no bundle results. `onProgress` is told the bytes downloaded so far. `onOpen` is given the answer once it is
  /// open and whole, before it is answered, on the thread that opened it, which may be a worker's.
  virtual Task<std::shared_ptr<IBundleResource>> Provide(BundleLocation location, std::function<void(std::int64_t)> onProgress,
                                                         OnOpen onOpen) = 0;
  virtual void Release(const BundleLocation& location, IBundleResource* resource) = 0;
  /// The bytes that `Provide` would download.
  [[nodiscard]] virtual std::int64_t ComputeSize(const BundleLocation& location) const = 0;
  /// Deletes the bundles that it keeps on the disk, but those whose file names `isKept` keeps. False when one could not be.
  virtual bool DeleteStored(const std::function<bool(const std::string& fileName)>& isKept) = 0;
};

}  // namespace Vorlan::Engine
