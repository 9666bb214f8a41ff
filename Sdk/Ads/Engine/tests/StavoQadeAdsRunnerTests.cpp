// The engine-side runner's mediator text, before and after a plug-in exists.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Sdk/Ads/Engine/StavoQadeAdsRunner.h"
#include "Sdk/Ads/Testing/NeutralMediator.h"

namespace Qalvi::QADE {
namespace {

// Its text is one that no mediator type in the cases yields, so the result shows which source was
// used.
class NamedMediator : public testing::NeutralMediator {
 public:
  void SetGdprConsent(const std::map<std::string, bool>&, bool) override {}
  std::string ToString() const override { return "plug-in"; }
};

TEST(StavoQadeAdsRunnerTests, TheMediatorTextIsThePlugInsElseTheMediatorTypeNumberedAsTheDefaultMediator) {
  struct Case {
    QADEConstants::Mediator defaultMediator;
    std::shared_ptr<IMediator> plugIn;
    std::string text;
  };
  // The helium case is the one where the names part: the default mediator helium reads
  // "chartboost". In the last case both sources are set, gam and a plug-in, and the plug-in's text
  // wins.
  for (const auto& [defaultMediator, plugIn, text] : {
           Case{QADEConstants::Mediator::helium, nullptr, "chartboost"},
           Case{QADEConstants::Mediator::gam, nullptr, "gam"},
           Case{QADEConstants::Mediator::admob, nullptr, "admob"},
           Case{QADEConstants::Mediator::applovin, nullptr, "applovin"},
           Case{QADEConstants::Mediator::gam, std::make_shared<NamedMediator>(), "plug-in"},
       }) {
    AdsRunnerBase::DefaultMediatorType = defaultMediator;
    StavoQadeAdsRunner::AdMediator = plugIn;
    EXPECT_EQ(StavoQadeAdsRunner::MediatorString(), text);
  }
  // Both are static, and the plug-in of the last case would otherwise stay set for later tests in
  // the same process.
  AdsRunnerBase::DefaultMediatorType = QADEConstants::Mediator::helium;
  StavoQadeAdsRunner::AdMediator = nullptr;
}

}  // namespace
}  // namespace Qalvi::QADE
