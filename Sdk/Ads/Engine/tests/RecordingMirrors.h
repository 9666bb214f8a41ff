#pragma once
// Test support: native mirrors that write each call they receive into one shared call log, installed
// for as long as the object lives. A mirror's constructor records what it copied, as the native mirrors
// pass the mirrored object's state on; "user" and "ulm" factories can be told to build no mirror.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Sdk/Ads/Engine/AdClientConfigOptions.h"
#include "Sdk/Ads/Engine/NativeMirrors.h"
#include "Sdk/Ads/Engine/QadeContext.h"

namespace Qalvi::QADE::Testing {

using CallLog = std::vector<std::string>;

inline std::string Flag(bool value) { return value ? "true" : "false"; }
inline std::string TextOrNull(const std::optional<std::string>& text) { return text.value_or("null"); }

class RecordingOptions : public AdClientConfigOptions {
 public:
  RecordingOptions(std::shared_ptr<CallLog> log, const AdClientConfigOptions& options) : log_(std::move(log)) {
    log_->push_back("new options");
    RecordingOptions::SetDevelopmentModeEnabled(options.DevelopmentModeEnabled());
    RecordingOptions::SetStandInAdLoadEnabled(options.StandInAdLoadEnabled());
    RecordingOptions::SetContinueLoadingI12Enabled(options.ContinueLoadingI12Enabled());
    RecordingOptions::SetNetworksTestModeEnabled(options.NetworksTestModeEnabled());
  }
  void SetDevelopmentModeEnabled(bool enabled) override { Record("setDevelopmentModeEnabled", enabled); }
  void SetStandInAdLoadEnabled(bool enabled) override { Record("setStandInAdLoadEnabled", enabled); }
  void SetContinueLoadingI12Enabled(bool enabled) override { Record("setContinueLoadingEnabled", enabled); }
  void SetAutomatedInAppPurchaseTrackingEnabled(bool) override {}
  void SetNetworksTestModeEnabled(bool enabled) override { Record("setNetworksTestModeEnabled", enabled); }

 private:
  void Record(const char* method, bool value) { log_->push_back(std::string(method) + "(" + Flag(value) + ")"); }
  std::shared_ptr<CallLog> log_;
};

class RecordingUser : public UserContext {
 public:
  RecordingUser(std::shared_ptr<CallLog> log, const UserContext& context) : log_(std::move(log)) {
    log_->push_back("new user");
    if (context.FacebookId()) RecordingUser::SetFacebookId(context.FacebookId());
  }
  void SetPlayerId(Text id) override { Record("setPlayerId", id); }
  void SetAppNetworkUserId(Text id) override { Record("setAppNetworkUserId", id); }
  void SetQLiveId(Text id) override { Record("setQLiveId", id); }
  void SetQLiveToken(Text token) override { Record("setQLiveToken", token); }
  void SetFacebookId(Text id) override { Record("setFacebookId", id); }
  void SetFacebookToken(Text token) override { Record("setFacebookToken", token); }
  void SetPobId(Text id) override { Record("setPobId", id); }
  void SetPobToken(Text token) override { Record("setPobToken", token); }
  void UserAuthInfo(Text snId, Text snQid, Text snAuthToken) override {
    log_->push_back("setUserAuthInfo(" + TextOrNull(snId) + "," + TextOrNull(snQid) + "," + TextOrNull(snAuthToken) +
                    ")");
  }
  void AddCustomTargetingParameter(const TargetingParameter& parameter) override {
    log_->push_back("addCustomTargetingParameter(" + TextOrNull(parameter.key) + "," + TextOrNull(parameter.value) +
                    ")");
  }
  void RemoveCustomTargetingParameter(const Text& key) override { Record("removeCustomTargetingParameter", key); }
  void RemoveAllCustomTargetingParameters() override { log_->push_back("removeAllCustomTargetingParameters()"); }

 private:
  void Record(const char* method, const Text& value) {
    log_->push_back(std::string(method) + "(" + TextOrNull(value) + ")");
  }
  std::shared_ptr<CallLog> log_;
};

class RecordingUlm : public ULMContext {
 public:
  RecordingUlm(std::shared_ptr<CallLog> log, const ULMContext& context) : log_(std::move(log)) {
    log_->push_back("new ulm");
    for (const auto& [key, value] : context.Attributes()) RecordingUlm::AddAttribute(key, value);
  }
  void AddAttribute(const Text& key, std::string value) override {
    log_->push_back("addAttribute(" + TextOrNull(key) + "," + value + ")");
  }
  void RemoveAttribute(const Text& key) override { log_->push_back("removeAttribute(" + TextOrNull(key) + ")"); }
  // The native SDK's answer: it knows every key it was sent.
  bool KeyExists(const Text& key) const override {
    log_->push_back("keyExists(" + TextOrNull(key) + ")");
    for (const std::string& line : *log_) {
      if (line.starts_with("addAttribute(" + TextOrNull(key) + ",")) return true;
    }
    return false;
  }

 private:
  std::shared_ptr<CallLog> log_;
};

class RecordingMediator : public MediatorContext {
 public:
  RecordingMediator(std::shared_ptr<CallLog> log, const MediatorContext& context) {
    log->push_back("new mediator(" +
                   QADEConstants::MediatorTypeExtensions::ToNativeMediatorString(context.MediatorType()) + ")");
  }
};

class RecordingQadeContext : public QadeContext {
 public:
  RecordingQadeContext(std::shared_ptr<CallLog> log, std::shared_ptr<QADE::UserContext> user,
                       std::shared_ptr<QADE::ULMContext> ulm, std::shared_ptr<QADE::MediatorContext> mediator)
      : user_(std::move(user)), ulm_(std::move(ulm)), mediator_(std::move(mediator)) {
    log->push_back(std::string("new context(") + (user_ ? "user" : "null") + "," + (ulm_ ? "ulm" : "null") + "," +
                   (mediator_ ? "mediator" : "null") + ")");
  }
  const std::shared_ptr<QADE::UserContext>& MirroredUser() const { return user_; }
  const std::shared_ptr<QADE::ULMContext>& MirroredUlm() const { return ulm_; }

 private:
  std::shared_ptr<QADE::UserContext> user_;
  std::shared_ptr<QADE::ULMContext> ulm_;
  std::shared_ptr<QADE::MediatorContext> mediator_;
};

class ScopedRecordingMirrors {
 public:
  struct Options {
    bool userMirrors = true;
  };

  ScopedRecordingMirrors() : ScopedRecordingMirrors(Options{}) {}
  explicit ScopedRecordingMirrors(Options options) {
    NativeMirrors mirrors;
    mirrors.clientOptions = [log = log_](const AdClientConfigOptions& options) {
      return std::make_shared<RecordingOptions>(log, options);
    };
    if (options.userMirrors) {
      mirrors.userContext = [log = log_](UserContext& context) {
        return std::make_shared<RecordingUser>(log, context);
      };
    }
    mirrors.ulmContext = [log = log_](const ULMContext& context) {
      return std::make_shared<RecordingUlm>(log, context);
    };
    mirrors.mediatorContext = [log = log_](const MediatorContext& context) {
      return std::make_shared<RecordingMediator>(log, context);
    };
    mirrors.qadeContext = [log = log_](std::shared_ptr<UserContext> user, std::shared_ptr<ULMContext> ulm,
                                       std::shared_ptr<MediatorContext> mediator) {
      return std::make_shared<RecordingQadeContext>(log, std::move(user), std::move(ulm), std::move(mediator));
    };
    NativeMirrors::Install(std::move(mirrors));
  }
  ScopedRecordingMirrors(const ScopedRecordingMirrors&) = delete;
  ScopedRecordingMirrors& operator=(const ScopedRecordingMirrors&) = delete;
  ~ScopedRecordingMirrors() { NativeMirrors::Install({}); }

  // Every call the mirrors received so far, in order; cleared by Take.
  CallLog Take() { return std::exchange(*log_, {}); }

 private:
  std::shared_ptr<CallLog> log_ = std::make_shared<CallLog>();
};

}  // namespace Qalvi::QADE::Testing
