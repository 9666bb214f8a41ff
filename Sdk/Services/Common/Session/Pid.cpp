#include "Sdk/Services/Common/Session/Pid.h"

#include <functional>

#include "Sdk/Services/Common/Session/PlayerIdText.h"

namespace Qalvi::Qdk::Services::Common {

Pid::Pid(std::int64_t pid) : value_(CheckedPlayerId(pid, "pid > 0")) {}

Pid::Pid(std::string_view text) : value_(ParsePlayerId(text, "pid > 0")) {}

Pid Pid::FromQid(const Qid& qid) {
  Pid pid;
  pid.value_ = qid.Value();
  return pid;
}

Qid Pid::ToQid() const { return value_ > 0 ? Qid(value_) : Qid(); }

std::string Pid::ToString() const { return std::to_string(value_); }

bool Pid::Equals(const sys::Object& other) const {
  const Pid* pid = other.As<Pid>();
  return pid && *pid == *this;
}

std::size_t Pid::GetHashCode() const { return std::hash<std::int64_t>{}(value_); }

}  // namespace Qalvi::Qdk::Services::Common
