/*
 * Lets callers use score and picture operations with just the service in hand. Each static
 * function picks the plug-in through Score() or Picture() and forwards its arguments, moving the
 * callbacks along. Nothing is stored here, so caching, null callbacks and the timing of answers
 * follow the plug-in's rules.
 */
#pragma once
// The plug-ins' operations on the service itself.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Source/Framework/Services/Social/Facebook/IFacebookService.h"

namespace TovelGames::Framework::Services::Social::Facebook {

struct ScoreExtensions {
  static void SetScore(IFacebookService& service, std::int64_t score, std::function<void()> success,
                       std::function<void()> failure) {
    service.Score().SetScore(score, std::move(success), std::move(failure));
  }
  static void GetScore(IFacebookService& service, const std::string& userId, IFacebookScores::ScoreSuccess success,
                       std::function<void()> failure) {
    service.Score().GetScore(userId, std::move(success), std::move(failure));
  }
  static void GetScoredFriends(IFacebookService& service, bool includeSelf,
                               std::function<void(const std::vector<ScoredFBUser>&)> success,
                               std::function<void()> failure) {
    service.Score().GetScoredFriends(includeSelf, std::move(success), std::move(failure));
  }
  // The plug-in finds the player's id itself, unlike GetMyPicture below, where the id is filled in
  // here.
  static void GetMyScore(IFacebookService& service, IFacebookScores::ScoreSuccess success, std::function<void()> failure) {
    service.Score().GetMyScore(std::move(success), std::move(failure));
  }
};

struct PictureExtensions {
  static void GetPicture(IFacebookService& service, const std::string& userId, IFacebookPictures::PictureSuccess success,
                         std::function<void()> failure) {
    service.Picture().GetPicture(userId, std::move(success), std::move(failure));
  }
  static void GetMyPicture(IFacebookService& service, IFacebookPictures::PictureSuccess success,
                           std::function<void()> failure) {
    // IFacebookPictures has no call for the player's own picture, so the id is read from the
    // service at the time of the call. Without an id the request still goes on, with empty text in
    // its place, and the outcome arrives through the callbacks.
    service.Picture().GetPicture(service.GetUserId().value_or(""), std::move(success), std::move(failure));
  }
};

}  // namespace TovelGames::Framework::Services::Social::Facebook
