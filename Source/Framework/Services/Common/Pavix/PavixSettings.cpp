#include "Source/Framework/Services/Common/Pavix/PavixSettings.h"

#include "Base/WhiteSpace.h"
#include "Source/Framework/Core/Context/ConfiguredText.h"
#include "Source/Framework/Services/Common/Pavix/TPavixCommonConsts.h"

namespace TovelGames::Framework::Services::Common {

using Consts = TPavixCommonConsts::Context;

std::optional<std::string> TPavixParamManager::GetQAppId(const Core::Context& context,
                                                         const Advertising::IAdsContextFetcher* adsFetcher) {
  if (context.HasContext(Consts::Name) && context.ContainsData(Consts::Name, Consts::KeyQalviAppId)) {
    std::string appId(sys::Trim(context.GetData(Consts::Name, Consts::KeyQalviAppId).ToString()));
    if (appId.empty()) return std::nullopt;
    return appId;
  }
  return adsFetcher != nullptr ? adsFetcher->GetQADEAppId() : std::nullopt;
}

std::string PavixHost(std::string_view key, std::string_view builtIn) {
  return Core::ConfiguredText(Consts::Name, key, builtIn);
}

}  // namespace TovelGames::Framework::Services::Common
