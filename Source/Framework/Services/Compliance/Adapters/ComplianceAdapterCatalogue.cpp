#include "Source/Framework/Services/Compliance/Adapters/ComplianceAdapterCatalogue.h"

#include "Source/Framework/Services/Compliance/Adapters/ICCPAAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/IGDPRAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/INoticeAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/IPrivacySettingsAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/ITOSAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/IUKAADCAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/IULMAdapter.h"
#include "Source/Framework/Services/Compliance/ComplianceFactory.h"

namespace TovelGames::Framework::Services::Compliance {

std::vector<ComplianceAdapterRegistration> ComplianceAdapterCatalogue::BuiltIn(
    const ComplianceServiceConsts::DeleteDataFromDevice& deleteDataCallback,
    const std::shared_ptr<ILocalization>& localization) {
  using Keys = ComplianceServiceConsts::Context;
  return {
      {&typeid(Adapter::IULMAdapter), [] { return ComplianceFactory::CreateULMAdapter(); }, std::nullopt},
      {&typeid(Adapter::ITOSAdapter), [] { return ComplianceFactory::CreateTOSAdapter(); }, std::nullopt},
      {&typeid(Adapter::UKAADC::IUKAADCAdapter), [] { return ComplianceFactory::CreateUKAADCAdapter(); },
       Keys::KeyUKAADCDisabled},
      {&typeid(Adapter::IGDPRAdapter), [] { return ComplianceFactory::CreateGDPRAdapter(); }, Keys::KeyGDPRDisabled},
      {&typeid(Adapter::ICCPAAdapter), [] { return ComplianceFactory::CreateCCPAAdapter(); }, Keys::KeyCCPADisabled},
      {&typeid(Adapter::IPrivacySettingsAdapter),
       [deleteDataCallback] { return ComplianceFactory::CreatePrivacySettingsAdapter(deleteDataCallback); }, std::nullopt},
      {&typeid(Adapter::INoticeAdapter), [localization] { return ComplianceFactory::CreatePolicyChangeAdapter(localization); },
       std::nullopt},
  };
}

}  // namespace TovelGames::Framework::Services::Compliance
