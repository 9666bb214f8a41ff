#include "Sdk/Services/Common/Session/Qid.h"

#include <functional>

#include "Sdk/Services/Common/Session/PlayerIdText.h"

namespace Qalvi::Qdk::Services::Common {

Qid::Qid(std::int64_t qid) : value_(CheckedPlayerId(qid, "qid > 0")) {}

Qid::Qid(std::string_view text) : value_(ParsePlayerId(text, "qid > 0")) {}

std::string Qid::ToString() const { return std::to_string(value_); }

bool Qid::Equals(const sys::Object& other) const {
  const Qid* qid = other.As<Qid>();
  return qid && *qid == *this;
}

std::size_t Qid::GetHashCode() const { return std::hash<std::int64_t>{}(value_); }

}  // namespace Qalvi::Qdk::Services::Common
