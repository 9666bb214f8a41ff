#pragma once
// The terms of service: the player accepts them before the app goes on, at the first start and again
// when the back-end reports a legal text amended after the acceptance. The acceptance is stored,
// reported to the back-end ("/accept"), and the amended legal versions known to be accepted are kept.
// Main thread. Build it with std::make_shared: late back-end answers find it through a weak handle.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Services/Compliance/Adapters/ITOSAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/InteractiveComplianceAdapterAbstract.h"
#include "Source/Framework/Services/Compliance/Adapters/ReportInFlight.h"

namespace TovelGames::Framework::Services::Persistence {
class IPersistencyService;
}

namespace TovelGames::Framework::Services::Compliance::Adapter {

class TOSAdapter final : public InteractiveComplianceAdapterAbstract,
                         public virtual ITOSAdapter,
                         public std::enable_shared_from_this<TOSAdapter> {
 public:
  TOSAdapter() = default;

  bool IsAccepted() const override;
  bool IsSynchronized() const override;
  void SyncIfNecessary(Completion onComplete) override;

  void Initialize(Completion onComplete) override;
  bool ShouldSynchronize() override;
  void Synchronize(Completion onComplete) override;
  bool ShouldInteractOnBoot() override { return !IsAccepted(); }
  void EnqueueDialog(std::shared_ptr<IDialogManager> dialogManager, Action onDismiss) override;

  // The legal versions that count as accepted, oldest first.
  const std::vector<std::string>& AmendedLegalVersions() const { return _amendedLegalVersions; }

 private:
  Persistence::IPersistencyService& Persistency() const;
  bool GetFlag(std::string_view key) const;
  void SetFlag(std::string_view key, bool value) const;
  void LoadAcceptedVersions();
  void StoreAcceptedVersions() const;
  bool IsKnownVersion(const std::optional<std::string>& version) const;
  void OnDialogResult(const Action& onDismiss);
  void FetchLastAmendedLegalAfterAcceptance();
  void ProcessLegalVersion(const std::string& version);

  std::vector<std::string> _amendedLegalVersions;
  bool _isLegalAmended = false;
  std::shared_ptr<ReportInFlight> _termOfUseCompletionSource;
};

}  // namespace TovelGames::Framework::Services::Compliance::Adapter
