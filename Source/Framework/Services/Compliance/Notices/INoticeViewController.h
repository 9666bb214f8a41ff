#pragma once
// A notice the player only reads and closes. Its controller knows the notice's texts and queues its
// dialog when told to show; the events tell when the dialog opened and when it was closed. Main thread.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "Base/DateTime.h"
#include "Base/Event.h"
#include "Base/TypeName.h"
#include "Source/Framework/Services/Compliance/Notices/NoticeTextKey.h"

namespace TovelGames::Framework::Services::Compliance {

class IComplianceService;
class ILocalization;

class INoticeViewController {
 public:
  // Sender: the controller.
  using NoticeEvent = sys::Event<INoticeViewController&>;

  virtual ~INoticeViewController() = default;

  virtual NoticeEvent& OnDismissed() = 0;
  virtual NoticeEvent& OnShown() = 0;
  virtual bool IsShowing() const = 0;
  virtual void Initialize(std::shared_ptr<ILocalization> localization) = 0;
  // The service is the one showing the notice; it may be none.
  virtual void Show(IComplianceService* service) = 0;
  virtual void Close(IComplianceService* service) = 0;
  // None for a key this kind of notice has no text for.
  virtual std::optional<std::string> GetLocalization(const NoticeTextKey& key) = 0;

  template <class TKey>
    requires std::is_enum_v<TKey>
  std::optional<std::string> GetLocalization(TKey key) {
    return GetLocalization(NoticeTextKey::Of(key));
  }
};

// A notice valid only within a window of dates; a missing date sets no limit on its side.
class INoticeViewControllerDateRanged : public virtual INoticeViewController {
 public:
  // UTC.
  virtual std::optional<sys::DateTime> GetEffectivenessDateFrom() = 0;
  virtual std::optional<sys::DateTime> GetEffectivenessDateTo() = 0;
};

// A notice shown once: the keys under which its closing is stored.
class INoticeViewControllerPersistent : public virtual INoticeViewController {
 public:
  virtual std::string GetShownPersistencyKey() = 0;
  virtual std::string GetShownTimestampPersistencyKey() = 0;
};

// The controller's class name without its namespace, as the notice log lines name it.
inline std::string NoticeTypeName(const INoticeViewController& controller) {
  const std::string full = sys::DynamicTypeName(controller);
  return full.substr(full.find_last_of('.') + 1);
}

}  // namespace TovelGames::Framework::Services::Compliance
