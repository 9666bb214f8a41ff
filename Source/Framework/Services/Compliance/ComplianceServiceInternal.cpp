/*
 * Drives the compliance start and then answers requests for dialogs, adapters and readiness.
 * Initialize checks the service bag, builds the components in order of dependency and hands the
 * adapters to a runner, which reports progress through callbacks into this object. Those callbacks
 * latch two flags, one for the age gate and one for the whole start, and raise the matching event
 * once. The dialog manager is made on first need, torn down when the start is resolved and made
 * again for a later dialog.
 */
#include "Source/Framework/Services/Compliance/ComplianceServiceInternal.h"

#include <utility>
#include <vector>

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Errors/TVCoreErrors.h"
#include "Source/Framework/Core/Errors/TVExceptionHelper.h"
#include "Source/Framework/Services/Compliance/Adapters/INoticeAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/IPrivacySettingsAdapter.h"
#include "Source/Framework/Services/Compliance/Analytics/IAnalyticsBinding.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceInternalProvider.h"
#include "Source/Framework/Services/Compliance/Dialogs/IDialogManager.h"
#include "Source/Framework/Services/Compliance/LegalTexts/ILocalization.h"
#include "Source/Framework/Services/Compliance/Platform/IPlatformLayer.h"
#include "Source/Framework/Services/Compliance/Rest/IComplianceRestInternal.h"
#include "Source/Framework/Services/Compliance/Utils/ComplianceInvokingUtils.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"
#include "Source/Framework/Services/QId/IQidService.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

using Settings = ComplianceServiceConsts::Context;
using Core::TVCoreErrors;
using Core::TVExceptionHelper;

}  // namespace

// Only stores its arguments. The components wait for Initialize because weak_from_this, which the
// runner's callbacks rely on, is still empty inside a constructor.
ComplianceServiceInternal::ComplianceServiceInternal(ComplianceServiceConsts::DeleteDataFromDevice deleteDataCallback,
                                                     ComplianceAdapterCatalogue::Builder adapters,
                                                     IComplianceFactoryProvider& factory)
    : deleteDataCallback_(std::move(deleteDataCallback)),
      adapters_(std::move(adapters)),
      factory_(factory),
      logger_(Core::Logging::Logger::Factory::Create<ComplianceServiceInternal>()) {}

ComplianceServiceInternal::~ComplianceServiceInternal() = default;

// SetServiceProvider must come first. A missing shared secret throws after the analytics, platform
// and localisation parts are built but before the REST client or any adapter exists.
void ComplianceServiceInternal::Initialize() {
  if (!serviceProvider_) {
    throw TVExceptionHelper::CreateException(TVCoreErrors::ParametersNullOrCannotBeValidated,
                                             &typeid(ComplianceServiceInternal),
                                             {std::string("ComplianceServiceInternalProvider")});
  }
  // Must stay ahead of the next line, which dereferences the context pointer: Validate throws when
  // that pointer is null.
  serviceProvider_->Validate();
  const Core::Context& context = *serviceProvider_->Context();

  analyticsBinding_ = factory_.CreateAnalyticsBinding(serviceProvider_->Analytics());
  platformLayer_ = factory_.CreatePlatformLayer();
  platformLayer_->Initialize(context);
  localization_ = factory_.CreateLocalization(serviceProvider_, platformLayer_);
  localization_->Initialize();

  rest_ = factory_.CreateRestInternal(ReadSharedSecret(), platformLayer_);
  rest_->SetDefaultUserId(serviceProvider_->User()->GetUserId());
  // Gives the client the value saved by an earlier run. When none is stored, TryGetQid fetches one
  // after the terms have resolved.
  rest_->SetDefaultQid(
      serviceProvider_->Persistency()->GetString(ComplianceServiceConsts::PersistencyComplianceQidValue, std::nullopt));

  // Read before PreInitializeAdapters, which turns these flags into the list of regimes to leave
  // out.
  isGDPRDisabled_ = ReadSwitch(Settings::KeyGDPRDisabled);
  isCCPADisabled_ = ReadSwitch(Settings::KeyCCPADisabled);
  isUKAADCDisabled_ = ReadSwitch(Settings::KeyUKAADCDisabled);

  PreInitializeAdapters();
  Run();
}

