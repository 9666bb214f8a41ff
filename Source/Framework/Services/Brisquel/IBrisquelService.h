#pragma once
// The maker's moderation client: reports of a player, a group or a message, whether a target may be
// reported again yet, the moderation state of the player and of one group, the acknowledgement that the
// player was told of a sanction, and the report categories. Main thread only. Answers arrive later on
// the main thread unless a member says otherwise; every callback may be absent.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/Brisquel/BrisquelServiceConsts.h"
#include "Source/Framework/Services/Brisquel/Records/ReportReason.h"
#include "Source/Framework/Services/Brisquel/Records/ReportRecords.h"

namespace TovelGames::Framework::Services::Brisquel {

class IBrisquelService : public virtual Core::IService {
 public:
  using SuccessCallback = std::function<void()>;
  // The back-end's error code, or 10000 for a failure without an error body.
  using ErrorCallback = std::function<void(std::int32_t errorCode)>;
  using CategoriesHandler = std::function<void(const CategoryMap& categories)>;
  using CategoriesErrorHandler = std::function<void()>;

  // The reasons of the settings, or the two default reasons.
  virtual std::vector<ReportReason> GetReportUserReasons() = 0;
  // Sends the report without asking CanReportUser; an accepted report starts the target's cooldown.
  virtual void ReportUser(const ReportUserData& data, SuccessCallback successCallback,
                          ErrorCallback errorCallback) = 0;
  // True unless the player was reported less than the report limit (default 86400 s) ago.
  virtual bool CanReportUser(const std::string& reportedUserId) = 0;
  // Answers at once with the held state, then once more with the back-end's, fetched with retries that
  // never give up. While a fetch is outstanding or waits for its retry, a call gets the immediate answer only.
  virtual void GetUserState(BrisquelServiceConsts::UserStateCallback stateCallback,
                            const ReportUserStateData& data) = 0;
  // Acknowledges the held sanction; the acknowledgement is kept until accepted and sent again at each start.
  virtual void SetUserInformed(const PayloadMap& payload) = 0;

  virtual std::vector<ReportReason> GetReportGroupReasons() = 0;
  virtual void ReportGroup(const ReportGroupData& data, SuccessCallback successCallback,
                           ErrorCallback errorCallback) = 0;
  virtual bool CanReportGroup(const std::string& reportedGroupId) = 0;
  // Answers at once when that group's state is held, else fetches it (with retries) and answers then. One
  // group fetch is outstanding at a time: a call for another group meanwhile is answered once it succeeds.
  virtual void GetGroupState(const ReportGroupState& data, BrisquelServiceConsts::GroupStateCallback stateCallback) = 0;
  // Acknowledges the held group's sanction; another group's id is logged and ignored.
  virtual void SetGroupInformed(const std::string& groupId) = 0;

  virtual std::vector<ReportReason> GetReportMessageReasons() = 0;
  virtual void ReportMessage(const ReportMessageData& data, SuccessCallback successCallback,
                             ErrorCallback errorCallback) = 0;
  virtual bool CanReportMessage(const std::string& reportedMessageId) = 0;

  // The same as GetReportCategories.
  virtual void GetReportGetCategories(const std::string& locale, CategoriesHandler successHandler,
                                      CategoriesErrorHandler errorHandler) = 0;
  // The categories for the locale (the app's current one when empty), from the cache when that locale was
  // fetched before. A call made while a fetch is outstanding is answered once that fetch has ended.
  virtual void GetReportCategories(const std::string& locale, CategoriesHandler successHandler,
                                   CategoriesErrorHandler errorHandler) = 0;
};

}  // namespace TovelGames::Framework::Services::Brisquel
