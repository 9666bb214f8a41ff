/*
 * Changes the shared record objects first and then hands the whole list to the helper, so a write
 * that raises leaves the new values in memory.
 */
#include "Sdk/Ads/StavoQade/QADEDatabase.h"

namespace Qalvi::QADE {

void QADEDatabase::UpdateEventsAttemptCount(const ReportEvents& reportEvents) const {
  for (const auto& reportEvent : reportEvents) {
    if (reportEvent) ++reportEvent->Attempts;
  }
  databaseHelper.UpdateEvents(reportEvents);
}

void QADEDatabase::UpdatePendingOnEvents(const ReportEvents& reportEvents, bool pending) const {
  for (const auto& reportEvent : reportEvents) {
    if (reportEvent) reportEvent->Pending = pending;
  }
  databaseHelper.UpdateEvents(reportEvents);
}

}  // namespace Qalvi::QADE
