/*
 * Sets the ad engine's static state back to its starting values, piece by piece. None of it
 * belongs to an object that a test could simply drop, so any further class-wide state needs a line
 * of its own here or it reaches the next test.
 */
#include "Sdk/Ads/Testing/AdEngineRun.h"

#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/AdsRunnerBase.h"
#include "Sdk/Ads/Engine/ClientParameters.h"
#include "Sdk/Ads/Engine/ConsentManagementUtils.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Engine/StavoQadeAdsRunner.h"
#include "Sdk/Ads/Integration/QADEManager.h"
#include "Sdk/Ads/Native/AdsRunner.h"
#include "Sdk/Ads/Native/NativeInterface.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeInterface.h"
#include "Sdk/Ads/StavoQade/PendingCreditStorage.h"

namespace Qalvi::QADE::testing {

void ForgetAdEngineRun() {
  QADEManager::SetTestMode(false);
  StavoQadeAdsRunner::AdMediator.reset();
  AdsRunnerBase::DefaultMediatorType = QADEConstants::Mediator::helium;
  AdsRunnerBase::Implementation = InitializationConfiguration::Implementation::Native;
  // Assigning an empty value also lets go of whatever the old one held.
  AdsRunnerBase::mediatorSdkInitializedFinishedContext = {};
  AdsRunnerBase::CmpParameters = {};
  AdsRunnerBase::cmpConfigurations.reset();
  AdsRunner::AuthenticationTokenFetchComplete = nullptr;
  // Overwrites the contents of the one instance, so references to it stay valid.
  ClientParameters::Instance() = {};
  ConsentManager::ResetForNewRun();
  ConsentManagementUtils::ResetForNewRun();
  PendingCreditStorage::ResetForNewRun();
  StavoQadeNativeInterface::Reset();
  NativeInterface::Reset();
  AdLogger::SetAdLogLevel(AdLogger::LogLevel::Info);
  AdLogger::SetImplementation("");
}

}  // namespace Qalvi::QADE::testing
