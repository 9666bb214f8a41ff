#pragma once
// The appender "console" in a program that runs on the engine: records logged on the main thread reach
// the engine console at once, records from other threads at the next frame, through the hidden
// persistent object "Stavo QLogger Dispatcher" that the appender creates when it is made. That first
// use must therefore happen on the main thread and outside the construction of an engine component;
// otherwise the console says so once and the appender drops every record.
//
// The logger core finds this appender only by its full name (registered with the process's type registry).

#include <memory>
#include <string_view>

#include "Base/TypeRegistry.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Sdk/Core/QLogger/Appender.h"
#include "Sdk/Core/QLogger/Stavo/QLoggerDispatcherScript.h"

namespace Qalvi::Core::QLogger {

class StavoConsoleAppender final : public AppenderBase {
 public:
  static constexpr std::string_view kDispatcherObjectName = "Stavo QLogger Dispatcher";
  // Before the game's own components, after the thread dispatcher.
  static constexpr int kDispatcherUpdatePriority = -980;

  StavoConsoleAppender();

  // Registers the appender (and the engine console's error output) under their full names.
  static void Register(sys::TypeRegistry& registry);

  using AppenderBase::WriteMessage;
  // Dropped once the dispatcher object is gone (or could not be made).
  void WriteMessage(LogLevel level, std::string_view name, std::string_view message,
                    const std::exception_ptr& exception, std::string_view stackText, sys::DateTime time) override;
  // On the main thread: writes what other threads queued; elsewhere nothing.
  void ProcessLoggedMessages() override;

  // The hidden object and its component; empty when they could not be made.
  const stavo::Ref<stavo::SceneObject>& ScriptObject() const { return scriptObject_; }
  const stavo::Ref<QLoggerDispatcherScript>& Script() const { return script_; }

 private:
  void ValidateScriptObject();

  stavo::Ref<stavo::SceneObject> scriptObject_;
  stavo::Ref<QLoggerDispatcherScript> script_;
  // The component's queue, safe to reach from any thread; none when creation failed.
  std::shared_ptr<LogDispatchQueue> queue_;
};

}  // namespace Qalvi::Core::QLogger
