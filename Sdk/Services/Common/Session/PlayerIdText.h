#pragma once
// The checks that Qid and Pid share.

#include <cstdint>
#include <string_view>

namespace Qalvi::Qdk::Services::Common {

// `id` when above 0; otherwise the precondition `check` fails (logged) and the answer is 0.
std::int64_t CheckedPlayerId(std::int64_t id, std::string_view check);
// The invariant decimal id of `text`, checked as above; unparsable text fails "unable to parse '…' as long".
std::int64_t ParsePlayerId(std::string_view text, std::string_view check);

}  // namespace Qalvi::Qdk::Services::Common
