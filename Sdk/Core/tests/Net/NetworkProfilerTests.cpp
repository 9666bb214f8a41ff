#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Sdk/Core/Net/Profiling/NetworkProfiler.h"

namespace Qalvi::Core::Net::Profiling {
namespace {

const NetworkCaller kCaller{"Qalvi.Core.Net.Tests", "Fetch"};

TEST(NetworkProfilerTest, TheFacadeIsSwitchedOff) {
  EXPECT_FALSE(NetworkProfiler::IsEnabled());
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
  EXPECT_EQ(NetworkScopeManager::GetUrlId(&first), "?a");
  EXPECT_EQ(NetworkScopeManager::GetUrlId(nullptr), "null");
}

TEST(NetworkProfilerTest, SummaryStatisticsOfTheByteSizes) {
  std::vector<std::uint64_t> sizes{40, 10, 20};
  std::sort(sizes.begin(), sizes.end());
  EXPECT_EQ(sizes.front(), 10u);
  EXPECT_EQ(sizes.back(), 40u);
  EXPECT_EQ(GetMedianOfUlongs(sizes), 20.0);
  EXPECT_EQ(GetMedianOfUlongs({1, 2, 3, 4}), 2.5);
  EXPECT_DOUBLE_EQ(RoundToSignificantDigits(70.0 / 3.0, 6), 23.3333);
  EXPECT_DOUBLE_EQ(RoundToSignificantDigits(-0.000123456789, 3), -0.000123);
  EXPECT_EQ(RoundToSignificantDigits(0, 6), 0.0);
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
      manager->RegisterNetworkOutgoingTransfer(&url, 10, kCaller);
    }
    manager->RegisterNetworkIncomingTransfer(&url, 30, kCaller);
  }
  EXPECT_FALSE(NetworkScope::IsNetworkScope());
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

  const ProfilerState saved = manager->SaveState();
  manager->Reset();
  EXPECT_FALSE(manager->GetNetworkProfilingResult().TotalTrafficInfo->IsTrafficDetected());
  manager->SetState(saved);
  EXPECT_EQ(manager->GetNetworkProfilingResult().TotalTrafficInfo->IncomingTransfers, 2u);
  manager->Reset();
}

}  // namespace
}  // namespace Qalvi::Core::Net::Profiling
