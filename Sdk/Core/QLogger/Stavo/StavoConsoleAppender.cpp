/*
 * Connects the logger core to the engine console. Construction creates a hidden scene object with
 * the dispatcher component and keeps that component's queue; from then on records travel only
 * through the queue. Whether the queue is set decides if records are passed on or dropped.
 */
#include "Sdk/Core/QLogger/Stavo/StavoConsoleAppender.h"

#include <exception>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/Console.h"
#include "Engine/Host/Engine.h"
#include "Engine/Scene/HideFlags.h"
#include "Sdk/Core/QLogger/QLoggerReflectionHelper.h"

// The logger core reaches this file only by name; the library's link options keep it in every program
// through this symbol.
extern "C" void QalviQLoggerStavoConsoleAppenderRegistration() {}

namespace Qalvi::Core::QLogger {

namespace {

constexpr std::string_view kCreationFailed =
    "Could not create Stavo object for logging.  Please make sure your first access to QLogger is on the main "
    "Stavo thread, and that it is not called from a constructor or field initializer.";

const sys::TypeRegistrar kRegistration(&StavoConsoleAppender::Register);

}  // namespace

void StavoConsoleAppender::Register(sys::TypeRegistry& registry) {
  // Registered under the same constants that QLoggerReflectionHelper offers for lookup, so both
  // sides must keep using them.
  registry.RegisterType<StavoConsoleAppender, AppenderBase, IAppender>(
      std::string(QLoggerReflectionHelper::kStavoConsoleAppender));
  registry.RegisterStaticOperation<void(const std::string&)>(
      std::string(QLoggerReflectionHelper::kEngineConsole), "LogError",
      [](const std::string& text) { stavo::Console::LogError(text); });
}

StavoConsoleAppender::StavoConsoleAppender() { ValidateScriptObject(); }

void StavoConsoleAppender::ValidateScriptObject() {
  if (queue_) return;
  try {
    // The engine refuses both off the main thread and while it constructs a component.
    stavo::Engine& engine = stavo::Engine::Current();
    stavo::Ref<stavo::SceneObject> object = engine.CreateObject(std::string(kDispatcherObjectName));
    // Asks for the object to survive scene changes only while the application is playing.
    if (stavo::Application::isPlaying()) engine.DontDestroyOnLoad(*object);
    object->SetHideFlags(stavo::HideFlags::HideAndDontSave);
    stavo::Ref<QLoggerDispatcherScript> script = object->AddComponent<QLoggerDispatcherScript>();
    // Records the constructing thread as the main thread. Until this is done the queue treats
    // every caller as another thread and holds its records back.
    script->Queue()->SetIsStavoThread(true);
    script->SetUpdatePriority(kDispatcherUpdatePriority);
    scriptObject_ = object;
    script_ = script;
    // Set last, after every step that can throw, so a queue is present only when the dispatcher
    // was fully set up.
    queue_ = script->Queue();
  } catch (...) {
    // The failure is reported straight to the engine console, since this appender has no queue to
    // write through, and it does not leave the constructor.
    stavo::Console::LogError(kCreationFailed);
    stavo::Console::LogException(std::current_exception());
  }
}

void StavoConsoleAppender::WriteMessage(LogLevel level, std::string_view name, std::string_view message,
                                        const std::exception_ptr& exception, std::string_view stackText,
                                        sys::DateTime time) {
  if (queue_) queue_->AddLogMessage(LogMessage(level, name, message, exception, stackText, time));
}

void StavoConsoleAppender::ProcessLoggedMessages() {
  // The thread test matters because draining works on the read queue without a lock, which only
  // one thread may do. A closed queue is left undrained.
  if (queue_ && queue_->IsOpen() && queue_->IsStavoThread()) queue_->WriteAllMessages();
}

}  // namespace Qalvi::Core::QLogger
