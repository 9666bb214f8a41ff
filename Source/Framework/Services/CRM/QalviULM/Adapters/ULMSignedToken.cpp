#include "Source/Framework/Services/CRM/QalviULM/Adapters/ULMSignedToken.h"

#include <cstdint>
#include <span>
#include <string_view>

#include "Base/Base64.h"
#include "Base/DateTime.h"
#include "Base/Format.h"
#include "Sdk/Core/Hashing/CryptoUtil.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Crypto/HexText.h"
#include "Source/Framework/Services/CRM/QalviULM/QalviULMAdapterConsts.h"

namespace TovelGames::Framework::Services::CRM::QalviULM::Adapters {
namespace {

using Keys = QalviCRMConstants::Context;

std::string Setting(std::string_view key) {
  std::string value;
  Core::Context::GetInstance().TryGet(Keys::Name, key, value);
  return value;
}

std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::int64_t ExpirySeconds() {
  const sys::DateTime expiry = sys::DateTime::Now() + sys::TimeSpan::FromDays(1);
  return (expiry.Ticks() - sys::DateTime::UnixEpochTicks) / sys::TimeSpan::TicksPerSecond;
}

}  // namespace

std::string ULMSignedToken::Create(const std::string& qid, const std::string& appId) {
  const std::string data = sys::Format(QalviULMAdapterConsts::Api::HeaderData, qid, appId, ExpirySeconds());
  const std::string key = Setting(Keys::KeySharedSecret) + "|" + Setting(Keys::KeySeed);
  const auto digest = Qalvi::Core::Util::CryptoUtil::ComputeHMACSHA256Hash(Bytes(key), Bytes(data));
  return sys::ToBase64(Core::Crypto::HexFromBytes(digest) + "|" + data);
}

}  // namespace TovelGames::Framework::Services::CRM::QalviULM::Adapters
