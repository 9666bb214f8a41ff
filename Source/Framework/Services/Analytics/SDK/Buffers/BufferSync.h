#pragma once
// The synchronous file buffer: every Send stamps the event with its own online flag, appends it,
// rewrites the file and uploads the head when no upload is in flight. Only the head is ever uploaded;
// a failure keeps it (marked offline) until the next Send or KickQueue. Main thread.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Analytics/SDK/AbstractBuffer.h"
#include "Source/Framework/Services/Analytics/SDK/BufferFile.h"
#include "Source/Framework/Services/Analytics/SDK/Buffers/LegacyBufferParts.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

class BufferSync final : public AbstractBuffer {
 public:
  // The file name in the persistent-data folder.
  BufferSync(std::string_view fileName, std::shared_ptr<TAConfig> config,
             stavo::Ref<Adapters::ISceneAdapter> sceneAdapter, std::shared_ptr<Adapters::IHttpAdapter> httpAdapter);
  explicit BufferSync(LegacyBufferParts parts);
  ~BufferSync() override;

  void Send(const Event& ev) override;
  void Persist() override;
  void KickQueue() override;
  // Nothing to stop.
  void DestroyBuffer() override;
  bool HasPendingEvents() override;

 private:
  struct State;
  static void SendFirstInQueue(const std::shared_ptr<State>& state);
  static void OnSuccess(const std::shared_ptr<State>& state);
  static void OnFailure(const std::shared_ptr<State>& state);

  // Shared with the upload callbacks, which do nothing once the buffer is gone.
  std::shared_ptr<State> state_;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK
