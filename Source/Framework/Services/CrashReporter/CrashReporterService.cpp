/*
 * Owns at most one adapter and relays calls to it and its initialization event back out. Awake
 * creates the adapter and hooks up the event; Start then initializes it and passes on the current
 * user id. Each forwarding method tests _adapter first, since Awake may leave it empty.
 */
#include "Source/Framework/Services/CrashReporter/CrashReporterService.h"

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"
#include "Source/Framework/Services/CrashReporter/Adapters/Bugsnag/CrashReporterBugsnagAdapter.h"
#include "Source/Framework/Services/CrashReporter/Adapters/MultiAdapter/CrashReporterMultiAdapter.h"
#include "Source/Framework/Services/CrashReporter/CrashReporterContextDef.h"

namespace TovelGames::Framework::Services::CrashReporter {

namespace {

using Adapters::Bugsnag::CrashReporterBugsnagAdapter;
using Adapters::Bugsnag::CrashReporterBugsnagAdapterOptions;
using Adapters::MultiAdapter::CrashReporterMultiAdapter;
using Adapters::MultiAdapter::CrashReporterMultiAdapterOptions;
using ContextKeys = CrashReporterServiceConsts::Context;

}  // namespace

CrashReporterService::CrashReporterService() : AbstractService(std::make_shared<CrashReporterContextDef>()) {}

void CrashReporterService::Awake() {
  // Checked before anything is built, so in this phase the adapter settings aren't even read here.
  if (Compliance::SunsetActivation::IsPhase2()) {
    logger().Warn("Cannot initialize CrashReporterService due to Sunset.");
    return;
  }
  // A second Awake must keep the first adapter: replacing it would destroy one that may already be
  // initialized, and pointers handed out by GetAdapter would dangle.
  if (_adapter) {
    logger().Warn("CrashReporter already initialized.");
    return;
  }
  // A constructor that throws leaves _adapter empty, as the assignment is never reached; the
  // exception goes on to Awake's caller.
  _adapter = CreateAdapter();
  if (!_adapter) {
    logger().Error("CrashReporter initialization result in error.");
    return;
  }
  // Subscribed before Start calls Initialize, so an event raised during initialization is already
  // relayed. The sender passed on is the adapter, not this service.
  _adapter->OnAdapterInitialized().Subscribe(
      [this](Adapters::ICrashReporterAdapter& sender, const CrashReporterAdapterInitializedEventArgs& args) {
        onAdapterInitialized_.Raise(sender, args);
      });
  logger().Debug("CrashReporter initialized successfully");
}

std::unique_ptr<Adapters::ICrashReporterAdapter> CrashReporterService::CreateAdapter() {
  const auto& context = Core::Context::GetInstance();
  // Kept in a local because adapterName points into it.
  const sys::Object name = context.GetData(ContextKeys::Name, ContextKeys::KeyAdapter);
  const auto options =
      CrashReporterContextDef::OptionsOf(context.GetData(ContextKeys::Name, ContextKeys::KeyAdapterOptions));
  const AdapterNames* adapterName = name.As<AdapterNames>();
  // Options of another type count as none, which the adapters refuse.
  if (adapterName && *adapterName == AdapterNames::MultiAdapter) {
    return std::make_unique<CrashReporterMultiAdapter>(
        std::dynamic_pointer_cast<const CrashReporterMultiAdapterOptions>(options));
  }
  if (adapterName && *adapterName == AdapterNames::Bugsnag) {
    return std::make_unique<CrashReporterBugsnagAdapter>(
        std::dynamic_pointer_cast<const CrashReporterBugsnagAdapterOptions>(options));
  }
  // Reached for Firebase as well as for a name that isn't an AdapterNames value; Awake logs the
  // empty result as an error and carries on without an adapter.
  logger().Warn("Unsupported Crash Reporter adapter. CrashReporter library cannot be used for this build.");
  return nullptr;
}

void CrashReporterService::Start() {
  if (_adapter) _adapter->Initialize();
  // The id is fetched even without an adapter, so the user service must be available by now;
  // SetUserId then drops it.
  SetUserId(_userService->GetUserId());
}

void CrashReporterService::SetUserId(const std::string& userId) {
  if (_adapter) _adapter->SetUserId(userId);
}

void CrashReporterService::AddMetadata(const std::string& key, const CrashReporterMetadata& value) {
  if (_adapter) _adapter->AddMetadata(key, value);
}

void CrashReporterService::AddMetadata(const std::string& key,
                                       CrashReporterDelegate::MetadataCallback metadataCallback) {
  if (_adapter) _adapter->AddMetadata(key, std::move(metadataCallback));
}

void CrashReporterService::RemoveMetadata(const std::string& key) {
  if (_adapter) _adapter->RemoveMetadata(key);
}

void CrashReporterService::RecordException(const std::exception_ptr& e,
                                           const std::optional<CrashReporterMetadata>& metadata,
                                           const std::optional<std::string>& contextName) {
  if (_adapter) _adapter->RecordException(e, metadata, contextName);
}

void CrashReporterService::RecordLog(const std::string& message) {
  if (_adapter) _adapter->RecordLog(message);
}

void CrashReporterService::SetQid(const std::string& qid) {
  if (_adapter) _adapter->SetQid(qid);
}

bool CrashReporterService::IsInitialized() { return _adapter && _adapter->IsInitialized(); }

}  // namespace TovelGames::Framework::Services::CrashReporter
