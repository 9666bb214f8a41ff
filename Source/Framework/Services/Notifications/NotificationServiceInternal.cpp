/*
 * Settles which adapter the service talks to, so a null argument ends here and Adapter can
 * dereference _adapter without a check.
 */
#include "Source/Framework/Services/Notifications/NotificationServiceInternal.h"

#include <utility>

#include "Source/Framework/Services/Notifications/MobileNotificationAdapter.h"

namespace TovelGames::Framework::Services::Notifications {

NotificationServiceInternal::NotificationServiceInternal(std::shared_ptr<INotificationAdapter> adapter)
    : _adapter(adapter ? std::move(adapter) : std::make_shared<MobileNotificationAdapter>()) {}

}  // namespace TovelGames::Framework::Services::Notifications