// Unlike the switches, this setting has no fallback: a failed read is logged and stops Initialize.
// The exception carries the key's name.
std::string ComplianceServiceInternal::ReadSharedSecret() const {
  std::string secret;
  std::optional<std::string> error;
  if (!serviceProvider_->Context()->TryGet(Settings::Name, Settings::KeyTApiAppSecret, secret, error)) {
    logger_.Error(error.value_or(""));
    throw TVExceptionHelper::CreateException(TVCoreErrors::ServiceParametersAreNotSetInContext,
                                             &typeid(ComplianceServiceInternal),
                                             {std::string(Settings::KeyTApiAppSecret)});
  }
  return secret;
}

// A failed read counts as "not disabled". With "GDPRDisabled" absent, for example, a warning is
// logged, false comes back and the GDPR key stays off the switched-off list, so a regime is
// dropped only by an explicit true.
bool ComplianceServiceInternal::ReadSwitch(std::string_view key) const {
  bool value = false;
  std::optional<std::string> error;
  if (!serviceProvider_->Context()->TryGet(Settings::Name, key, value, error)) {
    logger_.Warn(error.value_or(""));
    return false;
  }
  return value;
}

// Creates the runner and registers the adapters, without initialising them yet; Run does that.
// Needs the localisation, which is passed to the adapter builder.
void ComplianceServiceInternal::PreInitializeAdapters() {
  // This object owns the runner, so a strong reference in the runner's callbacks would form a
  // cycle and neither would be freed. With a weak one, a callback arriving after destruction does
  // nothing.
  const std::weak_ptr<ComplianceServiceInternal> weak = weak_from_this();
  runner_ = std::make_shared<ComplianceAdapterRunner>(
      logger_, ComplianceAdapterRunner::Callbacks{
                   .onAgeGateVerified = [weak] { if (auto self = weak.lock()) self->InvokeAgeGateVerified(); },
                   .onTermsResolved = [weak] { if (auto self = weak.lock()) self->TryGetQid(); },
                   .onAllResolved = [weak] { if (auto self = weak.lock()) self->DoAllResolve(); },
                   // Made for the first adapter that shows a dialog during the start, so that a start which
                   // shows none builds no dialog root; once all are resolved, the one a later dialog made.
                   .dialogManager = [weak]() -> std::shared_ptr<IDialogManager> {
                     const auto self = weak.lock();
                     if (!self) return nullptr;
                     if (!self->isAllResolved_) self->EnsureDialogManagerInitialized();
                     return self->dialogManager_;
                   }});
  // Regimes are named to the runner by their settings keys: with GDPR and CCPA disabled the list
  // is {"GDPRDisabled", "CCPADisabled"}. The views point at static constants, so they stay valid
  // after this method returns.
  std::vector<std::string_view> switchedOff;
  if (isUKAADCDisabled_) switchedOff.push_back(Settings::KeyUKAADCDisabled);
  if (isGDPRDisabled_) switchedOff.push_back(Settings::KeyGDPRDisabled);
  if (isCCPADisabled_) switchedOff.push_back(Settings::KeyCCPADisabled);
  // An empty builder is not called; the runner then receives an empty list of registrations.
  runner_->Register(adapters_ ? adapters_(deleteDataCallback_, localization_) : std::vector<ComplianceAdapterRegistration>{},
                    switchedOff);
}

void ComplianceServiceInternal::Run() {
  if (!runner_) throw sys::InvalidOperationException("The compliance service runs only after its start-up.");
  // The lambda holds its own reference to the runner, so the runner stays valid for it even if
  // this object has gone by then.
  runner_->InitializeAdapters({platformLayer_, serviceProvider_, rest_, analyticsBinding_},
                              [runner = runner_] { runner->RunAdapters(); });
}

