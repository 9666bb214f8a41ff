/*
 * Pins down how PersistencyService spreads writes over its adapters, answers reads and compares
 * stores, using mock adapters and captured console lines. A write is cached by kind, sent to each
 * adapter in order and then told to the key's listeners. A read tries that cache, then the first
 * adapter holding the key, then the caller's default. Future adapters passed at construction act
 * as shadows: their value is compared with the returned one, and a difference is reported once per
 * key. Strict mocks prove that no further adapter call is made, while nice mocks answer false,
 * zero or none.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Base/Exception.h"
#include "Base/TypeName.h"
#include "Engine/Core/Console.h"
#include "Source/Framework/Services/Persistence/PersistencyService.h"
#include "Source/Framework/Services/Persistence/tests/PersistenceTestSupport.h"

namespace TovelGames::Framework::Services::Persistence {
namespace {

using ::testing::_;
using ::testing::ElementsAre;
using ::testing::Eq;
using ::testing::HasSubstr;
using ::testing::InSequence;
using ::testing::Invoke;
using ::testing::IsEmpty;
using ::testing::NiceMock;
using ::testing::Optional;
using ::testing::Pair;
using ::testing::Return;
using ::testing::StrictMock;
using ::testing::Throw;
using Testing::LinesContaining;
using Testing::MockDataStoreAdapter;
using Testing::MockDataStoreAdapterFuture;

constexpr std::string_view kCategory = "[TovelGames.Framework.Services.Persistence.PersistencyService] ";

// Flattens a payload to text pairs in its own order, so that tests can match both the entries and
// their sequence.
std::vector<std::pair<std::string, std::string>> Entries(const DataStorePayload& payload) {
  std::vector<std::pair<std::string, std::string>> entries;
  for (const auto& [key, value] : payload) entries.emplace_back(key, value.ToString());
  return entries;
}

// Builds the expected start of a write warning. It stops at "Trace: " because the stack text after
// it varies, so callers have to match it with HasSubstr.
std::string WriteFailure(const std::string& message, const IDataStoreAdapter& adapter) {
  return std::string(kCategory) + "Future adapter got exception while writing: '" + message +
         "' when execution a command. Adapter: " + sys::DynamicTypeName(adapter) + " Trace: ";
}

class PersistencyServiceTest : public ::testing::Test {
 protected:
  // Accepts mocks of differing types and keeps their order, which is both the order of writing and
  // the order of lookup.
  template <class... Adapters>
  std::shared_ptr<PersistencyService> Make(const std::shared_ptr<Adapters>&... adapters) {
    return std::make_shared<PersistencyService>(std::vector<std::shared_ptr<IDataStoreAdapter>>{adapters...});
  }
  std::vector<std::string> Lines(const std::string& part) const { return LinesContaining(console_, part); }

  stavo::ConsoleCapture console_;
};

// The strict mock has no GetInt expectation, so the first read can only be answered from the
// cache. Remove drops the cached 5 as well: the next read asks HasKey, is told false and returns
// the default 0 without calling GetInt.
TEST_F(PersistencyServiceTest, AWriteIsReadFromTheCacheUntilRemoved) {
  auto adapter = std::make_shared<StrictMock<MockDataStoreAdapter>>();
  auto service = Make(adapter);
  {
    InSequence order;
    EXPECT_CALL(*adapter, SetInt(Eq("k"), 5, false));
    EXPECT_CALL(*adapter, Remove(Eq("k")));
    EXPECT_CALL(*adapter, HasKey(Eq("k"))).WillOnce(Return(false));
  }

  service->SetInt("k", 5, false);
  EXPECT_EQ(service->GetInt("k", 0), 5);
  service->Remove("k");
  EXPECT_EQ(service->GetInt("k", 0), 0);
}

TEST_F(PersistencyServiceTest, TheCachesOfTheKindsAreIndependent) {
  auto adapter = std::make_shared<NiceMock<MockDataStoreAdapter>>();
  auto service = Make(adapter);
  service->SetInt("k", 5, false);
  service->SetString("k", "x", false);

  EXPECT_EQ(service->GetInt("k", 0), 5);
  EXPECT_EQ(service->GetString("k", std::nullopt), "x");
  // Neither the int nor the text under the same key answers for a long. That cache is empty, the
  // nice mock's HasKey gives false and the default -1 comes back.
  EXPECT_EQ(service->GetLong("k", -1), -1);
}

TEST_F(PersistencyServiceTest, AValueOnlyAnAdapterHoldsIsReadFromItEveryTime) {
  auto adapter = std::make_shared<StrictMock<MockDataStoreAdapter>>();
  auto service = Make(adapter);
  // Two reads cost two HasKey and two GetLong calls, since a value found in an adapter isn't
  // copied into the cache.
  EXPECT_CALL(*adapter, HasKey(Eq("k"))).Times(2).WillRepeatedly(Return(true));
  EXPECT_CALL(*adapter, GetLong(Eq("k"), 0)).Times(2).WillRepeatedly(Return(9));

  EXPECT_EQ(service->GetLong("k", 0), 9);
  EXPECT_EQ(service->GetLong("k", 0), 9);
}

TEST_F(PersistencyServiceTest, ReadsComeFromTheFirstAdapterThatHoldsTheKey) {
  auto first = std::make_shared<StrictMock<MockDataStoreAdapter>>();
  auto second = std::make_shared<StrictMock<MockDataStoreAdapter>>();
  auto service = Make(first, second);
  // No getter is expected on the first adapter: having denied the key, it must not be asked for
  // the value. The caller's default "d" is handed on to the second adapter's getter.
  EXPECT_CALL(*first, HasKey(Eq("k"))).WillRepeatedly(Return(false));
  EXPECT_CALL(*second, HasKey(Eq("k"))).WillRepeatedly(Return(true));
  EXPECT_CALL(*second, GetString(Eq("k"), Eq(std::optional<std::string>("d")))).WillOnce(Return("second"));

  EXPECT_EQ(service->GetString("k", "d"), "second");
  EXPECT_TRUE(service->HasKey("k"));
}

TEST_F(PersistencyServiceTest, HasKeyAsksOnlyTheAdaptersNotTheCache) {
  auto adapter = std::make_shared<NiceMock<MockDataStoreAdapter>>();
  auto service = Make(adapter);
  // The adapter refuses the write, yet the service still caches 5. HasKey then gives false while
  // GetInt gives 5, so the two can disagree after a failed write.
  ON_CALL(*adapter, SetInt).WillByDefault(Throw(std::runtime_error("refused")));

  service->SetInt("k", 5, false);

  EXPECT_FALSE(service->HasKey("k"));
  EXPECT_EQ(service->GetInt("k", 0), 5);
}

TEST_F(PersistencyServiceTest, AFailingAdapterIsLoggedAndTheNextOneIsStillWritten) {
  auto failing = std::make_shared<NiceMock<MockDataStoreAdapter>>();
  auto healthy = std::make_shared<StrictMock<MockDataStoreAdapter>>();
  auto service = Make(failing, healthy);
  // This one Throw action converts to the signature of each method below, so all eight failures
  // carry the same message.
  const auto fail = Throw(sys::InvalidOperationException("disk full"));
  ON_CALL(*failing, SetFloat).WillByDefault(fail);
  ON_CALL(*failing, SetLong).WillByDefault(fail);
  ON_CALL(*failing, SetInt).WillByDefault(fail);
  ON_CALL(*failing, SetString).WillByDefault(fail);
  ON_CALL(*failing, SetBool).WillByDefault(fail);
  ON_CALL(*failing, Remove).WillByDefault(fail);
  ON_CALL(*failing, DeleteAll).WillByDefault(fail);
  ON_CALL(*failing, PersistData).WillByDefault(fail);
  {
    // Each call on the healthy adapter comes after the failing one has thrown, so the service has
    // to catch per adapter and not around the whole loop. The sequence also shows that the writes
    // arrive in the order the caller made them.
    InSequence order;
    EXPECT_CALL(*healthy, SetFloat(Eq("f"), 1.5f, true));
    EXPECT_CALL(*healthy, SetLong(Eq("l"), 7, false));
    EXPECT_CALL(*healthy, SetInt(Eq("i"), 3, true));
    EXPECT_CALL(*healthy, SetString(Eq("s"), Eq(std::optional<std::string>("x")), false));
    EXPECT_CALL(*healthy, SetBool(Eq("b"), true, true));
    EXPECT_CALL(*healthy, Remove(Eq("i")));
    EXPECT_CALL(*healthy, PersistData());
    EXPECT_CALL(*healthy, DeleteAll());
  }

  EXPECT_NO_THROW({
    service->SetFloat("f", 1.5f, true);
    service->SetLong("l", 7, false);
    service->SetInt("i", 3, true);
    service->SetString("s", "x", false);
    service->SetBool("b", true, true);
    service->Remove("i");
    service->PersistData();
    service->DeleteAll();
  });

  const auto warnings = Lines("Future adapter got exception while writing");
  // Eight calls give one warning each, and the healthy adapter adds none.
  ASSERT_EQ(warnings.size(), 8u);
  for (const auto& line : warnings) EXPECT_THAT(line, HasSubstr(WriteFailure("disk full", *failing)));
  // The prefix ends in "Trace: ", and the trace itself opens with three spaces and "at", which
  // shows that it isn't empty.
  EXPECT_THAT(warnings[0], HasSubstr("Trace:    at "));
}

TEST_F(PersistencyServiceTest, AReadingAdapterErrorReachesTheCaller) {
  auto adapter = std::make_shared<NiceMock<MockDataStoreAdapter>>();
  auto service = Make(adapter);
  // Unlike writes, reads from a live adapter aren't guarded: its error passes through HasKey and
  // the getter, so the caller sees it rather than a default that looks like real data.
  ON_CALL(*adapter, HasKey).WillByDefault(Throw(std::runtime_error("unreadable")));

  EXPECT_THROW(service->HasKey("k"), std::runtime_error);
  EXPECT_THROW(service->GetBool("k", false), std::runtime_error);
}

TEST_F(PersistencyServiceTest, ListenersOfAKeyGetEachWriteInSubscriptionOrder) {
  auto service = Make(std::make_shared<NiceMock<MockDataStoreAdapter>>());
  std::vector<std::string> calls;
  std::vector<PersistedValue> values;
  // The returned handle is what RemoveListener needs later, together with the key.
  const auto first = service->AddListener("k", [&](std::string_view key, const PersistedValue& value) {
    calls.push_back("first:" + std::string(key));
    values.push_back(value);
  });
  service->AddListener("k", [&](std::string_view, const PersistedValue&) { calls.push_back("second"); });
  service->AddListener("other", [&](std::string_view, const PersistedValue&) { calls.push_back("other"); });

  service->SetInt("k", 3, false);
  service->SetString("k", std::nullopt, false);
  service->SetFloat("k", 0.5f, false);
  service->SetLong("k", -2, false);
  service->SetBool("k", true, false);
  EXPECT_TRUE(service->RemoveListener("k", first));
  service->SetInt("k", 4, false);
  service->Remove("k");
  service->DeleteAll();

  // Five writes reach both listeners and the sixth only the second one, which gives 11 entries.
  // Remove and DeleteAll tell nobody, and the listener of the other key isn't called.
  EXPECT_THAT(calls, ElementsAre("first:k", "second", "first:k", "second", "first:k", "second", "first:k", "second",
                                 "first:k", "second", "second"));
  // Each value arrives in the kind it was written in; a null text is an empty optional and still
  // counts as a write.
  EXPECT_THAT(values, ElementsAre(PersistedValue(std::int32_t{3}), PersistedValue(std::optional<std::string>()),
                                  PersistedValue(0.5f), PersistedValue(std::int64_t{-2}), PersistedValue(true)));
  // A handle works once: a used handle, or a key without listeners, gives false and no error.
  EXPECT_FALSE(service->RemoveListener("k", first));
  EXPECT_FALSE(service->RemoveListener("unknown", first));
}

TEST_F(PersistencyServiceTest, AListenersErrorReachesTheCallerAfterEveryAdapterIsWritten) {
  auto first = std::make_shared<StrictMock<MockDataStoreAdapter>>();
  auto second = std::make_shared<StrictMock<MockDataStoreAdapter>>();
  auto service = Make(first, second);
  EXPECT_CALL(*first, SetBool(Eq("k"), true, false));
  EXPECT_CALL(*second, SetBool(Eq("k"), true, false));
  service->AddListener("k", [](std::string_view, const PersistedValue&) { throw std::logic_error("listener"); });

  // The listener throws after both adapters have been written and the cache filled. The next line
  // proves the latter: the strict mocks expect neither HasKey nor GetBool, so true can only come
  // from the cache.
  EXPECT_THROW(service->SetBool("k", true, false), std::logic_error);
  EXPECT_TRUE(service->GetBool("k", false));
}

TEST_F(PersistencyServiceTest, DeleteAllEmptiesTheCachesAndKeepsTheListeners) {
  auto adapter = std::make_shared<NiceMock<MockDataStoreAdapter>>();
  auto service = Make(adapter);
  int heard = 0;
  service->AddListener("k", [&](std::string_view, const PersistedValue&) { ++heard; });
  service->SetInt("k", 1, false);
  service->SetString("s", "x", false);
  EXPECT_CALL(*adapter, DeleteAll());

  service->DeleteAll();

  // Both defaults come back, so DeleteAll has cleared the int cache and the text cache; the nice
  // mock itself holds nothing.
  EXPECT_EQ(service->GetInt("k", -1), -1);
  EXPECT_EQ(service->GetString("s", "d"), "d");
  service->SetInt("k", 2, false);
  // One write before DeleteAll and one after it; DeleteAll itself isn't heard.
  EXPECT_EQ(heard, 2);
}

TEST_F(PersistencyServiceTest, OnlyTextsLongerThanTheLimitInUtf16UnitsAreWarnedAboutAndAllAreStored) {
  struct Case {
    const char* name;
    std::string value;
    bool warned;
  };
  // The limit counts UTF-16 units while std::string counts bytes, so a check by size() would warn
  // about the accents. 5121 accents are 10242 bytes but only 5121 units, under the limit of 10240;
  // 5121 emoji are 20484 bytes and 10242 units, just over it.
  std::string accents;
  std::string emoji;
  for (int i = 0; i < 5121; ++i) {
    accents += "é";  // 2 bytes, 1 unit
    emoji += "😀";   // 4 bytes, 2 units
  }
  const std::vector<Case> cases = {
      {"at the limit", std::string(10240, 'a'), false},
      {"one past the limit", std::string(10241, 'a'), true},
      {"more bytes than the limit but fewer units", accents, false},
      {"surrogate pairs past the limit", emoji, true},
      {"empty", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new mock, which checks its own single write when it is destroyed. The full
    // text is expected with or without a warning: passing the limit neither blocks nor shortens
    // the write.
    auto adapter = std::make_shared<StrictMock<MockDataStoreAdapter>>();
    auto service = Make(adapter);
    console_.Clear();
    EXPECT_CALL(*adapter, SetString(Eq("big"), Eq(std::optional<std::string>(c.value)), true));

    service->SetString("big", c.value, true);

    const auto warnings = Lines("You are setting a data");
    ASSERT_EQ(warnings.size(), c.warned ? 1u : 0u);
    if (c.warned) {
      EXPECT_THAT(warnings[0], HasSubstr(std::string(kCategory) +
                                         "You are setting a data is larger than 10.00KB for key 'big'. Please use a "
                                         "dedicated persistent file for this instead of using PersistencyService."));
    }
  }
}

TEST_F(PersistencyServiceTest, ANullAdapterIsRefused) {
  // The null pointer has a type because Make can't deduce one from a bare nullptr. The constructor
  // refuses it at once, not the first write.
  EXPECT_THROW(Make(std::shared_ptr<MockDataStoreAdapter>()), sys::ArgumentNullException);
}

// A live store and a shadow store; the live one holds nothing unless a test says so.
class PersistencyServiceShadowTest : public PersistencyServiceTest {
 protected:
  // The body runs after the member initialisers, so service_ already exists and can be subscribed
  // to. The handler also checks that the sender is the service itself.
  PersistencyServiceShadowTest() {
    ON_CALL(*shadow_, Name()).WillByDefault(Return("SqlitePrefsAdapterFuture"));
    service_->AddOnAdapterFailed([this](IPersistencyService& sender, const AdapterFailedEventArgs& args) {
      EXPECT_EQ(&sender, static_cast<IPersistencyService*>(service_.get()));
      reports_.push_back(Entries(args.Payload()));
    });
  }

  // Declaration order matters here: service_ is built from live_ and shadow_, so both must stay
  // above it.
  std::shared_ptr<NiceMock<MockDataStoreAdapter>> live_ = std::make_shared<NiceMock<MockDataStoreAdapter>>();
  std::shared_ptr<NiceMock<MockDataStoreAdapterFuture>> shadow_ =
      std::make_shared<NiceMock<MockDataStoreAdapterFuture>>();
  std::shared_ptr<PersistencyService> service_ = Make(live_, shadow_);
  std::vector<std::vector<std::pair<std::string, std::string>>> reports_;
};

TEST_F(PersistencyServiceShadowTest, AMismatchIsReportedWithTheShadowsOwnFacts) {
  ON_CALL(*live_, HasKey(Eq("k"))).WillByDefault(Return(true));
  ON_CALL(*live_, GetInt(Eq("k"), 0)).WillByDefault(Return(5));
  ON_CALL(*shadow_, GetInt(Eq("k"), 0)).WillByDefault(Return(6));
  // The shadow adds its entries to the payload that already holds the service's four, which is why
  // shadow_value is matched last.
  EXPECT_CALL(*shadow_, FillPayloadForKey(Eq("k"), _)).WillOnce(Invoke([](std::string_view, DataStorePayload& payload) {
    payload.Set("shadow_value", std::string("6"));
  }));

  // The caller gets the live 5; the shadow's value has no influence on the result.
  EXPECT_EQ(service_->GetInt("k", 0), 5);

  EXPECT_THAT(reports_, ElementsAre(ElementsAre(Pair("adapter", "SqlitePrefsAdapterFuture"), Pair("storage_key", "k"),
                                                Pair("actual_data", "5"), Pair("actual_data_type", "System.Int32"),
                                                Pair("shadow_value", "6"))));
}

TEST_F(PersistencyServiceShadowTest, EachKeyIsReportedOnceInARunWhateverTheKind) {
  ON_CALL(*shadow_, GetInt).WillByDefault(Return(6));
  ON_CALL(*shadow_, GetString).WillByDefault(Return("other"));

  service_->SetInt("k", 5, false);
  service_->GetInt("k", 0);
  // The text "x" differs from the shadow's "other" too, but the int read has already reported k,
  // and the mark is held per key, not per kind.
  service_->SetString("k", "x", false);
  service_->GetString("k", "");
  // The live store doesn't hold j, so the default 0 is returned, and it is still compared with the
  // shadow's 6.
  service_->GetInt("j", 0);

  ASSERT_EQ(reports_.size(), 2u);
  EXPECT_THAT(reports_[0], ::testing::Contains(Pair("storage_key", "k")));
  EXPECT_THAT(reports_[1], ::testing::Contains(Pair("storage_key", "j")));
}

TEST_F(PersistencyServiceShadowTest, AKeyIsMarkedReportedEvenWithoutSubscribers) {
  // This test needs a service of its own, since the fixture has already subscribed to service_.
  auto service = Make(live_, shadow_);
  ON_CALL(*shadow_, GetInt).WillByDefault(Return(6));
  // Expected once over both reads: the first fills the payload and marks k although nobody
  // listens, so the later subscriber hears nothing.
  EXPECT_CALL(*shadow_, FillPayloadForKey(Eq("k"), _)).Times(1);
  service->GetInt("k", 0);

  int heard = 0;
  service->AddOnAdapterFailed([&](IPersistencyService&, const AdapterFailedEventArgs&) { ++heard; });
  service->GetInt("k", 0);
  EXPECT_EQ(heard, 0);
}

TEST_F(PersistencyServiceShadowTest, TheReportGivesTheReturnedValuesTextAndKind) {
  // These differ from each value written below, so each read gives a report. Each kind has its own
  // key because a second mismatch under the same key would stay silent.
  ON_CALL(*shadow_, GetFloat).WillByDefault(Return(9.0f));
  ON_CALL(*shadow_, GetLong).WillByDefault(Return(9));
  ON_CALL(*shadow_, GetBool).WillByDefault(Return(false));
  ON_CALL(*shadow_, GetString).WillByDefault(Return("shadow"));

  service_->SetFloat("float", 1.5f, false);
  service_->GetFloat("float", 0);
  service_->SetLong("long", std::numeric_limits<std::int64_t>::min(), false);
  service_->GetLong("long", 0);
  service_->SetBool("bool", true, false);
  service_->GetBool("bool", false);
  service_->SetString("none", std::nullopt, false);
  service_->GetString("none", "");
  service_->SetString("text", "héllo", false);
  service_->GetString("text", "");

  // Kinds are given by their .NET type names, the bool is spelled True, and a missing text appears
  // as NULL. The smallest int64 shows that no digits are lost on the way to text.
  const std::pair<std::string, std::string> expected[] = {
      {"1.5", "System.Single"}, {"-9223372036854775808", "System.Int64"}, {"True", "System.Boolean"},
      {"NULL", "System.String"}, {"héllo", "System.String"},
  };
  ASSERT_EQ(reports_.size(), std::size(expected));
  for (std::size_t i = 0; i < reports_.size(); ++i) {
    SCOPED_TRACE(expected[i].first);
    EXPECT_THAT(reports_[i], ::testing::Contains(Pair("actual_data", expected[i].first)));
    EXPECT_THAT(reports_[i], ::testing::Contains(Pair("actual_data_type", expected[i].second)));
  }
}

TEST_F(PersistencyServiceShadowTest, FloatsAgreeWithinAMillionthOfTheirSize) {
  struct Case {
    float returned;
    float shadow;
    bool agree;
  };
  const float tiny = std::numeric_limits<float>::denorm_min();
  const float infinity = std::numeric_limits<float>::infinity();
  // The tolerance grows with the values: about 1e-6 at 1, so 5e-7 passes and 1e-5 doesn't; about 1
  // at a million, so 0.5 passes and 2 doesn't. At zero a purely relative tolerance would shrink to
  // nothing, so seven of the smallest float steps are still accepted, while 1e-30 is too far. Two
  // infinities must agree although their difference is NaN, and equal sizes with opposite signs
  // must not.
  const Case cases[] = {
      {1.0f, 1.0000005f, true}, {1.0f, 1.00001f, false}, {1e6f, 1e6f + 0.5f, true}, {1e6f, 1e6f + 2, false},
      {0.0f, 7 * tiny, true},   {0.0f, 1e-30f, false},   {infinity, infinity, true}, {-2.0f, 2.0f, false},
  };
  int key = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.returned) + " vs " + std::to_string(c.shadow));
    // Each case needs a fresh key, as one already reported would stay silent and make a mismatch
    // look like agreement.
    const std::string name = "f" + std::to_string(key++);
    reports_.clear();
    ON_CALL(*shadow_, GetFloat(Eq(name), _)).WillByDefault(Return(c.shadow));
    service_->SetFloat(name, c.returned, false);
    EXPECT_EQ(service_->GetFloat(name, 0), c.returned);
    EXPECT_EQ(reports_.size(), c.agree ? 0u : 1u);
  }
}

TEST_F(PersistencyServiceShadowTest, TextsAgreeOnlyWhenEqualAndTwoNonesAreEqual) {
  ON_CALL(*shadow_, GetString).WillByDefault(Return(std::nullopt));
  service_->SetString("none", std::nullopt, false);
  service_->GetString("none", "d");
  // The cached none is returned instead of "d" and matches the shadow's none.
  EXPECT_THAT(reports_, IsEmpty());

  // An empty text is a value and none is not, so this pair counts as a mismatch.
  service_->SetString("empty", "", false);
  service_->GetString("empty", "d");
  EXPECT_EQ(reports_.size(), 1u);
}

TEST_F(PersistencyServiceShadowTest, AFailingShadowReadIsLoggedAndTheValueIsStillReturned) {
  // When the shadow throws there is nothing to compare, so the read logs one line, raises no
  // report and returns the cached 5.
  ON_CALL(*shadow_, GetInt).WillByDefault(Throw(std::runtime_error("no table")));
  service_->SetInt("k", 5, false);

  EXPECT_EQ(service_->GetInt("k", 0), 5);

  EXPECT_THAT(Lines("Future adapter got exception while reading"),
              ElementsAre(HasSubstr(std::string(kCategory) +
                                    "Future adapter got exception while reading: 'no table' when execution a command. "
                                    "Adapter: " +
                                    sys::DynamicTypeName(*shadow_) + " Trace: ")));
  EXPECT_THAT(reports_, IsEmpty());
}

TEST_F(PersistencyServiceShadowTest, AShadowStoreIsWrittenLikeEveryAdapter) {
  // Being a shadow changes how reads are treated, not writes: both stores get the same value and
  // flush flag.
  EXPECT_CALL(*live_, SetInt(Eq("k"), 1, true));
  EXPECT_CALL(*shadow_, SetInt(Eq("k"), 1, true));
  service_->SetInt("k", 1, true);
}

TEST_F(PersistencyServiceTest, AnAddedDatabaseIsWrittenAndReadButNeverComparedAsAShadow) {
  auto live = std::make_shared<NiceMock<MockDataStoreAdapter>>();
  auto added = std::make_shared<NiceMock<MockDataStoreAdapterFuture>>();
  auto service = Make(live);
  service->AddDatabase(added);
  // Adding the same adapter twice must not double its writes; the Times(1) below would fail if it
  // did.
  service->AddDatabase(added);
  EXPECT_CALL(*added, SetInt(Eq("k"), 1, false)).Times(1);
  // The write has cached k, so an ordinary adapter isn't asked for it. A shadow would be, as
  // cached reads are compared too. The future type alone therefore doesn't make an adapter a
  // shadow when it is added after construction.
  EXPECT_CALL(*added, GetInt(_, _)).Times(0);
  service->SetInt("k", 1, false);
  service->GetInt("k", 0);

  service->RemoveDatabase(added);
  EXPECT_CALL(*added, SetInt(Eq("k"), 2, false)).Times(0);
  service->SetInt("k", 2, false);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Persistence
