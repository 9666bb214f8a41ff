// The legacy ULM adapter's answers over fuzzed text, read as the adapter reads them: once as the body
// of a successful call, once as the error text of a failed one. Either way the outcome is exactly one
// of assignments and error; a body that does not read is the "INVALID_JSON" error; what reads writes
// JSON that reads back to itself.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/CRM/QalviULM/Adapters/QalviULMAdapter.h"
#include "fuzz/Support/FuzzSupport.h"

namespace {

using namespace Plovix::Fuzz;
using TovelGames::Framework::Core::Network::HttpError;
namespace Adapters = TovelGames::Framework::Services::CRM::QalviULM::Adapters;
using Adapters::QalviULMAdapter;
using Consts = TovelGames::Framework::Services::CRM::QalviULM::QalviULMAdapterConsts;

const TovelGames::Framework::Core::Logging::Logger& Log() {
  return TovelGames::Framework::Core::Logging::Logger::Factory::Create<QalviULMAdapter>();
}

template <class T>
void CheckWritesBack(const T& read) {
  const std::string written = nlohmann::ordered_json(read).dump();
  const T reread = nlohmann::ordered_json::parse(written).template get<T>();
  Require(nlohmann::ordered_json(reread).dump() == written, "a ULM answer reads back to itself");
}

void CheckOutcome(const QalviULMAdapter::ParsedAnswer& parsed) {
  Require((parsed.success == nullptr) != (parsed.error == nullptr), "an answer is assignments or an error");
  if (parsed.success) CheckWritesBack(*parsed.success);
  if (parsed.error) CheckWritesBack(*parsed.error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SilenceConsole();
  const std::string text(reinterpret_cast<const char*>(data), size);

  const QalviULMAdapter::ParsedAnswer answer = QalviULMAdapter::ParseAnswer(text, HttpError::None, std::nullopt, Log());
  CheckOutcome(answer);
  if (answer.error) {
    Require(answer.error->errorCode == Consts::GenericErrorCode &&
                answer.error->errorMessage == Consts::RequestRejectReason::InvalidJson,
            "a body that does not read is the INVALID_JSON error");
  }

  const QalviULMAdapter::ParsedAnswer failure =
      QalviULMAdapter::ParseAnswer(text, HttpError::InvalidStatusCode, text, Log());
  CheckOutcome(failure);
  Require(failure.error != nullptr, "a failed call is an error");
  return 0;
}
