/*
 * Keeps the queue, the file and the uploads in step without a thread of its own. Send and
 * KickQueue both end in SendFirstInQueue, which hands the head to the HTTP adapter. OnSuccess
 * removes that head and calls SendFirstInQueue again, so a run of successes empties the queue,
 * while OnFailure stops the chain. All of this works on one State, which the callbacks reach
 * through a weak pointer.
 */
#include "Source/Framework/Services/Analytics/SDK/Buffers/BufferSync.h"

#include <deque>
#include <exception>
#include <utility>

#include "Source/Framework/Services/Analytics/SDK/EventUtils.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

struct BufferSync::State {
  explicit State(LegacyBufferParts partsIn)
      : parts(std::move(partsIn)),
        file(parts.FilePath, parts.Cipher),
        logger(Core::Logging::Logger::Factory::Create<BufferSync>()) {}

  // A failed write is logged and goes no further; the events stay in memory and the next write
  // includes them.
  void WriteToFile() {
    try {
      file.Write(std::vector<Event>(buffer.begin(), buffer.end()));
    } catch (const std::exception&) {
      logger.Error("An error occured while writing the buffer file.", std::current_exception());
    }
  }

  LegacyBufferParts parts;
  // Built from parts, so it has to be declared after it.
  BufferFile file;
  Core::Logging::Logger& logger;
  std::deque<Event> buffer;
  bool isInProgress = false;
  // The result of the last upload, taken as online until one fails; Send stamps it into each new
  // event.
  std::string isSdkOnline{TAConfig::AnalyticsEventPayloadValueClientOnline};
};

BufferSync::BufferSync(std::string_view fileName, std::shared_ptr<TAConfig> config,
                       stavo::Ref<Adapters::ISceneAdapter> sceneAdapter,
                       std::shared_ptr<Adapters::IHttpAdapter> httpAdapter)
    : BufferSync(LegacyBufferParts::InPersistentData(fileName, std::move(config), std::move(sceneAdapter),
                                                     std::move(httpAdapter))) {}

BufferSync::BufferSync(LegacyBufferParts parts) : state_(std::make_shared<State>(std::move(parts))) {
  state_->logger.Info("Buffer created");
  try {
    for (Event& ev : state_->file.Read()) state_->buffer.push_back(std::move(ev));
  } catch (const std::exception&) {
    state_->logger.Error("Failed to load from buffer", std::current_exception());
  }
}

BufferSync::~BufferSync() = default;

void BufferSync::Send(const Event& ev) {
  Event queued = ev;
  EventUtils::AddEventCreateClientTimestampToPayload(queued);
  EventUtils::AddOnlineStatusToPayload(queued, state_->isSdkOnline);
  state_->buffer.push_back(std::move(queued));
  Persist();
  SendFirstInQueue(state_);
}

void BufferSync::Persist() { state_->WriteToFile(); }

void BufferSync::KickQueue() { SendFirstInQueue(state_); }

void BufferSync::DestroyBuffer() {}

bool BufferSync::HasPendingEvents() { return !state_->buffer.empty(); }

void BufferSync::SendFirstInQueue(const std::shared_ptr<State>& state) {
  if (state->isInProgress || state->buffer.empty()) return;
  // Raised before the call, so that an answer given inside SendEvent can lower it again.
  state->isInProgress = true;
  const std::weak_ptr<State> weak = state;
  state->parts.HttpAdapter->SendEvent(
      *state->parts.Config, state->buffer.front(),
      [weak](std::int64_t) {
        if (const auto alive = weak.lock()) OnSuccess(alive);
      },
      [weak](std::int64_t) {
        if (const auto alive = weak.lock()) OnFailure(alive);
      },
      0);
}

void BufferSync::OnSuccess(const std::shared_ptr<State>& state) {
  state->isSdkOnline = TAConfig::AnalyticsEventPayloadValueClientOnline;
  if (!state->buffer.empty()) state->buffer.pop_front();
  // Lowered before SendFirstInQueue, which would otherwise return at once. With A and B queued, A
  // is popped, the file is rewritten with B alone, and B is sent.
  state->isInProgress = false;
  state->WriteToFile();
  SendFirstInQueue(state);
}

void BufferSync::OnFailure(const std::shared_ptr<State>& state) {
  state->isSdkOnline = TAConfig::AnalyticsEventPayloadValueClientOffline;
  if (!state->buffer.empty()) {
    Event& head = state->buffer.front();
    // Only an existing flag is updated; an event without a payload or without the key stays
    // unchanged.
    if (head.p && head.p->Contains(std::string(TAConfig::AnalyticsEventPayloadKeyEventCreateIsClientOnline))) {
      EventUtils::AddOnlineStatusToPayload(head, state->isSdkOnline);
    }
  }
  state->isInProgress = false;
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK
