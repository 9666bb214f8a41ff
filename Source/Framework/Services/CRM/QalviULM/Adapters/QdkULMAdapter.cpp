#include "Source/Framework/Services/CRM/QalviULM/Adapters/QdkULMAdapter.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <type_traits>
#include <utility>
#include <vector>

#include "Base/Exception.h"
#include "Base/Invariant.h"
#include "Base/TypeName.h"
#include "Sdk/Services/Ulm/IULMService.h"
#include "Source/Framework/Core/Threading/TaskExtension.h"

namespace TovelGames::Framework::Services::CRM::QalviULM::Adapters {
namespace {

namespace ULM = Qalvi::Qdk::Services::ULM;
using Consts = QalviULMAdapterConsts;
using Data::ULMAssignmentsData;
using Data::ULMAssignmentsVariables;
using json = nlohmann::ordered_json;

Core::Logging::Logger& Log() { return Core::Logging::Logger::Factory::Create<QdkULMAdapter>(); }

// One call's id and handlers; every failure of the call ends in Fail, once.
struct PendingCall {
  std::string id;
  Consts::InternalULMGetAssignmentsSuccessHandler success;
  Consts::InternalULMGetAssignmentsErrorHandler error;

  void Fail() const {
    auto response = std::make_shared<Response::ULMErrorResponse>();
    response->errorCode = Consts::GenericErrorCode;
    response->errorMessage = std::string(Consts::RequestRejectReason::Unknown);
    if (error) error(id, std::move(response), std::nullopt);
  }
};

// A value's text form: texts as they are, booleans "True" / "False", everything else its JSON text.
std::string Text(const json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return sys::ToInvariantString(value.get<bool>());
  return value.dump();
}

bool SameLetters(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

std::optional<std::uint32_t> ParseUInt32(std::string_view text) {
  const std::optional<std::int64_t> number = sys::ParseInt64(text);
  if (!number || !std::in_range<std::uint32_t>(*number)) return std::nullopt;
  return static_cast<std::uint32_t>(*number);
}

template <class T>
std::optional<T> Parsed(std::string_view text) {
  if constexpr (std::is_same_v<T, std::int32_t>) return sys::ParseInt32(text);
  if constexpr (std::is_same_v<T, float>) return sys::ParseFloat(text);
  if constexpr (std::is_same_v<T, std::uint32_t>) return ParseUInt32(text);
  if constexpr (std::is_same_v<T, bool>) return sys::ParseBoolean(text);
}

// Fills fields from the variant's texts; a text that does not convert leaves its field as it was.
class VariablesReader {
 public:
  explicit VariablesReader(const ULM::ULMVariables& texts) : texts_(texts) {}

  void Read(std::string_view name, std::optional<std::string>& field) const {
    if (const std::string* text = texts_.Find(std::string(name))) field = *text;
  }
  template <class T>
  void Read(std::string_view name, T& field) const {
    const std::string* text = texts_.Find(std::string(name));
    if (text == nullptr) return;
    if (const std::optional<T> value = Parsed<T>(*text)) {
      field = *value;
      return;
    }
    const std::string message = "'" + std::string(name) + "' cannot be convert to '" + sys::TypeName<T>() + "'";
    Log().Error(message, std::make_exception_ptr(sys::FormatException("'" + *text + "' is not a " + sys::TypeName<T>())));
  }

 private:
  const ULM::ULMVariables& texts_;
};

ULMAssignmentsVariables Variables(const std::optional<ULM::ULMVariables>& texts) {
  ULMAssignmentsVariables variables;
  if (!texts) return variables;
  const VariablesReader reader(*texts);
  reader.Read("id", variables.id);
  reader.Read("bundle_id", variables.bundleId);
  reader.Read("name", variables.name);
  reader.Read("description", variables.description);
  reader.Read("price", variables.price);
  reader.Read("savings", variables.savings);
  reader.Read("duration", variables.duration);
  reader.Read("items", variables.items);
  reader.Read("image_link", variables.imageLink);
  reader.Read("icon_image_link", variables.iconImageLink);
  reader.Read("background_layer_image_link", variables.backgroundLayerImageLink);
  reader.Read("currency", variables.currency);
  reader.Read("offer_type", variables.offerType);
  reader.Read("is_one_time", variables.isOneTime);
  reader.Read("data", variables.data);
  reader.Read("pricePayload", variables.pricePayload);
  return variables;
}

ULMAssignmentsData Entry(const ULM::ULMAssignmentResult& result) {
  ULMAssignmentsData entry;
  entry.experiment = result.Experiment().value_or("");
  entry.variant = result.Variant().value_or("");
  entry.variables = Variables(result.Variables());
  entry.payLoad = result.Payload();
  if (!result.IsSuccessful()) {
    Data::ULMAssignmentsError error;
    error.code = std::string(ULM::MemberName(result.ErrorValue()));
    if (const auto& info = result.ErrorInfo()) error.message = info->Message();
    entry.error = std::move(error);
  }
  return entry;
}

std::shared_ptr<Response::ULMGetAssignmentsResponse> Answer(const ULM::ULMAssignments& assignments) {
  auto response = std::make_shared<Response::ULMGetAssignmentsResponse>();
  for (const auto& [name, result] : assignments) {
    if (!response->data) response->data.emplace();
    response->data->push_back(Entry(result));
  }
  return response;
}

}  // namespace

QdkULMAdapter::QdkULMAdapter(std::shared_ptr<QdkImpl::IQdkService> qdkService,
                             const std::optional<std::string>& environment)
    : _environment(QalviULMUtils::ChooseEnvironment(environment)),
      _environmentNative(ULM::ULMEnvironment::Production),
      _qdkService(std::move(qdkService)) {
  if (!_qdkService) throw sys::ArgumentNullException("qdkService");
  for (const auto& [member, name] : ULM::ULMMembers<ULM::ULMEnvironment>::Members) {
    if (SameLetters(name, _environment)) _environmentNative = member;
  }
}

void QdkULMAdapter::GetAssignments(const std::string& id, const std::string&, Request::ULMGetAssignmentsRequest request,
                                   Consts::InternalULMGetAssignmentsSuccessHandler successHandler,
                                   Consts::InternalULMGetAssignmentsErrorHandler errorHandler) {
  PendingCall call{id, std::move(successHandler), std::move(errorHandler)};
  Core::TaskExtension::ContinueOnMainThread<bool>(
      Core::TaskExtension::Started<bool>([this] { return _qdkService->Login(); }), Log(),
      [self = shared_from_this(), call = std::move(call), request = std::move(request)](const sys::Task<bool>& login,
                                                                                      bool completed) mutable {
        const bool isLoggedIn = completed && login.Result();
        Log().Debug("Qdk Service is logged in?: {0}", isLoggedIn);
        if (!isLoggedIn) {
          Log().Error("QdkService is not logged into services. Therefore cannot get the assignments.");
          call.Fail();
          return;
        }
        if (!request.assignments) request.assignments.emplace();
        std::vector<std::string> experiments;
        for (const json& assignment : *request.assignments) {
          if (const auto found = assignment.find("experiment"); found != assignment.end()) experiments.push_back(Text(*found));
        }
        ULM::ULMAttributes attributes;
        if (request.attributes && request.attributes->is_object()) {
          for (const auto& [name, value] : request.attributes->items()) attributes.Set(name, Text(value));
        }
        auto fetch = Core::TaskExtension::Started<ULM::AssignmentsResult>([&] {
          const auto qdk = self->_qdkService->Qdk();
          if (!qdk) throw sys::InvalidOperationException("The Qdk client is not built.");
          return qdk->Get<ULM::ULMServiceBase>()->Assignments(experiments, attributes, std::nullopt,
                                                              self->_environmentNative,
                                                              request.includeGamewideExperiments, std::nullopt);
        });
        Core::TaskExtension::ContinueOnMainThread<ULM::AssignmentsResult>(
            fetch, Log(), [call = std::move(call)](const sys::Task<ULM::AssignmentsResult>& task, bool succeeded) {
              if (!succeeded) {
                Log().Warn("Assignments fetching has failed due to internal error. Please check the logs.");
                call.Fail();
                return;
              }
              const ULM::AssignmentsResult& result = task.Result();
              if (!result.IsSuccessful()) {
                Log().Warn("Assignments fetching has failed: {0}", std::string(ULM::MemberName(result.ErrorValue())));
                call.Fail();
                return;
              }
              Log().Debug("Assignments has been successfully fetched.");
              if (call.success) call.success(call.id, Answer(result.Assignments().value_or(ULM::ULMAssignments{})), std::nullopt);
            });
      });
}

}  // namespace TovelGames::Framework::Services::CRM::QalviULM::Adapters
