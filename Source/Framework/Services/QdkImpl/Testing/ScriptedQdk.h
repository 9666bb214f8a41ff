#pragma once
// The parent company's SDK as the framework's clients meet it in tests: an experiment service whose
// answers the test gives, inside a real container, behind a Qdk service whose log-in the test scripts;
// and assignments built the way the experiment service hands them over. Main thread.

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Base/Exception.h"
#include "Base/Tasks/Task.h"
#include "Sdk/Core/Qdk/QdkBuilder.h"
#include "Sdk/Services/Ulm/IULMService.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/QdkImpl/IQdkService.h"

namespace TovelGames::Framework::Services::QdkImpl::Testing {

namespace ULM = Qalvi::Qdk::Services::ULM;

// Every assignments request waits until the test answers it.
class ScriptedULMService final : public ULM::ULMServiceBase {
 public:
  struct Request {
    std::vector<std::string> experiments;
    ULM::ULMEnvironment environment;
    sys::TaskCompletionSource<ULM::AssignmentsResult> answer;
    std::optional<ULM::ULMAttributes> attributes;
    bool includeGamewideExperiments = false;
  };

  sys::Task<ULM::AssignmentsResult> Assignments(const ULM::ULMExperiments& experiments,
                                                const std::optional<ULM::ULMAttributes>& attributes, ULM::ULMUser,
                                                ULM::ULMEnvironment environment, bool includeGamewideExperiments,
                                                const ULM::ULMText&) override {
    requests.push_back({experiments.value_or(std::vector<std::string>{}), environment, {}, attributes,
                        includeGamewideExperiments});
    return requests.back().answer.GetTask();
  }
  sys::Task<ULM::AssignmentsResult> Assignments(const ULM::ULMExperiments&, const std::optional<ULM::ULMAttributes>&,
                                                ULM::ULMUser, const ULM::ULMText&) override {
    return Unsupported<ULM::AssignmentsResult>();
  }
  sys::Task<ULM::AssignmentsResult> Assignments(const ULM::ULMExperiments&, const std::optional<ULM::ULMAttributes>&,
                                                ULM::ULMUser, ULM::ULMEnvironment, bool, const ULM::ULMText&,
                                                std::optional<Qalvi::Core::Util::Snid>, const ULM::ULMText&,
                                                const ULM::ULMText&) override {
    return Unsupported<ULM::AssignmentsResult>();
  }
  sys::Task<ULM::LogEventsResult> LogEvents(const ULM::ULMEvents&, ULM::ULMUser, const ULM::ULMText&) override {
    return Unsupported<ULM::LogEventsResult>();
  }
  sys::Task<ULM::LogEventsResult> LogEvents(const ULM::ULMEvents&, ULM::ULMUser, ULM::ULMEnvironment,
                                            const ULM::ULMText&) override {
    return Unsupported<ULM::LogEventsResult>();
  }

  // The answer of the latest request.
  void Answer(ULM::AssignmentsResult result) { requests.back().answer.SetResult(std::move(result)); }

  // A deque keeps the completion sources in place as requests come in.
  std::deque<Request> requests;

 private:
  template <class T>
  static sys::Task<T> Unsupported() {
    return sys::Task<>::FromException<T>(std::make_exception_ptr(sys::NotSupportedException("not scripted")));
  }
};

// Logged in or not as the test says; a log-in answers `loginResult`, or waits when it is none.
class ScriptedQdkService final : public Core::AbstractService, public IQdkService {
 public:
  ScriptedQdkService() {
    Qalvi::Core::Util::Qdk::Builder builder(std::make_shared<Qalvi::Core::Util::QdkSettings>("plovix", "1.0"));
    builder.Set<ULM::ULMServiceBase>(ulm);
    qdk_ = std::make_shared<Qalvi::Core::Util::Qdk>(builder.Build(false));
  }

  std::shared_ptr<Qalvi::Core::Util::Qdk> Qdk() const override { return qdk_; }
  bool IsLoggedIn() const override { return loggedIn; }
  sys::Task<bool> Login() override {
    ++logins;
    if (loginResult) {
      loggedIn = *loginResult;
      return sys::Task<>::FromResult(*loginResult);
    }
    return pendingLogin.GetTask();
  }

  std::shared_ptr<ScriptedULMService> ulm = std::make_shared<ScriptedULMService>();
  bool loggedIn = true;
  std::optional<bool> loginResult = true;
  sys::TaskCompletionSource<bool> pendingLogin;
  int logins = 0;

 private:
  std::shared_ptr<Qalvi::Core::Util::Qdk> qdk_;
};

// One experiment's assignment as the service reports it.
inline ULM::ULMAssignmentResult Assigned(const std::string& experiment, const std::string& variant,
                                        const std::map<std::string, std::string>& variables = {}) {
  ULM::ULMVariables table;
  for (const auto& [key, value] : variables) table[key] = value;
  return ULM::ULMAssignmentResult(experiment, variant, table, std::nullopt);
}

inline ULM::ULMAssignmentResult FailedAssignment(ULM::AssignmentError error, const std::string& message) {
  return ULM::ULMAssignmentResult(std::make_shared<const Qalvi::Core::Util::ErrorInfo<ULM::AssignmentError>>(error, message));
}

inline ULM::AssignmentsResult FailedAssignments(ULM::ULMServiceError error, const std::string& message) {
  return ULM::AssignmentsResult(std::make_shared<const Qalvi::Core::Util::ErrorInfo<ULM::ULMServiceError>>(error, message));
}

}  // namespace TovelGames::Framework::Services::QdkImpl::Testing
