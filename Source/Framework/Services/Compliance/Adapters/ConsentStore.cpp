#include "Source/Framework/Services/Compliance/Adapters/ConsentStore.h"

#include <utility>

#include "Base/Exception.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace TovelGames::Framework::Services::Compliance::Adapter {

std::string_view ConsentStatusName(ConsentStatus value) {
  switch (value) {
    case ConsentStatus::NoResponse:
      return "NoResponse";
    case ConsentStatus::Accept:
      return "Accept";
    case ConsentStatus::Deny:
      return "Deny";
  }
  return "Unknown";
}

std::string_view ConsentDetailName(ConsentDetail value) {
  switch (value) {
    case ConsentDetail::None:
      return "None";
    case ConsentDetail::AcceptedAll:
      return "AcceptedAll";
    case ConsentDetail::DeniedAll:
      return "DeniedAll";
    case ConsentDetail::PartiallyAccepted:
      return "PartiallyAccepted";
  }
  return "Unknown";
}

ConsentStore::ConsentStore(Keys keys, std::shared_ptr<Persistence::IPersistencyService> persistency,
                           std::string adapterName, const Core::Logging::Logger& logger)
    : keys_(keys), persistency_(std::move(persistency)), adapterName_(std::move(adapterName)), logger_(logger) {
  if (!persistency_) throw sys::ArgumentNullException("persistency");
}

bool ConsentStore::HasStatus() const { return persistency_->HasKey(keys_.status); }

ConsentStatus ConsentStore::Status() const {
  const std::int32_t stored = persistency_->GetInt(keys_.status, 0);
  ConsentStatus status;
  if (!ConsentStatusExtension::TryToConsentStatus(stored, status)) LogUnreadable(stored);
  return status;
}

ConsentDetail ConsentStore::ReadDetail(std::string_view key) const {
  const std::int32_t stored = persistency_->GetInt(key, 0);
  ConsentDetail detail;
  if (!ConsentDetailExtension::TryToConsentDetail(stored, detail)) LogUnreadable(stored);
  return detail;
}

void ConsentStore::LogUnreadable(std::int32_t stored) const {
  logger_.Error(
      "Cannot handle the Consent Database value for '{0}' Compliance Adapter. Returning default. Database Value: {1}",
      adapterName_, stored);
}

bool ConsentStore::IsChanged() const { return GetBool(keys_.changed); }
bool ConsentStore::IsSynced() const { return GetBool(keys_.synced); }
bool ConsentStore::IsApplicable() const { return GetBool(keys_.applicable); }
bool ConsentStore::WasApplicable() const { return GetBool(keys_.wasApplicable); }

void ConsentStore::StoreApplicability(bool applies) {
  SetBool(keys_.wasApplicable, IsApplicable());
  SetBool(keys_.applicable, applies);
}

// Each answer's keys go out in one flush: a crash between them could leave a new answer not marked
// for the back end, or marked both changed and synced.
void ConsentStore::StoreChangedStatus(ConsentStatus status) {
  persistency_->SetInt(keys_.status, ConsentStatusExtension::ToInt(status), false);
  persistency_->SetBool(keys_.changed, true, false);
  persistency_->SetBool(keys_.synced, false, false);
  persistency_->PersistData();
}

void ConsentStore::StoreStatus(ConsentStatus status) { SetInt(keys_.status, ConsentStatusExtension::ToInt(status)); }

void ConsentStore::StoreSynced() {
  persistency_->SetBool(keys_.changed, false, false);
  persistency_->SetBool(keys_.synced, true, false);
  persistency_->PersistData();
}

bool ConsentStore::GetBool(std::string_view key) const { return persistency_->GetBool(key, false); }

void ConsentStore::SetBool(std::string_view key, bool value) {
  persistency_->SetBool(key, value, false);
  persistency_->PersistData();
}

void ConsentStore::SetInt(std::string_view key, std::int32_t value) {
  persistency_->SetInt(key, value, false);
  persistency_->PersistData();
}

bool ConsentStore::HasKey(std::string_view key) const { return persistency_->HasKey(key); }

}  // namespace TovelGames::Framework::Services::Compliance::Adapter
