#pragma once
// The arguments of the advertising service's own events: the engine's start, its tracking calls and
// the impression data of shown ads.

#include <memory>

#include "Source/Framework/Services/Advertising/AdEventArgs/AdEventArgsBase.h"

namespace TovelGames::Framework::Services::Advertising::QADE {
class AdImpressionPayload;
class AdRevenuePayload;
}  // namespace TovelGames::Framework::Services::Advertising::QADE

namespace TovelGames::Framework::Services::Advertising::AdEventArgs {

// The ad engine finished starting, successfully or not.
class SdkInitializedEventArgs : public EventArgs {
 public:
  bool Success = false;

  explicit SdkInitializedEventArgs(bool success) : Success(success) {}
};

// The engine asks for a tracking call with its track context.
class TrackCallEventArgs : public EventArgs {
 public:
  NullableText Counter;
  NullableText Kingdom;
  NullableText Phylum;
  NullableText Clazz;
  NullableText Family;
  NullableText Genus;
  NullableText Value;
  NullableText Milestone;

  TrackCallEventArgs(NullableText counter, NullableText kingdom, NullableText phylum, NullableText clazz,
                     NullableText family, NullableText genus, NullableText value, NullableText milestone)
      : Counter(std::move(counter)),
        Kingdom(std::move(kingdom)),
        Phylum(std::move(phylum)),
        Clazz(std::move(clazz)),
        Family(std::move(family)),
        Genus(std::move(genus)),
        Value(std::move(value)),
        Milestone(std::move(milestone)) {}
};

// The engine reports the impression data of a shown ad; either payload may be none.
class TrackImpressionEventArgs : public EventArgs {
 public:
  std::shared_ptr<const QADE::AdImpressionPayload> Impression;
  std::shared_ptr<const QADE::AdRevenuePayload> Revenue;

  TrackImpressionEventArgs(std::shared_ptr<const QADE::AdImpressionPayload> impression,
                           std::shared_ptr<const QADE::AdRevenuePayload> revenue)
      : Impression(std::move(impression)), Revenue(std::move(revenue)) {}
};

}  // namespace TovelGames::Framework::Services::Advertising::AdEventArgs