// The order matters. The flag is set before the event is raised, so a handler that calls
// WhenAllResolved is answered at once, and the boot dialog manager is already gone, so a handler
// that opens a dialog gets a new one.
void ComplianceServiceInternal::DoAllResolve() {
  // Keeps a repeated report from synchronising the adapters again and notifying subscribers a
  // second time.
  if (isAllResolved_) {
    logger_.Warn("All already resolved. Cannot invoke OnAllResolved event twice.");
    return;
  }
  runner_->SynchronizeAdapters();
  // Runs while the flag is still false, so a manager that an adapter asked for during the
  // synchronisation is destroyed here as well.
  ReleaseDialogManager();
  isAllResolved_ = true;
  logger_.Debug("All Compliance Adapters are resolved and ready to continue on App execution.");
  onAllResolved_.Raise(this);
}

void ComplianceServiceInternal::InvokeAgeGateVerified() {
  if (isAgeGateVerified_) return;
  logger_.Debug("AgeGate verified now.");
  isAgeGateVerified_ = true;
  onAgeGateVerified_.Raise(this);
}

// Runs when the terms have resolved. A stored, non-empty value is used without a lookup; otherwise
// one is requested. A failed lookup is only logged and stores nothing, so a later run tries again.
void ComplianceServiceInternal::TryGetQid() {
  const auto& persistency = serviceProvider_->Persistency();
  const auto stored = persistency->GetString(ComplianceServiceConsts::PersistencyComplianceQidValue, std::nullopt);
  if (stored && !stored->empty()) {
    rest_->SetDefaultQid(stored);
    return;
  }
  const std::weak_ptr<ComplianceServiceInternal> weak = weak_from_this();
  ComplianceInvokingUtils::InvokeOnline(
      logger_, *platformLayer_,
      [weak] {
        const auto self = weak.lock();
        if (!self) return;
        // The answer may come after this object is destroyed, so both callbacks capture the weak
        // pointer; `self` keeps the object alive only for the length of this call.
        self->serviceProvider_->QidService()->Get(
            [weak](const std::string& qid) {
              if (auto owner = weak.lock()) owner->SaveQid(qid);
            },
            [weak] {
              if (auto owner = weak.lock()) owner->logger_.Warn("Qid retrieval failed for the compliance.");
            });
      },
      "TryGetQid");
}

// Updates the client first, for the rest of this run, then the store, where Initialize finds the
// value next time. An empty string would count as absent in TryGetQid and be looked up again.
void ComplianceServiceInternal::SaveQid(const std::string& qid) {
  rest_->SetDefaultQid(qid);
  const auto& persistency = serviceProvider_->Persistency();
  persistency->SetString(ComplianceServiceConsts::PersistencyComplianceQidValue, qid, false);
  persistency->PersistData();
}

// Does nothing while a manager exists, so boot dialogs and on-demand ones share it. The link
// handlers are built from the manager and therefore made and dropped together with it.
void ComplianceServiceInternal::EnsureDialogManagerInitialized() {
  if (dialogManager_) return;
  dialogManager_ = factory_.CreateDialogManager(localization_, platformLayer_, analyticsBinding_);
  dialogManager_->Initialize();
  linkHandlers_.emplace(logger_, platformLayer_, analyticsBinding_, dialogManager_);
}

// Destroy is called explicitly because resetting the pointer would not end the manager while
// another holder remains. Harmless when no dialog was ever needed.
void ComplianceServiceInternal::ReleaseDialogManager() {
  if (dialogManager_) dialogManager_->Destroy();
  dialogManager_.reset();
  linkHandlers_.reset();
}

