#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Core/Lifetime.h"
#include "Engine/Video/VideoClip.h"

namespace Vorlan::Engine {
class ContentSystem;
}

namespace Vorlan::ZqLibrary::Movie {

enum class LoadState { None, Loading, LoadCompleted, Discarded };

/// Receives null when the load has failed.
using OnFinishLoadMovie = std::function<void(const Engine::VideoClipPtr&)>;

/// Fetches one video, once. After `Release` it never loads again.
class IMovieLoader {
 public:
  virtual ~IMovieLoader() = default;

  [[nodiscard]] Movie::LoadState LoadState() const { return state_; }
  /// Null unless it has loaded.
  [[nodiscard]] const Engine::VideoClipPtr& VideoClip() const { return clip_; }

  /// Any call but the first is refused with a warning, and never answered.
  void Load(Lifetime& lifetime, OnFinishLoadMovie onFinish = {});
  /// Drops the clip, or the load that is under way with its answer.
  void Release();

 protected:
  /// With `completesAfterAnswer`, a load asked for while the answer runs is refused as one that is still loading.
  IMovieLoader(const char* className, std::string resourceFilePath, bool completesAfterAnswer)
      : className_(className), resourceFilePath_(std::move(resourceFilePath)), completesAfterAnswer_(completesAfterAnswer) {}

 private:
  virtual void Fetch(Lifetime& lifetime, const std::string& path, OnFinishLoadMovie onFinish) = 0;

  const char* className_;
  std::string resourceFilePath_;
  bool completesAfterAnswer_;
  Movie::LoadState state_ = LoadState::None;
  Engine::VideoClipPtr clip_;
  Lifetime loading_;
};

using MovieLoaderPtr = std::shared_ptr<IMovieLoader>;

/// Loads an address of the downloadable content.
class MovieContentLoader final : public IMovieLoader {
 public:
  MovieContentLoader(Engine::ContentSystem& content, std::string address)
      : IMovieLoader("MovieContentLoader", std::move(address), false), content_(content) {}

 private:
  void Fetch(Lifetime& lifetime, const std::string& path, OnFinishLoadMovie onFinish) override;

  Engine::ContentSystem& content_;
};

/// Loads a video that is built into the app, at once. It counts as loaded once its answer has run.
class MovieResourceLoader final : public IMovieLoader {
 public:
  explicit MovieResourceLoader(std::string address) : IMovieLoader("MovieResourceLoader", std::move(address), true) {}

 private:
  void Fetch(Lifetime& lifetime, const std::string& path, OnFinishLoadMovie onFinish) override;
};

}  // namespace Vorlan::ZqLibrary::Movie
