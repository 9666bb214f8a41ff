/*
 * Checks how storage transfers are counted per file, per scope and in total, and how those counts
 * are summarised and written out. A report is booked on the file's resolved path, on the total
 * and, if a scope is open, on the innermost scope. GetStorageProfilingResult then gives the
 * records from which GetSummary and ToString are made. StorageProfiler itself is off and drops
 * what it is given, so the counting tests feed a manager directly or through
 * StorageScopeManagerHelper.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Base/TypeRegistry.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "QLogCapture.h"
#include "Sdk/Core/QLogger/QLoggerReflectionHelper.h"
#include "Sdk/Core/Storage/Profiling/StorageProfiler.h"
#include "Sdk/Core/Storage/Profiling/StorageScope.h"
#include "Sdk/Core/Storage/Profiling/StorageScopeManager.h"

namespace Qalvi::Core::Util::Storage::Profiling {
namespace {

using ::testing::ElementsAre;
using Core::testing::QLogCapture;

// Type and method are joined with a slash when callers are listed: BatchStorage/Void Load().
const MethodBase kReader{"BatchStorage", "Void Load()"};
const MethodBase kWriter{"BatchStorage", "Void Save()"};

class StorageRecorder : public ::testing::Test {
 protected:
  std::string File(const std::string& name) const { return (folder_.Path() / name).string(); }
  // Searches by full path, the form in which files are recorded, and gives null when there is no
  // record.
  std::shared_ptr<StorageTransferInfo> RecordOf(const std::string& name) {
    const auto result = manager_.GetStorageProfilingResult();
    for (const auto& file : result->FileTransferInfos) {
      if (file.FileName == File(name)) return file.TransferInfo;
    }
    return nullptr;
  }
  // Dereferences without a check, so the key must be present; to test for a missing key call Find
  // directly.
  const sys::Object& Value(const LooseMap& record, const std::string& key) { return *record.Find(key); }

  stavo::testing::TemporaryFolder folder_;
  // Separate from the shared manager, so each test starts with empty records.
  StorageScopeManager manager_;
};

TEST(StorageProfiler, IsOffAndTellsTheLoggerSoByName) {
  EXPECT_FALSE(StorageProfiler::IsEnabled());
  EXPECT_FALSE(StorageProfiler::TryActivate());
  const std::string name(QLogger::QLoggerReflectionHelper::kStorageProfiler);
  // Both operations are found by text name, so renaming either one breaks the lookup without a
  // compile error.
  const auto isEnabled = sys::TypeRegistry::Process().FindStaticOperation<bool()>(name, "get_IsEnabled");
  const auto report = sys::TypeRegistry::Process().FindStaticOperation<void(const std::string&, std::uint64_t)>(
      name, "RegisterStorageInputTransfer");
  ASSERT_TRUE(isEnabled);
  ASSERT_TRUE(report);
  EXPECT_FALSE(isEnabled());

  StorageProfiler::Reset();
  report("/data/qlogger.cfg", 100);
  StorageProfiler::RegisterStorageOutputTransfer("/data/out.bin", 5);
  const auto recorded = StorageScopeManager::StorageScopeManagerInstance()->GetStorageProfilingResult();
  EXPECT_TRUE(recorded->FileTransferInfos.empty()) << "reports are dropped";
  EXPECT_FALSE(recorded->TotalTransferInfo->IsTransferDetected());
  EXPECT_FALSE(StorageProfiler::GetStorageProfilingResult());
}

TEST_F(StorageRecorder, CountsReadsOfAFileAndSummarisesThem) {
  manager_.RegisterStorageInputTransfer(File("jobs.bin"), 10, kReader);
  // The path is normalised before the lookup, so both reports go to one record: 10 + 30 = 40 bytes
  // in 2 transfers.
  manager_.RegisterStorageInputTransfer(File("jobs.bin") + "/", 30, kReader);
  const auto record = RecordOf("jobs.bin");
  ASSERT_TRUE(record) << "a trailing separator names the same file";
  EXPECT_EQ(record->InputBytes, 40u);
  EXPECT_EQ(record->InputTransfers, 2u);
  EXPECT_THAT(record->InputBytesList, ElementsAre(10u, 30u));
  EXPECT_THAT(record->TransferCallers(), ElementsAre("BatchStorage/Void Load()"));

  const auto summary = manager_.GetStorageProfilingResult()->GetSummary("run-1");
  // One map for the only file, then one for the total at the end.
  ASSERT_EQ(summary.size(), 2u);
  const LooseMap& file = summary[0];
  EXPECT_EQ(Value(file, "profilingType").ToString(), "storageProfiling");
  EXPECT_EQ(Value(file, "runId").ToString(), "run-1");
  EXPECT_EQ(*Value(file, "inputBytesMin").As<std::uint64_t>(), 10u);
  EXPECT_EQ(*Value(file, "inputBytesMax").As<std::uint64_t>(), 30u);
  EXPECT_EQ(*Value(file, "inputBytesMean").As<double>(), 20.0);
  EXPECT_EQ(*Value(file, "inputBytesMedian").As<double>(), 20.0);
  // No writes were reported, and the output maximum is then 0 rather than absent.
  EXPECT_EQ(*Value(file, "outputBytesMax").As<std::uint64_t>(), 0u);
  EXPECT_EQ(Value(summary[1], "profilingType").ToString(), "storageProfilingSummary");
  EXPECT_EQ(*Value(summary[1], "inputBytesSummary").As<std::uint64_t>(), 40u);
  EXPECT_EQ(*Value(summary[1], "inputTransfersSummary").As<std::uint64_t>(), 2u);
}

TEST_F(StorageRecorder, SummarisesWritesWithTheirMedianAndMean) {
  for (const std::uint64_t size : {9u, 1u, 2u}) manager_.RegisterStorageOutputTransfer(File("out.bin"), size, kWriter);
  const auto summary = manager_.GetStorageProfilingResult()->GetSummary("run");
  // The sizes came in as 9, 1, 2, whose middle entry is 1; sorted they are 1, 2, 9 with the median
  // 2. The mean is 12 / 3 = 4.
  EXPECT_EQ(*Value(summary[0], "outputBytesMedian").As<double>(), 2.0);
  EXPECT_EQ(*Value(summary[0], "outputBytesMean").As<double>(), 4.0);
  EXPECT_EQ(*Value(summary[0], "outputBytesMin").As<std::uint64_t>(), 1u);
  EXPECT_FALSE(summary[1].Find("fileCallers")) << "only file records name their callers";
  ASSERT_TRUE(summary[0].Find("fileCallers"));
}

TEST_F(StorageRecorder, DropsAReportWhosePathCannotBeResolved) {
  QLogCapture log;
  manager_.RegisterStorageInputTransfer("", 10, kReader);
  // The length keeps the zero byte inside the path; built from the pointer alone the string would
  // stop after the a.
  manager_.RegisterStorageOutputTransfer(std::string("a\0b", 3), 10, kWriter);
  const auto result = manager_.GetStorageProfilingResult();
  EXPECT_TRUE(result->FileTransferInfos.empty());
  EXPECT_FALSE(result->TotalTransferInfo->IsTransferDetected());
  int errors = 0;
  for (const auto& record : log.Records()) {
    errors += record.message.starts_with("Cannot get full path for ") ? 1 : 0;
  }
  EXPECT_EQ(errors, 2);
}

TEST_F(StorageRecorder, ACopiedStateKeepsEachListInItsPlaceAndSharesScopes) {
  manager_.OnScopeBegin("save", "uid-save");
  manager_.RegisterStorageInputTransfer(File("a"), 3, kReader);
  manager_.RegisterStorageOutputTransfer(File("a"), 7, kWriter);
  StorageScopeManager::OnScopeEnd(std::nullopt);
  const auto saved = manager_.SaveState();
  const auto& copy = **saved->FileTransferInfos.Find(File("a"));
  EXPECT_THAT(copy.InputBytesList, ElementsAre(3u));
  EXPECT_THAT(copy.OutputBytesList, ElementsAre(7u));
  EXPECT_NE(*saved->FileTransferInfos.Find(File("a")), RecordOf("a")) << "file records are copied";
  // Two saves point to the same scope record, so a saved state is not isolated from changes made
  // to that record, while its file records are its own.
  EXPECT_EQ(*saved->UsedScopeInfos.Find("uid-save"), *manager_.SaveState()->UsedScopeInfos.Find("uid-save"));

  manager_.Reset();
  EXPECT_TRUE(manager_.GetStorageProfilingResult()->FileTransferInfos.empty());
  manager_.SetState(saved);
  EXPECT_EQ(RecordOf("a")->OutputBytes, 7u);
}

TEST_F(StorageRecorder, WritesTheTextReport) {
  manager_.OnScopeBegin("load", "uid-load");
  manager_.RegisterStorageInputTransfer(File("a"), 3, kReader);
  StorageScopeManager::OnScopeEnd(std::nullopt);
  // Averages are bytes per transfer, 3 / 1 here; with no transfers the average is written as 0.
  // The same figures serve the total, the place and the file, since the one read belongs to all
  // three.
  const std::string transfer =
      "output=0 bytes (0 transfers), input=3 bytes (1 transfers), output_average=0 bytes, input_average=3 bytes";
  EXPECT_EQ(manager_.GetStorageProfilingResult()->ToString(),
            "\nStorage Profiling Results:\nTotal: " + transfer +
                "\n------------\nStorage transfer per places in code:\nPlace: \"load\" " + transfer +
                ", calls=1\n\n------------\nStorage transfer per files:\nFile: \"" + File("a") + "\" " + transfer +
                "\n\n");
}

TEST(StorageScope, CountsPlacesPerThreadAndNestsThem) {
  const auto manager = StorageScopeManager::StorageScopeManagerInstance();
  ASSERT_TRUE(manager);
  // The manager is shared in the process, so records left by other tests are cleared first, and
  // these at the end.
  manager->Reset();
  EXPECT_FALSE(StorageScope::IsStorageScope());
  for (int i = 0; i < 2; ++i) {
    StorageScope outer("outer", "uid-outer");
    StorageScopeManagerHelper::RegisterStorageInputTransfer("/data/x", 5, kReader);
    {
      StorageScope inner("inner", "uid-inner");
      StorageScopeManagerHelper::RegisterStorageOutputTransfer("/data/x", 1, kWriter);
    }
    // The inner scope has ended with its block, which makes outer the current one again.
    EXPECT_EQ(StorageScopeManager::CurrentStorageScopeUid(), "uid-outer");
  }
  EXPECT_FALSE(StorageScope::IsStorageScope());
  StorageScopeManagerHelper::RegisterStorageInputTransfer("/data/y", 4, kReader);

  const auto result = manager->GetStorageProfilingResult();
  const auto outer = result->GetStorageScopeInfo("outer");
  ASSERT_TRUE(outer);
  // Two rounds: outer reads 2 x 5 = 10, inner writes 2 x 1 = 2, and the 4 bytes read outside bring
  // the input total to 14.
  EXPECT_EQ(outer->NumberOfCalls, 2u);
  EXPECT_EQ(outer->TransferInfo->InputBytes, 10u);
  EXPECT_EQ(outer->TransferInfo->OutputBytes, 0u) << "the inner scope took the writes";
  EXPECT_TRUE(outer->TransferInfo->InputBytesList.empty()) << "sizes are kept per file only";
  EXPECT_EQ(result->GetStorageScopeInfo("inner")->TransferInfo->OutputBytes, 2u);
  EXPECT_EQ(result->TotalTransferInfo->InputBytes, 14u) << "transfers outside scopes count in the total";
  EXPECT_FALSE(result->GetStorageScopeInfo("missing"));
  manager->Reset();
}

TEST(StorageScopeManagerSingleton, NeverMakesASecondManagerAfterDisposal) {
  StorageScopeManagerSingleton singleton;
  const auto first = singleton.Instance();
  ASSERT_TRUE(first);
  EXPECT_EQ(singleton.Instance(), first);
  first->Dispose();
  first->Dispose();
  EXPECT_TRUE(first->IsDisposed());
  // Gives null after disposal rather than a new manager, so callers have to check it;
  // WasInstanceCreated stays true.
  EXPECT_FALSE(singleton.Instance());
  EXPECT_TRUE(singleton.WasInstanceCreated());
}

TEST(StorageProfilingResult, RoundsToSignificantDigitsAndFindsMedians) {
  struct Case {
    double value;
    double rounded;
  };
  // Six digits count from the first non-zero one: 1234.5678 keeps two decimals, 0.000123456789
  // keeps nine. Zero has no such digit and stays 0.
  for (const Case& c : {Case{1234.5678, 1234.57}, Case{-98.76543, -98.7654}, Case{20, 20}, Case{0, 0},
                        Case{0.000123456789, 0.000123457}}) {
    EXPECT_DOUBLE_EQ(StorageProfilingResult::RoundToSignificantDigits(c.value, 6), c.rounded) << c.value;
  }
  EXPECT_FALSE(StorageProfilingResult::GetMedianOfUlongs({}));
  EXPECT_EQ(StorageProfilingResult::GetMedianOfUlongs({1, 2, 9}), 2.0);
  // An even count takes the mean of the middle two, (2 + 4) / 2 = 3; an empty list has no median.
  EXPECT_EQ(StorageProfilingResult::GetMedianOfUlongs({1, 2, 4, 9}), 3.0);
  EXPECT_EQ(StorageProfilingResult::GetMedianOfUlongs({2, 3}), 2.5);
}

}  // namespace
}  // namespace Qalvi::Core::Util::Storage::Profiling
