/*
 * Keeps two lists in memory and in the persistency service: purchases waiting to be committed, and
 * ids of transactions already granted. Awake subscribes to the store and loads both; a completed
 * purchase is checked against both before it is added, and Commit, CommitAll and MarkGranted
 * change one list and then call Save, which writes the two together. Separately, the first store
 * initialization result releases the callers that wait for it, and the last result is kept for
 * later callers.
 */
#include "Source/Framework/Services/Store/PurchaseHandlerService.h"

#include <algorithm>
#include <cstddef>
#include <exception>

#include "Base/Exception.h"
#include "Source/Framework/Core/Json/JsonExtensions.h"
#include "Source/Framework/Services/Store/Receipts.h"

namespace TovelGames::Framework::Services::Store {

PurchaseHandlerService::PurchaseHandlerService()
    : _logger(Core::Logging::Logger::Factory::Create<PurchaseHandlerService>()) {}

void PurchaseHandlerService::Awake() {
  // The store has no call to remove one handler, so the handlers hold a weak reference: they
  // neither keep this service alive nor run on it after it is gone. This needs the service to be
  // owned by a shared_ptr.
  const std::weak_ptr<PurchaseHandlerService> weak = weak_from_this();
  _storeService->AddPurchaseCompleteHandler([weak](const StoreProduct& product) {
    if (auto self = weak.lock()) self->OnPurchaseCompleted(product);
  });
  _storeService->AddInitializedHandler([weak](const std::vector<StoreProduct>&) {
    if (auto self = weak.lock()) {
      self->_logger.Debug("OnStoreInitializationSuccess: Store initialization success.");
      self->CompleteStoreInitialization(true);
    }
  });
  _storeService->AddInitializeFailedHandler([weak](StoreInitializationFailureReason) {
    if (auto self = weak.lock()) {
      self->_logger.Debug("OnStoreInitializationFail: Store initialization failed.");
      self->CompleteStoreInitialization(false);
    }
  });
  Load();
  LoadGrantedTransactions();
}

void PurchaseHandlerService::Load() {
  // Starting from an empty record means that missing, empty or unreadable text all end in the same
  // state: nothing pending.
  _unhandledPurchaseItems = PurchaseDataRoot();
  try {
    const std::optional<std::string> text =
        _persistencyService->HasKey(PurchaseHandlerPersistencyKey)
            ? _persistencyService->GetString(PurchaseHandlerPersistencyKey, std::nullopt)
            : std::nullopt;
    std::optional<PurchaseDataRoot> read;
    if (text && !text->empty()) read = Core::Json::JsonExtensions::Deserialize<PurchaseDataRoot>(*text);
    if (read) {
      _logger.Debug("GetPurchaseInfoFromLocalDb: Found data and parsed securely.");
      _unhandledPurchaseItems = std::move(*read);
    } else {
      _logger.Debug("GetPurchaseInfoFromLocalDb: No data retrieved from db.");
    }
  } catch (const std::exception& error) {
    _logger.Error("GetPurchaseInfoFromLocalDb: There is an exception while getting data: {0}", std::string(error.what()),
                  std::current_exception());
    // Text that cannot be deserialized ends here, so a damaged record costs the pending list but
    // does not stop Awake, which goes on to load the granted ids.
    _unhandledPurchaseItems = PurchaseDataRoot();
  }
}

void PurchaseHandlerService::LoadGrantedTransactions() {
  // Cleared before the early returns below, so a missing key leaves no ids from an earlier load.
  _grantedTransactionIds.clear();
  try {
    if (!_persistencyService->HasKey(GrantedTransactionsPersistencyKey)) return;
    const std::optional<std::string> text = _persistencyService->GetString(GrantedTransactionsPersistencyKey, std::nullopt);
    if (!text || text->empty()) return;
    if (auto read = Core::Json::JsonExtensions::Deserialize<std::vector<std::string>>(*text)) {
      _grantedTransactionIds = std::move(*read);
    }
  } catch (const std::exception& error) {
    _logger.Error("The granted transactions cannot be read: {0}", std::string(error.what()), std::current_exception());
  }
}

// The record and the granted ids go to disk in one flush: a purchase is never committed without its
// transaction being known as granted.
void PurchaseHandlerService::Save() {
  try {
    // An empty list is not written, so whatever is stored under the key stays until the first id
    // is granted.
    if (!_grantedTransactionIds.empty()) {
      _persistencyService->SetString(GrantedTransactionsPersistencyKey,
                                     Core::Json::JsonExtensions::Serialize(_grantedTransactionIds), false);
    }
    if (_unhandledPurchaseItems.IsUnhandled()) {
      _logger.Debug("SavePurchaseInfoToLocalDb: saving all unhandled data.");
      // Both texts are set before the single PersistData call, so that call covers the record and
      // the ids together.
      _persistencyService->SetString(PurchaseHandlerPersistencyKey,
                                     Core::Json::JsonExtensions::Serialize(_unhandledPurchaseItems), false);
      _persistencyService->PersistData();
      return;
    }
    _logger.Debug("SavePurchaseInfoToLocalDb: no data left. So clearing all data.");
    if (_persistencyService->HasKey(PurchaseHandlerPersistencyKey)) _persistencyService->Remove(PurchaseHandlerPersistencyKey);
    // A removal left in memory would bring the committed record back at the next start.
    _persistencyService->PersistData();
    // Turns an emptied list into an absent one, so GetPurchaseItemList then gives nullopt and not
    // an empty vector.
    _unhandledPurchaseItems.purchaseInfoList.reset();
  } catch (const std::exception& error) {
    _logger.Error("SavePurchaseInfoToLocalDb: There is an exception while setting data: {0}", std::string(error.what()),
                  std::current_exception());
  }
}

void PurchaseHandlerService::OnPurchaseCompleted(const StoreProduct& product) {
  // Looks the purchase up by its delivery id, not by TransactionId alone, so a purchase without an
  // order id can still be recognised by its purchase token or receipt digest. A granted one is
  // dropped before it can enter the list.
  if (const std::string delivery = DeliveryIdOf(product); WasGranted(delivery)) {
    _logger.Debug("OnPurchaseCompleted: transaction {0} was granted already.", delivery);
    return;
  }
  _logger.Debug("OnPurchaseCompleted: new purchase completed received: {0}", product.ProductId());
  // The list is absent at first start and after the last commit, so it has to exist before the
  // reference below is taken.
  if (!_unhandledPurchaseItems.purchaseInfoList) _unhandledPurchaseItems.purchaseInfoList.emplace();
  auto& list = *_unhandledPurchaseItems.purchaseInfoList;
  // Delivered again before the game committed it: it is the purchase recorded already.
  if (!product.TransactionId.empty() && std::any_of(list.begin(), list.end(), [&](const PurchaseInfo& info) {
        return info.TransactionId == product.TransactionId;
      })) {
    return;
  }
  list.emplace_back(product);
  Save();
}

void PurchaseHandlerService::CommitAll() {
  if (!_unhandledPurchaseItems.IsUnhandled()) {
    _logger.Debug("CommitAll: Not found any product that is unhandled.");
    return;
  }
  _logger.Debug("CommitAll: Committing all products.");
  // Clearing makes IsUnhandled false, which sends Save down the branch that removes the stored
  // record.
  _unhandledPurchaseItems.purchaseInfoList->clear();
  Save();
}

// Removes the first record with this product id only: with two pending purchases of the same
// product, the first call commits the older and a second call is needed for the other. False means
// nothing matched and nothing was written. The granted ids are not touched, so MarkGranted has to
// come before this if a later delivery of the transaction is to be ignored.
bool PurchaseHandlerService::Commit(const std::string& productId) {
  if (!_unhandledPurchaseItems.IsUnhandled()) return false;
  _logger.Debug("Commit: Committing following product id {0}", productId);
  auto& list = *_unhandledPurchaseItems.purchaseInfoList;
  const auto found = std::find_if(list.begin(), list.end(), [&](const PurchaseInfo& info) { return info.ProductId == productId; });
  if (found == list.end()) return false;
  list.erase(found);
  Save();
  return true;
}

bool PurchaseHandlerService::WasGranted(const std::string& transactionId) const {
  // An empty id never counts as granted; otherwise purchases that name no transaction would all
  // look like one another.
  return !transactionId.empty() &&
         std::find(_grantedTransactionIds.begin(), _grantedTransactionIds.end(), transactionId) != _grantedTransactionIds.end();
}

// OnPurchaseCompleted looks ids up by DeliveryIdOf, so the id passed here has to be the one that
// function gives for the product.
void PurchaseHandlerService::MarkGranted(const std::string& transactionId) {
  if (transactionId.empty() || WasGranted(transactionId)) return;
  _grantedTransactionIds.push_back(transactionId);
  // New ids go to the end, so the cut falls on the oldest: at 101 ids the first one is erased and
  // 100 stay.
  if (_grantedTransactionIds.size() > GrantedTransactionsKept) {
    _grantedTransactionIds.erase(_grantedTransactionIds.begin(),
                                 _grantedTransactionIds.end() - static_cast<std::ptrdiff_t>(GrantedTransactionsKept));
  }
  Save();
}

// Joins the pending records with the store's current products, in record order. Two records of one
// product give two items, a record the store does not list is skipped, and nullopt covers both no
// records and no matches. The items are the store's products, not the recorded transactions.
std::optional<std::vector<StoreProduct>> PurchaseHandlerService::GetStoreItemList() const {
  if (!_unhandledPurchaseItems.IsUnhandled()) return std::nullopt;
  // Kept in a local because the iterators found below point into it.
  const std::vector<StoreProduct> products = _storeService->Products();
  std::vector<StoreProduct> items;
  for (const PurchaseInfo& info : *_unhandledPurchaseItems.purchaseInfoList) {
    const auto found = std::find_if(products.begin(), products.end(),
                                    [&](const StoreProduct& product) { return product.ProductId() == info.ProductId; });
    if (found != products.end()) items.push_back(*found);
  }
  if (items.empty()) return std::nullopt;
  return items;
}

void PurchaseHandlerService::CompleteStoreInitialization(bool result) {
  // Set before any waiter is released, so a continuation that asks again gets the result at once.
  // A later initialization overwrites it, for example false and then true.
  _storeInitializationResult = result;
  if (_storeInitializationCompleter) {
    // The copy lets the member be reset before the result is set, so code that runs from
    // TrySetResult finds no finished completer left in the member.
    sys::TaskCompletionSource<bool> completer = *_storeInitializationCompleter;
    _storeInitializationCompleter.reset();
    completer.TrySetResult(result);
  }
}

sys::Task<bool> PurchaseHandlerService::WaitForStoreInitialization() {
  if (_storeInitializationResult) {
    _logger.Debug("WaitForStoreInitialization: Store already initialized.");
    return sys::Task<>::FromResult(*_storeInitializationResult);
  }
  // Callers that wait before the result is known share one completer, so a single TrySetResult
  // releases them all.
  if (_storeInitializationCompleter) {
    _logger.Debug("WaitForStoreInitialization: Waiting existing task to resolve.");
  } else {
    _logger.Debug("WaitForStoreInitialization: Starting Store Initialization listener.");
    _storeInitializationCompleter.emplace();
  }
  return _storeInitializationCompleter->GetTask();
}

// With a known result the callback runs before this returns; otherwise it runs later through the
// synchronization context current at the call. Callers must cope with both orders. A null callback
// is accepted.
void PurchaseHandlerService::EnsureStoreInitialization(std::function<void(bool)> callback) {
  if (_storeInitializationResult) {
    if (callback) callback(*_storeInitializationResult);
    return;
  }
  WaitForStoreInitialization().ContinueWith(
      [callback = std::move(callback)](const sys::Task<bool>& waited) {
        // Result is read only from a task that completed successfully; for any other end the
        // callback is not called.
        if (callback && waited.IsCompletedSuccessfully()) callback(waited.Result());
      },
      sys::SynchronizationContext::Current());
}

}  // namespace TovelGames::Framework::Services::Store
