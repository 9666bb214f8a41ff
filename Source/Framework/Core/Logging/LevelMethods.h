/*
 * Gives a logging class one method per level through a base template that takes the class itself
 * as its parameter. The class supplies a Log that can be called on a const object; each method
 * here fixes the level and forwards message and arguments to it. The calls are resolved at compile
 * time without virtual functions, and the template holds no state.
 */
#pragma once

#include <utility>

#include "Source/Framework/Core/Logging/LogLevel.h"

namespace TovelGames::Framework::Core::Logging {

// One writing operation per level, for every type that offers Log(level, message, args...).
template <class Derived>
class LevelMethods {
 public:
  template <class Message, class... Args>
  void Debug(Message&& message, Args&&... args) const {
    Self().Log(LogLevel::Debug, std::forward<Message>(message), std::forward<Args>(args)...);
  }
  template <class Message, class... Args>
  void Trace(Message&& message, Args&&... args) const {
    Self().Log(LogLevel::Trace, std::forward<Message>(message), std::forward<Args>(args)...);
  }
  template <class Message, class... Args>
  void Info(Message&& message, Args&&... args) const {
    Self().Log(LogLevel::Info, std::forward<Message>(message), std::forward<Args>(args)...);
  }
  // Warn("x {0}", 5) becomes Log(LogLevel::Warn, "x {0}", 5), with each argument passed on as the
  // lvalue or rvalue it was.
  template <class Message, class... Args>
  void Warn(Message&& message, Args&&... args) const {
    Self().Log(LogLevel::Warn, std::forward<Message>(message), std::forward<Args>(args)...);
  }
  template <class Message, class... Args>
  void Error(Message&& message, Args&&... args) const {
    Self().Log(LogLevel::Error, std::forward<Message>(message), std::forward<Args>(args)...);
  }
  template <class Message, class... Args>
  void Fatal(Message&& message, Args&&... args) const {
    Self().Log(LogLevel::Fatal, std::forward<Message>(message), std::forward<Args>(args)...);
  }
  template <class Message, class... Args>
  void Custom(Message&& message, Args&&... args) const {
    Self().Log(LogLevel::Custom, std::forward<Message>(message), std::forward<Args>(args)...);
  }

 private:
  // The cast is unchecked: it holds only if this object is the base part of a Derived, so a class
  // must name itself as the parameter.
  const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

}  // namespace TovelGames::Framework::Core::Logging