// Looks the adapter up by its interface type and casts the result. Before Initialize there is no
// runner, so the lookup gives null and this throws, just as for an unregistered adapter.
template <class T>
std::shared_ptr<T> ComplianceServiceInternal::RequireAdapter() const {
  auto adapter = std::dynamic_pointer_cast<T>(GetAdapter(typeid(T)));
  if (!adapter) throw sys::InvalidOperationException("No '" + sys::TypeName<T>() + "' is registered.");
  return adapter;
}

// Asked for before everything has resolved, the dialog goes to the boot manager, which
// DoAllResolve destroys; afterwards it gets a manager that later dialogs reuse.
void ComplianceServiceInternal::ShowPrivacySettingsDialog(Action onDismiss) {
  logger_.Debug("Showing Privacy Settings Dialog");
  EnsureDialogManagerInitialized();
  RequireAdapter<Adapter::IPrivacySettingsAdapter>()->EnqueueDialog(dialogManager_, std::move(onDismiss));
}

// Only asks the adapter, so no dialog manager is built. Without a notice adapter it throws rather
// than returning false.
bool ComplianceServiceInternal::CanShowNoticePopup(const ViewController& viewController) {
  return RequireAdapter<Adapter::INoticeAdapter>()->CanShowDialog(viewController);
}

void ComplianceServiceInternal::ShowPolicyChangeNoticePopup(ViewController viewController) {
  logger_.Debug("Showing Policy Change Notice Dialog");
  EnsureDialogManagerInitialized();
  RequireAdapter<Adapter::INoticeAdapter>()->EnqueuePolicyChangeNoticeDialog(dialogManager_, std::move(viewController));
}

void ComplianceServiceInternal::ShowSunsetPhase1NoticePopup(ViewController viewController) {
  logger_.Debug("Showing Sunset Notice Phase 1 Dialog");
  EnsureDialogManagerInitialized();
  RequireAdapter<Adapter::INoticeAdapter>()->EnqueueSunsetNoticeDialog(dialogManager_, std::move(viewController));
}

void ComplianceServiceInternal::ShowSunsetPhase2NoticePopup(ViewController viewController) {
  logger_.Debug("Showing Sunset Notice Phase 2 Dialog");
  EnsureDialogManagerInitialized();
  RequireAdapter<Adapter::INoticeAdapter>()->EnqueueSunsetNoticeDialog(dialogManager_, std::move(viewController));
}

// Returns true when the callback has already run inside this call, false when it is queued for a
// single later call. An empty callback is accepted, which makes this usable as a plain state
// query.
bool ComplianceServiceInternal::WhenAllResolved(Action onComplete) {
  if (isAllResolved_) {
    if (onComplete) onComplete();
    return true;
  }
  onAllResolved_.SubscribeOnce([onComplete = std::move(onComplete)](const IComplianceBase*) {
    if (onComplete) onComplete();
  });
  return false;
}

// Works like WhenAllResolved but on the earlier milestone: between the two events this returns
// true while WhenAllResolved still returns false.
bool ComplianceServiceInternal::WhenAgeGateVerified(Action onComplete) {
  if (isAgeGateVerified_) {
    if (onComplete) onComplete();
    return true;
  }
  onAgeGateVerified_.SubscribeOnce([onComplete = std::move(onComplete)](const IComplianceBase*) {
    if (onComplete) onComplete();
  });
  return false;
}

// Overwrites `adapter` in either case, so a failed lookup leaves it null and not at its former
// value.
bool ComplianceServiceInternal::TryGetAdapter(const std::type_info& adapterType,
                                              std::shared_ptr<IComplianceAdapter>& adapter) const {
  adapter = GetAdapter(adapterType);
  return adapter != nullptr;
}

std::shared_ptr<IComplianceAdapter> ComplianceServiceInternal::GetAdapter(const std::type_info& adapterType) const {
  return runner_ ? runner_->Find(adapterType) : nullptr;
}

bool ComplianceServiceInternal::HasAdapter(const std::type_info& adapterType) const {
  return runner_ && runner_->Has(adapterType);
}

}  // namespace TovelGames::Framework::Services::Compliance
