#include "Engine/Core/Console.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "Base/Exception.h"

namespace stavo {

namespace {

// The console's sinks. Emission works on a snapshot so that a sink may add or remove sinks.
struct ConsoleState {
  std::recursive_mutex mutex;
  std::vector<std::pair<int, std::shared_ptr<const Console::Sink>>> sinks;
  int nextSinkId = 1;
};

// Never destroyed: objects torn down at exit may still log.
ConsoleState& State() {
  static ConsoleState& state = *new ConsoleState;
  return state;
}

// Set while this thread delivers a line, so a sink that logs cannot recurse into the sinks.
thread_local bool deliveringLine = false;

void WriteToStandardStream(const ConsoleLine& line) {
  std::string whole = line.text;
  whole += '\n';
  if (!line.stackTrace.empty()) {
    whole += line.stackTrace;
    if (whole.back() != '\n') whole += '\n';
  }
  std::FILE* stream = line.type == LogType::Log ? stdout : stderr;
  // One write per line keeps lines whole even when other code writes to the stream.
  std::fwrite(whole.data(), 1, whole.size(), stream);
  std::fflush(stream);
}

void Deliver(const ConsoleLine& line) {
  ConsoleState& state = State();
  std::lock_guard lock(state.mutex);
  if (deliveringLine || state.sinks.empty()) {
    WriteToStandardStream(line);
    return;
  }
  const auto sinks = state.sinks;
  deliveringLine = true;
  for (const auto& [id, sink] : sinks) {
    try {
      (*sink)(line);
    } catch (...) {
      // A failing sink must not stop the others nor reach the caller.
    }
  }
  deliveringLine = false;
}

void Emit(LogType type, std::string_view text, std::string stackTrace = {}) noexcept {
  try {
    Deliver(ConsoleLine{type, std::string(text), std::move(stackTrace), std::this_thread::get_id()});
  } catch (...) {
    // Out of memory while logging: the line is lost, the caller goes on.
  }
}

}  // namespace

void Console::Log(std::string_view message) { Emit(LogType::Log, message); }

void Console::LogWarning(std::string_view message) { Emit(LogType::Warning, message); }

void Console::LogError(std::string_view message) { Emit(LogType::Error, message); }

void Console::LogException(const std::exception_ptr& exception) {
  if (!exception) return;
  try {
    Emit(LogType::Exception, sys::ExceptionText(exception), sys::ExceptionStackTrace(exception));
  } catch (...) {
  }
}

int Console::AddSink(Sink sink) {
  ConsoleState& state = State();
  auto shared = std::make_shared<const Sink>(std::move(sink));
  std::lock_guard lock(state.mutex);
  const int id = state.nextSinkId++;
  state.sinks.emplace_back(id, std::move(shared));
  return id;
}

void Console::RemoveSink(int id) {
  ConsoleState& state = State();
  std::lock_guard lock(state.mutex);
  std::erase_if(state.sinks, [id](const auto& entry) { return entry.first == id; });
}

ConsoleCapture::ConsoleCapture()
    : sinkId_(Console::AddSink([this](const ConsoleLine& line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(line);
      })) {}

ConsoleCapture::~ConsoleCapture() { Console::RemoveSink(sinkId_); }

std::vector<ConsoleLine> ConsoleCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<std::string> ConsoleCapture::Texts() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> texts;
  texts.reserve(lines_.size());
  for (const ConsoleLine& line : lines_) texts.push_back(line.text);
  return texts;
}

void ConsoleCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace stavo
