/*
 * Forwards the game's tracking calls and the disposal to one engine item, writing a debug line
 * before each call.
 */
#include "Source/Framework/Services/Advertising/QADE/QADECustomContentInternal.h"

#include <string>

#include "Base/Exception.h"

namespace TovelGames::Framework::Services::Advertising::QADE {

QADECustomContentInternal::QADECustomContentInternal(
    std::shared_ptr<::Qalvi::QADE::CustomContentBase> qadeCustomContent)
    : _qadeCustomContent(std::move(qadeCustomContent)),
      _logger(Core::Logging::Logger::Factory::Create<QADECustomContentInternal>()) {
  // The member is tested because the parameter has already been moved from. As the pointer is
  // const, the other methods can use it without a check.
  if (!_qadeCustomContent) throw sys::ArgumentNullException("qadeCustomContent");
}

void QADECustomContentInternal::TrackClicked(const AdEventArgs::NullableText& url) {
  _logger.Debug("TrackClicked(Url=" + url.value_or("") + ")");
  _qadeCustomContent->TrackClicked(url);
}

void QADECustomContentInternal::TrackAndHandleClicked(const AdEventArgs::NullableText& url) {
  _logger.Debug("TrackAndHandleClicked(Url=" + url.value_or("") + ")");
  _qadeCustomContent->TrackAndHandleClicked(url);
}

void QADECustomContentInternal::TrackDisplayed() {
  _logger.Debug("TrackDisplayed()");
  _qadeCustomContent->TrackDisplayed();
}

void QADECustomContentInternal::TrackFailedToDisplay(const AdEventArgs::NullableText& message) {
  // The debug line leaves the message out; it goes to the engine item alone.
  _logger.Debug("TrackFailedToDisplay()");
  _qadeCustomContent->TrackFailedToDisplay(message);
}

void QADECustomContentInternal::Dispose() {
  _logger.Debug("Disposing CustomContent Internal object...");
  // The wrapper keeps its pointer after this, so the item object itself stays in memory at least
  // until the wrapper goes.
  _qadeCustomContent->Dispose();
}

}  // namespace TovelGames::Framework::Services::Advertising::QADE
