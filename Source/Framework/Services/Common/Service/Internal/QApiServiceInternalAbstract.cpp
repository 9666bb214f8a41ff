#include "Source/Framework/Services/Common/Service/Internal/QApiServiceInternalAbstract.h"

#include <utility>

#include "Base/TypeName.h"
#include "Source/Framework/Core/Errors/TVCoreErrors.h"
#include "Source/Framework/Core/Errors/TVExceptionHelper.h"
#include "Source/Framework/Core/Services/ServiceUtils.h"
#include "Source/Framework/Services/Common/Pavix/PavixSettings.h"
#include "Source/Framework/Services/QId/QidService.h"

namespace TovelGames::Framework::Services::Common::Service {

using Notifier = RequirementsCallbackQueue::Notifier;

void QApiServiceInternalAbstract::SetQApiService(const std::shared_ptr<QApi::IQApiService>& service) {
  _qApiService = std::dynamic_pointer_cast<QApi::QApiService>(service);
}

void QApiServiceInternalAbstract::LinkPlayerServices(std::shared_ptr<Analytics::IAnalyticsService> analytics) {
  SetAnalyticsService(std::move(analytics));
  SetQidService(Core::ServiceUtils::LoadDependency<QId::IQidService, QId::QidService>());
  SetProxyService(std::dynamic_pointer_cast<PavixProxy::PavixProxyService>(
      Core::ServiceUtils::LoadDependency<PavixProxy::IPavixProxyService, PavixProxy::PavixProxyService>()));
  SetQApiService(Core::ServiceUtils::LoadDependency<QApi::IQApiService, QApi::QApiService>());
  SetContext(&Core::Context::GetInstance());
}

void QApiServiceInternalAbstract::Validate() const {
  Core::ServiceUtils::CheckPreloadedDependency(_analyticsService);
  Core::ServiceUtils::CheckPreloadedDependency(_qidService);
  Core::ServiceUtils::CheckPreloadedDependency(std::shared_ptr<PavixProxy::IPavixProxyService>(_proxyService));
  Core::ServiceUtils::CheckPreloadedDependency(std::shared_ptr<QApi::IQApiService>(_qApiService));
  if (_context == nullptr) {
    throw Core::TVExceptionHelper::CreateException(Core::TVCoreErrors::SdkNotConfiguredProperlyToRun, &typeid(*this),
                                                   {sys::Object(std::string("Context"))});
  }
}

bool QApiServiceInternalAbstract::PreRequirementsCheck(const RequirementsData& requirements,
                                                       const std::function<void()>& onFail) const {
  if (!requirements.ErrorMessage()) return true;
  logger().Error("An error occurred during the calling of pre-requirements for " + sys::DynamicTypeName(*this) +
                 ": " + *requirements.ErrorMessage());
  if (onFail) onFail();
  return false;
}

void QApiServiceInternalAbstract::PreloadRequirements(OnRequirements onComplete, RequirementsOptions options) {
  auto queue = RequirementsCallbackQueue::Create(std::make_shared<RequirementsData>(), options);
  const Core::Logging::Logger* log = &logger();
  if (HasFlag(options, RequirementsOptions::QAppId)) {
    queue->Enqueue([this](RequirementsData& data, const Notifier& notify) {
      data.QAppId = TPavixParamManager::GetQAppId(*_context, _adsFetcher.get());
      notify(true);
    });
  }
  if (HasFlag(options, RequirementsOptions::Qid)) {
    queue->Enqueue([qidService = _qidService, log](RequirementsData& data, const Notifier& notify) {
      qidService->Get(
          [&data, notify, log](const std::string& qid) {
            log->Debug("Qid retrieval has been complete for PreloadRequirements.");
            data.Qid = qid;
            notify(true);
          },
          [&data, notify, log] {
            log->Error("Qid retrieval has been failed for PreloadRequirements.");
            data.SetErrorMessage("Qid couldn't be fetched from QApi.");
            notify(false);
          });
    });
  }
  if (HasFlag(options, RequirementsOptions::TJwtToken)) {
    queue->Enqueue([proxy = _proxyService, log](RequirementsData& data, const Notifier& notify) {
      proxy->GetTJwtToken(
          [&data, notify, log](std::shared_ptr<const TJwtToken> token) {
            log->Debug("TJwtToken retrieval has been complete for PreloadRequirements.");
            data.TJwtToken = std::move(token);
            notify(true);
          },
          [&data, notify, log] {
            log->Error("TJwtToken retrieval has been failed for PreloadRequirements.");
            data.SetErrorMessage("TJwtToken couldn't be fetched from ProxyService.");
            notify(false);
          });
    });
  }
  if (HasFlag(options, RequirementsOptions::QJwtToken)) {
    queue->Enqueue([proxy = _proxyService, log](RequirementsData& data, const Notifier& notify) {
      proxy->GetQJwtToken(
          [&data, notify, log](std::shared_ptr<const QJwtToken> token) {
            log->Debug("QJwtToken retrieval has been complete for PreloadRequirements.");
            data.QJwtToken = std::move(token);
            notify(true);
          },
          [&data, notify, log] {
            log->Error("QJwtToken retrieval has been failed for PreloadRequirements.");
            data.SetErrorMessage("QJwtToken couldn't be fetched from ProxyService.");
            notify(false);
          });
    });
  }
  if (queue->Count() == 0) {
    log->Warn("No callback has been set in the Requirements Queue.");
    return;
  }
  queue->Run(std::move(onComplete));
}

}  // namespace TovelGames::Framework::Services::Common::Service
