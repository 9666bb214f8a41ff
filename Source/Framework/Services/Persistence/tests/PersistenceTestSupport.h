#pragma once
// Shared by the persistence tests: an engine whose preferences live in a fresh folder (and can be
// restarted on it), GoogleMock doubles of the adapter interfaces and console-line queries.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Source/Framework/Services/Persistence/IDataStoreAdapter.h"
#include "Source/Framework/Services/Persistence/IDataStoreAdapterFuture.h"

namespace TovelGames::Framework::Services::Persistence::Testing {

// A headless engine over a fresh folder; Restart ends it without saving and boots a new one there.
class EngineInFolder {
 public:
  EngineInFolder() { Restart(); }

  void Restart() {
    host_.reset();
    host_ = std::make_unique<stavo::HeadlessHost>(stavo::testing::TestConfig(folder_.Path()));
  }

 private:
  stavo::testing::TemporaryFolder folder_;
  std::unique_ptr<stavo::HeadlessHost> host_;
};

// Virtually an adapter, so that the shadow double below adds its role the way a real store would.
class MockDataStoreAdapter : public virtual IDataStoreAdapter {
 public:
  MOCK_METHOD(void, SetFloat, (std::string_view key, float valueToSet, bool flush), (override));
  MOCK_METHOD(void, SetLong, (std::string_view key, std::int64_t valueToSet, bool flush), (override));
  MOCK_METHOD(void, SetInt, (std::string_view key, std::int32_t valueToSet, bool flush), (override));
  MOCK_METHOD(void, SetString, (std::string_view key, const std::optional<std::string>& valueToSet, bool flush),
              (override));
  MOCK_METHOD(void, SetBool, (std::string_view key, bool valueToSet, bool flush), (override));
  MOCK_METHOD(void, Remove, (std::string_view key), (override));
  MOCK_METHOD(void, DeleteAll, (), (override));
  MOCK_METHOD(void, PersistData, (), (override));
  MOCK_METHOD(bool, HasKey, (std::string_view key), (override));
  MOCK_METHOD(float, GetFloat, (std::string_view key, float def), (override));
  MOCK_METHOD(std::int64_t, GetLong, (std::string_view key, std::int64_t def), (override));
  MOCK_METHOD(std::int32_t, GetInt, (std::string_view key, std::int32_t def), (override));
  MOCK_METHOD(std::optional<std::string>, GetString, (std::string_view key, const std::optional<std::string>& def),
              (override));
  MOCK_METHOD(bool, GetBool, (std::string_view key, bool def), (override));
};

class MockDataStoreAdapterFuture : public MockDataStoreAdapter, public IDataStoreAdapterFuture {
 public:
  MOCK_METHOD(std::string, Name, (), (const, override));
  MOCK_METHOD(void, FillPayloadForKey, (std::string_view key, DataStorePayload& payload), (override));
};

// The texts of the console lines that contain `part`.
inline std::vector<std::string> LinesContaining(const stavo::ConsoleCapture& console, const std::string& part) {
  std::vector<std::string> found;
  for (const auto& text : console.Texts()) {
    if (text.find(part) != std::string::npos) found.push_back(text);
  }
  return found;
}

}  // namespace TovelGames::Framework::Services::Persistence::Testing
