#pragma once

#include "ZqLibrary/Movie/VideoClipPlayers.h"
#include "ZqLibrary/SequentialExecutor/SequentialExecutor.h"

/// Steps for a sequential executor. What a step is given outlives it.
namespace Vorlan::App::SequentialExecutor {

/// Plays a movie that has been prepared, once.
class MoviePlayExecution final : public ZqLibrary::SequentialExecutor::IExecution {
 public:
  MoviePlayExecution(ZqLibrary::Movie::IMoviePlayer& player, ZqLibrary::Movie::MovieLoaderPtr loader)
      : player_(player), loader_(std::move(loader)) {}

  [[nodiscard]] bool Done() const override { return !player_.IsPlaying(loader_); }
  void Execute() override { player_.Play(loader_); }

 private:
  ZqLibrary::Movie::IMoviePlayer& player_;
  ZqLibrary::Movie::MovieLoaderPtr loader_;
};

class IMissionNotification {
 public:
  virtual ~IMissionNotification() = default;
  [[nodiscard]] virtual bool IsPlaying() const = 0;
  virtual void Notify() = 0;
};

/// Shows a mission's notification.
class MissionNotificationExecution final : public ZqLibrary::SequentialExecutor::IExecution {
 public:
  explicit MissionNotificationExecution(IMissionNotification& notification) : notification_(notification) {}

  [[nodiscard]] bool Done() const override { return !notification_.IsPlaying(); }
  void Execute() override { notification_.Notify(); }

 private:
  IMissionNotification& notification_;
};

}  // namespace Vorlan::App::SequentialExecutor
