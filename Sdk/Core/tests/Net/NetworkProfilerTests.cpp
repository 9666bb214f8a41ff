/*
 * Checks how reported network transfers are gathered and turned into results. Most tests drive the
 * shared NetworkScopeManager directly, because the NetworkProfiler facade is switched off and
 * keeps nothing. Transfers go in per URL with a caller, the manager adds them to the grand total,
 * to the URL's record and to the open scope, and GetNetworkProfilingResult hands out a snapshot
 * that the assertions read. Since the manager outlives a single test, those that register
 * transfers with it call Reset before they start and again once they are done.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Base/DateTime.h"
#include "Sdk/Core/Net/Profiling/NetworkProfiler.h"

namespace Qalvi::Core::Net::Profiling {
namespace {

const NetworkCaller kCaller{"Qalvi.Core.Net.Tests", "Fetch"};

TEST(NetworkProfilerTest, TheFacadeIsSwitchedOff) {
  EXPECT_FALSE(NetworkProfiler::IsEnabled());
  // Activation is refused as well, so the transfer reported next leaves no result and no state to
  // save.
  EXPECT_FALSE(NetworkProfiler::TryActivate());
  NetworkProfiler::RegisterNetworkOutgoingTransfer("http://a/", 10);
  EXPECT_FALSE(NetworkProfiler::GetNetworkProfilingResult().has_value());
  EXPECT_FALSE(NetworkProfiler::SaveState().has_value());
}

TEST(NetworkProfilerTest, UrlIdsDropTheQueryUnlessItStandsFirst) {
  const std::string plain = "http://a/b";
  const std::string query = "http://a/b?x=1";
  const std::string first = "?a";
  EXPECT_EQ(NetworkScopeManager::GetUrlId(&plain), NetworkScopeManager::GetUrlId(&query));
  // A question mark at index 0 is not cut off, since that would leave an empty id.
  EXPECT_EQ(NetworkScopeManager::GetUrlId(&first), "?a");
  EXPECT_EQ(NetworkScopeManager::GetUrlId(nullptr), "null");
}

TEST(NetworkProfilerTest, MedianAndSignificantDigits) {
  EXPECT_EQ(GetMedianOfUlongs({10, 20, 40}), 20.0);
  // With an even count the two middle values are averaged: (2 + 3) / 2 = 2.5.
  EXPECT_EQ(GetMedianOfUlongs({1, 2, 3, 4}), 2.5);
  EXPECT_DOUBLE_EQ(RoundToSignificantDigits(70.0 / 3.0, 6), 23.3333);
  // Zeros after the decimal point are not significant digits: counting starts at the 1, so three
  // digits keep 123, and the sign survives.
  EXPECT_DOUBLE_EQ(RoundToSignificantDigits(-0.000123456789, 3), -0.000123);
  // Zero has no first significant digit to count from, so it has to come back unchanged.
  EXPECT_EQ(RoundToSignificantDigits(0, 6), 0.0);
}

TEST(NetworkProfilerTest, SummaryHasOneRecordPerUrlWithTrafficThenTheTotals) {
  const auto manager = NetworkScopeManager::NetworkScopeManagerInstance();
  ASSERT_TRUE(manager);
  manager->Reset();
  const std::string page = "http://a/page";
  const std::string query = "http://a/page?n=2";
  const std::string upload = "http://b/up";
  // The first three transfers land on one URL record, as the query is dropped: 40 + 10 + 20 = 70
  // bytes in 3 transfers. The upload opens a second record with 7 bytes.
  manager->RegisterNetworkIncomingTransfer(&page, 40, kCaller);
  manager->RegisterNetworkIncomingTransfer(&query, 10, kCaller);
  manager->RegisterNetworkIncomingTransfer(&page, 20, kCaller);
  manager->RegisterNetworkOutgoingTransfer(&upload, 7, kCaller);
  NetworkProfilingResult result = manager->GetNetworkProfilingResult();
  manager->Reset();
  // A URL record without traffic (as a restored state may hold) has no summary record.
  result.UrlTrafficInfos.push_back({"http://idle/", std::make_shared<NetworkTrafficInfo>()});

  // The first function supplies the UTC time, the second the local offset of one hour. Together
  // they make 12:00 appear as 13:00 with +01:00 in the record.
  sys::WallClock::Override([] { return sys::DateTime(2024, 5, 1, 12, 0, 0).Ticks(); },
                           [](std::int64_t) { return sys::TimeSpan(sys::TimeSpan::TicksPerHour); });
  const std::vector<Util::LooseMap> extended = result.GetSummary("run-7", "networkProfiling", true);
  const std::vector<Util::LooseMap> totalsOnly = result.GetSummary("run-7", "networkProfiling", false);
  // The real clock comes back before the first ASSERT below, since a failing ASSERT leaves the
  // test at once and would leave the fixed time to the tests that follow.
  sys::WallClock::Reset();

  // Two URLs with traffic plus the totals make three records; the idle URL pushed above adds none.
  ASSERT_EQ(extended.size(), 3u);
  const Util::LooseMap& pageRecord = extended[0];
  std::vector<std::string> keys;
  for (const auto& [key, value] : pageRecord) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "dateTime", "runId", "url", "profilingType", "incomingBytesTotal", "incomingBytesMin",
                      "incomingBytesMax", "incomingBytesMean", "incomingBytesMedian", "outgoingBytesTotal",
                      "outgoingBytesMin", "outgoingBytesMax", "outgoingBytesMean", "outgoingBytesMedian",
                      "incomingTransfers", "outgoingTransfers", "urlCallers"}));
  // Counts are stored as unsigned integers and means or medians may be doubles, so both are read
  // into a double. The key must be present, because the result of Find is dereferenced directly.
  const auto number = [](const Util::LooseMap& record, const std::string& key) {
    const sys::Object& value = *record.Find(key);
    if (const auto* count = value.As<std::uint64_t>()) return static_cast<double>(*count);
    return *value.As<double>();
  };
  EXPECT_EQ(pageRecord.Find("dateTime")->ToString(), "2024-05-01T13:00:00.0000000+01:00");
  EXPECT_EQ(pageRecord.Find("runId")->ToString(), "run-7");
  EXPECT_EQ(pageRecord.Find("url")->ToString(), "http://a/page");
  EXPECT_EQ(pageRecord.Find("profilingType")->ToString(), "networkProfiling");
  struct Expected {
    const char* key;
    double value;
  };
  // The outgoing side saw no transfer: its mean is 0, not a division by zero.
  for (const Expected& expected : {Expected{"incomingBytesTotal", 70}, Expected{"incomingBytesMin", 10},
                                   Expected{"incomingBytesMax", 40}, Expected{"incomingBytesMean", 23.3333},
                                   Expected{"incomingBytesMedian", 20}, Expected{"incomingTransfers", 3},
                                   Expected{"outgoingBytesTotal", 0}, Expected{"outgoingBytesMin", 0},
                                   Expected{"outgoingBytesMax", 0}, Expected{"outgoingBytesMean", 0},
                                   Expected{"outgoingBytesMedian", 0}, Expected{"outgoingTransfers", 0}}) {
    // The mean is 70 / 3 rounded to six significant digits, 23.3333. The median is 20, the middle
    // of 10, 20, 40, and not the 10 that stands in the middle of the arrival order.
    EXPECT_DOUBLE_EQ(number(pageRecord, expected.key), expected.value) << expected.key;
  }
  const auto* callers = pageRecord.Find("urlCallers")->As<Util::LooseListPtr>();
  ASSERT_TRUE(callers && *callers);
  // Three transfers from the same caller leave a single entry.
  ASSERT_EQ((*callers)->size(), 1u);
  EXPECT_EQ((**callers)[0].ToString(), "Qalvi.Core.Net.Tests/Fetch");
  // Finding the median needs sorted values, so the sorting must work on a copy: here the list
  // still reads 40, 10, 20.
  EXPECT_EQ(result.UrlTrafficInfos[0].TrafficInfo->IncomingBytesList, (std::vector<std::uint64_t>{40, 10, 20}))
      << "the profiler's own list keeps its order";

  EXPECT_EQ(extended[1].Find("url")->ToString(), "http://b/up");
  EXPECT_DOUBLE_EQ(number(extended[1], "outgoingBytesMedian"), 7);

  ASSERT_EQ(totalsOnly.size(), 1u);
  // The totals record is the same whether or not the URL records come before it.
  for (const Util::LooseMap* summary : {&extended[2], &totalsOnly[0]}) {
    std::vector<std::string> summaryKeys;
    for (const auto& [key, value] : *summary) summaryKeys.push_back(key);
    EXPECT_EQ(summaryKeys, (std::vector<std::string>{"dateTime", "runId", "profilingType", "incomingBytesSummary",
                                                     "outgoingBytesSummary", "incomingTransfersSummary",
                                                     "outgoingTransfersSummary"}));
    // The type is the name passed to GetSummary with "Summary" appended, which tells totals from
    // URL records.
    EXPECT_EQ(summary->Find("profilingType")->ToString(), "networkProfilingSummary");
    EXPECT_DOUBLE_EQ(number(*summary, "incomingBytesSummary"), 70);
    EXPECT_DOUBLE_EQ(number(*summary, "outgoingBytesSummary"), 7);
    EXPECT_DOUBLE_EQ(number(*summary, "incomingTransfersSummary"), 3);
    EXPECT_DOUBLE_EQ(number(*summary, "outgoingTransfersSummary"), 1);
  }
}

TEST(NetworkProfilerTest, TrafficCountsForTheInnermostScopeOfItsThread) {
  const auto manager = NetworkScopeManager::NetworkScopeManagerInstance();
  ASSERT_TRUE(manager);
  manager->Reset();
  const std::string url = "http://a/b?page=1";
  {
    NetworkScope outer("outer", 1);
    {
      NetworkScope inner("inner", 2);
      // Only the inner scope is credited with these 10 bytes; the outer one stays at 0 outgoing.
      manager->RegisterNetworkOutgoingTransfer(&url, 10, kCaller);
    }
    // The inner scope has ended with its block, so the outer one is the innermost again and gets
    // the 30 bytes.
    manager->RegisterNetworkIncomingTransfer(&url, 30, kCaller);
  }
  EXPECT_FALSE(NetworkScope::IsNetworkScope());
  // With no scope open, these 5 bytes count for the URL and the total only: 30 + 5 = 35, while the
  // outer scope stays at 30.
  manager->RegisterNetworkIncomingTransfer(&url, 5, kCaller);

  const NetworkProfilingResult result = manager->GetNetworkProfilingResult();
  const auto inner = result.GetNetworkScopeInfo("inner");
  const auto outer = result.GetNetworkScopeInfo("outer");
  ASSERT_TRUE(inner && outer);
  EXPECT_EQ(inner->TrafficInfo.OutgoingTransferredBytes, 10u);
  EXPECT_EQ(inner->TrafficInfo.IncomingTransferredBytes, 0u);
  EXPECT_EQ(outer->TrafficInfo.OutgoingTransferredBytes, 0u);
  EXPECT_EQ(outer->TrafficInfo.IncomingTransferredBytes, 30u);
  EXPECT_EQ(outer->TrafficInfo.TransferCallers(), std::vector<std::string>{"Qalvi.Core.Net.Tests/Fetch"});
  EXPECT_EQ(result.TotalTrafficInfo->IncomingTransferredBytes, 35u);
  ASSERT_EQ(result.UrlTrafficInfos.size(), 1u);
  EXPECT_EQ(result.UrlTrafficInfos[0].Url, "http://a/b");
  EXPECT_EQ(result.UrlTrafficInfos[0].TrafficInfo->IncomingBytesList, (std::vector<std::uint64_t>{30, 5}));
  EXPECT_NE(result.ToString().find("Place: \"inner\" outgoing=10 bytes (1 transfers), incoming=0 bytes (0 transfers), "
                                   "outgoing_average=10 bytes, incoming_average=0 bytes, calls=1\n"),
            std::string::npos)
      << result.ToString();

  // The saved state must not share data with the manager, or the Reset that follows would empty it
  // too. Restoring it brings back both incoming transfers.
  const ProfilerState saved = manager->SaveState();
  manager->Reset();
  EXPECT_FALSE(manager->GetNetworkProfilingResult().TotalTrafficInfo->IsTrafficDetected());
  manager->SetState(saved);
  EXPECT_EQ(manager->GetNetworkProfilingResult().TotalTrafficInfo->IncomingTransfers, 2u);
  manager->Reset();
}

// Under ThreadSanitizer this is also the race of a reader of the result with the transfers reported.
TEST(NetworkProfilerTest, AResultHoldsCopiesThatLaterTransfersLeaveAlone) {
  const auto manager = NetworkScopeManager::NetworkScopeManagerInstance();
  ASSERT_TRUE(manager);
  manager->Reset();
  const std::string page = "http://a/page";
  manager->RegisterNetworkIncomingTransfer(&page, 40, kCaller);
  // Taken after one transfer of 40 bytes, this result must still show 40 when 200 more transfers
  // have been registered.
  const NetworkProfilingResult before = manager->GetNetworkProfilingResult();

  std::thread reporter([&] {
    for (int i = 0; i < 200; ++i) manager->RegisterNetworkIncomingTransfer(&page, 1, kCaller);
  });
  std::uint64_t seen = 0;
  for (int i = 0; i < 200; ++i) {
    const NetworkProfilingResult during = manager->GetNetworkProfilingResult();
    // Reads a total and a list while the other thread reports. The lowest possible sum is 40 bytes
    // plus 1 list entry, which gives the 41 checked below.
    seen = std::max(seen, during.TotalTrafficInfo->IncomingTransferredBytes + during.UrlTrafficInfos.at(0).TrafficInfo->IncomingBytesList.size());
  }
  // Joining comes before the ASSERT below, because leaving the test with a joinable std::thread
  // would terminate the process.
  reporter.join();
  EXPECT_GE(seen, 41U);
  EXPECT_EQ(before.TotalTrafficInfo->IncomingTransferredBytes, 40U);
  ASSERT_EQ(before.UrlTrafficInfos.size(), 1U);
  EXPECT_EQ(before.UrlTrafficInfos[0].TrafficInfo->IncomingBytesList, std::vector<std::uint64_t>{40});
  // 40 + 200 × 1 = 240: no transfer was lost while results were being read.
  EXPECT_EQ(manager->GetNetworkProfilingResult().TotalTrafficInfo->IncomingTransferredBytes, 240U);
  manager->Reset();
}

}  // namespace
}  // namespace Qalvi::Core::Net::Profiling
