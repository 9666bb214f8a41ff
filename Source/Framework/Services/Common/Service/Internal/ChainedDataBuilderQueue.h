#pragma once
// Runs steps one after another, each filling its piece of shared data and then notifying once: true
// goes on (or finishes as soon as the data is ready), false finishes at once. The data reaches the
// completion either ready or with an error message, never silently short of a piece. The queue keeps itself
// alive through its notifiers while a step waits for its provider. Main thread only.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Base/Format.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Services::Common::Service {

template <class TOptions>
class IChainedDataBuildable {
 public:
  virtual ~IChainedDataBuildable() = default;
  virtual const std::optional<std::string>& ErrorMessage() const = 0;
  virtual void SetErrorMessage(std::optional<std::string> message) = 0;
  virtual bool IsReady(TOptions options) const = 0;
};

template <class TData, class TOptions>
class ChainedDataBuilderQueue : public std::enable_shared_from_this<ChainedDataBuilderQueue<TData, TOptions>> {
 public:
  using Notifier = std::function<void(bool success)>;
  using Step = std::function<void(TData& data, Notifier notify)>;
  using OnComplete = std::function<void(TData& data)>;

  static std::shared_ptr<ChainedDataBuilderQueue> Create(std::shared_ptr<TData> data, TOptions options) {
    return std::shared_ptr<ChainedDataBuilderQueue>(new ChainedDataBuilderQueue(std::move(data), options));
  }

  void Enqueue(Step step) { _queue.push_back(std::move(step)); }
  std::size_t Count() const { return _queue.size(); }

  void Run(OnComplete onComplete) {
    _onComplete = std::move(onComplete);
    _logger.Debug("Executing the queue.");
    Dequeue();
  }

 private:
  ChainedDataBuilderQueue(std::shared_ptr<TData> data, TOptions options)
      : _data(std::move(data)),
        _options(options),
        _logger(Core::Logging::Logger::Factory::Create<ChainedDataBuilderQueue>()) {}

  void Dequeue() {
    _logger.Debug("Running the next callback in queue.");
    if (_queue.empty()) {
      _logger.Error(
          "Queue is empty. Finalizing now... The implementation should be wrong or no callback has been queued. "
          "(Is Ready: {0}, Options: {1})",
          _data->IsReady(_options), static_cast<int>(_options));
      // A step that succeeded without its piece must not let the call go ahead without it.
      if (!_data->IsReady(_options) && !_data->ErrorMessage()) {
        _data->SetErrorMessage("The queue ended without every required piece. (Options: " +
                               std::to_string(static_cast<int>(_options)) + ")");
      }
      Finish();
      return;
    }
    Step step = std::move(_queue.front());
    _queue.pop_front();
    auto self = this->shared_from_this();
    step(*_data, [self](bool success) { self->OnNotified(success); });
  }

  void OnNotified(bool success) {
    if (!success) {
      _logger.Debug("One of the callbacks result in failure. Finalizing... (Remaining callback(s): {0}, Options: {1})",
                    _queue.size(), static_cast<int>(_options));
      if (!_data->ErrorMessage()) _data->SetErrorMessage("An error occurred during the callback execution in the queue.");
      Finish();
      return;
    }
    if (!_data->IsReady(_options)) {
      Dequeue();
      return;
    }
    _logger.Debug("Data is ready with given options. Finalizing... (Remaining callback(s): {0}, Options: {1})",
                  _queue.size(), static_cast<int>(_options));
    Finish();
  }

  void Finish() {
    _queue.clear();
    if (OnComplete onComplete = std::exchange(_onComplete, nullptr)) onComplete(*_data);
  }

  std::shared_ptr<TData> _data;
  TOptions _options;
  std::deque<Step> _queue;
  OnComplete _onComplete;
  const Core::Logging::Logger& _logger;
};

}  // namespace TovelGames::Framework::Services::Common::Service
