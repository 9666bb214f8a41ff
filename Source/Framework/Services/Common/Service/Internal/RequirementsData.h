#pragma once
// What a gateway call needs: the parent company's app id, the player's Qid and the two JWTs.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Base/Flags.h"
#include "Source/Framework/Services/Common/Pavix/PavixTokens.h"
#include "Source/Framework/Services/Common/Service/Internal/ChainedDataBuilderQueue.h"

namespace TovelGames::Framework::Services::Common::Service {

enum class RequirementsOptions : std::int32_t { QAppId = 1, Qid = 2, TJwtToken = 4, QJwtToken = 8, Default = 11 };

SYS_FLAGS(RequirementsOptions)

class RequirementsData final : public IChainedDataBuildable<RequirementsOptions> {
 public:
  std::optional<std::string> QAppId;
  std::optional<std::string> Qid;
  std::shared_ptr<const Common::TJwtToken> TJwtToken;
  std::shared_ptr<const Common::QJwtToken> QJwtToken;

  const std::optional<std::string>& ErrorMessage() const override { return errorMessage_; }
  void SetErrorMessage(std::optional<std::string> message) override { errorMessage_ = std::move(message); }
  // Every flagged piece present: texts not empty, tokens not null.
  bool IsReady(RequirementsOptions options) const override;
  // Tells only whether each token is there, never its text.
  std::string ToString() const;

 private:
  std::optional<std::string> errorMessage_;
};

using RequirementsCallbackQueue = ChainedDataBuilderQueue<RequirementsData, RequirementsOptions>;

}  // namespace TovelGames::Framework::Services::Common::Service
