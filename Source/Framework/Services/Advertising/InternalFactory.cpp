#include "Source/Framework/Services/Advertising/InternalFactory.h"

#include "Source/Framework/Services/Advertising/QADE/QADEInternal.h"

namespace TovelGames::Framework::Services::Advertising {

std::shared_ptr<IAdvertisingInternal> InternalFactory::Create(IAdvertisingService& service) {
  return std::make_shared<QADE::QADEInternal>(service);
}

}  // namespace TovelGames::Framework::Services::Advertising
