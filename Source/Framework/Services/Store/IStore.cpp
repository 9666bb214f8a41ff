/*
 * Answers product lookups from the fetched list and runs store requests one at a time, in order of
 * arrival. A finished request must be reported through OnRequestComplete, or those behind it never
 * start.
 */
#include "Source/Framework/Services/Store/IStore.h"

#include <algorithm>

namespace TovelGames::Framework::Services::Store {

std::optional<Product> IStore::GetProductWithType(std::int32_t type) const {
  // Guards the dereference below; an override of didFetchProducts must be true only while
  // products() holds a list.
  if (!didFetchProducts()) return std::nullopt;
  const auto& list = *products();
  const auto found = std::find_if(list.begin(), list.end(), [&](const Product& p) { return p.type == type; });
  return found == list.end() ? std::nullopt : std::optional<Product>(*found);
}

std::optional<Product> IStore::GetProductWithID(const std::string& id) const {
  if (!didFetchProducts()) return std::nullopt;
  const auto& list = *products();
  const auto found = std::find_if(list.begin(), list.end(), [&](const Product& p) { return p.id == id; });
  return found == list.end() ? std::nullopt : std::optional<Product>(*found);
}

void IStore::MakeRequest(std::unique_ptr<IStoreRequest> request) {
  _requestQueue.push_back(std::move(request));
  if (!_currentRequest) ExecutePendingRequest();
}

// Does not check for a running request, which the move would replace.
void IStore::ExecutePendingRequest() {
  if (_requestQueue.empty()) return;
  _currentRequest = std::move(_requestQueue.front());
  _requestQueue.pop_front();
  _currentRequest->Execute();
}

void IStore::OnRequestComplete() {
  if (_currentRequest) _currentRequest->Destroy();
  // Cleared even when nothing follows, so that the next MakeRequest starts at once.
  _currentRequest.reset();
  ExecutePendingRequest();
}

}  // namespace TovelGames::Framework::Services::Store
