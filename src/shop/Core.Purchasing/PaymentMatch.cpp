#include "shop/Core.Purchasing/PaymentMatch.h"

#include <map>
#include <unordered_map>

namespace Core::Purchasing {

namespace {

/// Places of payments, the first not yet taken ahead.
struct Queue {
    std::vector<std::size_t> places;
    std::size_t next = 0;
};

/// One side of the match: which of its payments already stand for one of the other side. Each payment is looked up
/// by its kind, so that a long history costs no more than its length.
class Side {
public:
    explicit Side(const PaymentRecords& records) : _records(records), _taken(records.Paylogs.size(), false) {
        for (std::size_t at = 0; at < records.Paylogs.size(); ++at) {
            const Paylog& log = records.Paylogs[at];
            if (log.TransactionID) {
                _logged.emplace(*log.TransactionID, at);
                if (log.EarlierRelease == true) {
                    _earlierCharges[log.ProductID].places.push_back(at);
                }
            } else {
                _untold[log.ProductID].places.push_back(at);
                _untoldAt[{log.ProductID, log.Timestamp}].places.push_back(at);
            }
        }
    }

    const std::vector<Paylog>& Paylogs() const { return _records.Paylogs; }
    bool Names(const std::string& transaction) const { return _records.Granted.contains(transaction); }
    std::optional<std::size_t> Logged(const std::string& transaction) const {
        const auto found = _logged.find(transaction);
        return found == _logged.end() ? std::nullopt : std::optional(found->second);
    }
    bool Taken(std::size_t at) const { return _taken[at]; }
    void Take(std::size_t at) { _taken[at] = true; }

    /// Takes one of that product that has no transaction.
    bool TakeUntold(const std::string& productID) { return TakeFrom(_untold, productID); }
    /// The same, of that second too.
    bool TakeUntold(const std::string& productID, std::int64_t second) {
        return TakeFrom(_untoldAt, std::pair(productID, second));
    }
    /// Takes a charge of an earlier release of that product, logged by its transaction.
    bool TakeEarlierCharge(const std::string& productID) { return TakeFrom(_earlierCharges, productID); }

private:
    template <class Map, class Key>
    bool TakeFrom(Map& queues, const Key& key) {
        const auto found = queues.find(key);
        if (found == queues.end()) {
            return false;
        }
        Queue& queue = found->second;
        while (queue.next < queue.places.size() && _taken[queue.places[queue.next]]) {
            ++queue.next;
        }
        if (queue.next == queue.places.size()) {
            return false;
        }
        _taken[queue.places[queue.next++]] = true;
        return true;
    }

    const PaymentRecords& _records;
    std::unordered_map<std::string, std::size_t> _logged;
    std::unordered_map<std::string, Queue> _untold;
    std::map<std::pair<std::string, std::int64_t>, Queue> _untoldAt;
    std::unordered_map<std::string, Queue> _earlierCharges;
    std::vector<bool> _taken;
};

} // namespace

std::vector<std::size_t> Lacking(const PaymentRecords& candidates, const PaymentRecords& held) {
    Side theirs(candidates);
    Side ours(held);
    const std::vector<Paylog>& logs = theirs.Paylogs();

    // By the transaction. A name without a log stands for a payment without one, unless the charge is known to be of
    // this release.
    for (std::size_t at = 0; at < logs.size(); ++at) {
        const std::optional<std::string>& transaction = logs[at].TransactionID;
        if (!transaction) {
            continue;
        }
        if (const std::optional<std::size_t> logged = ours.Logged(*transaction)) {
            theirs.Take(at);
            ours.Take(*logged);
        } else if (ours.Names(*transaction)) {
            theirs.Take(at);
            if (logs[at].EarlierRelease != false) {
                ours.TakeUntold(logs[at].ProductID);
            }
        }
    }
    // The same the other way: a transaction that we log and that they name without logging it.
    for (std::size_t at = 0; at < ours.Paylogs().size(); ++at) {
        const Paylog& log = ours.Paylogs()[at];
        if (!ours.Taken(at) && log.TransactionID && !theirs.Logged(*log.TransactionID) &&
            candidates.Granted.contains(*log.TransactionID) && theirs.TakeUntold(log.ProductID)) {
            ours.Take(at);
        }
    }

    // Two records of one payment of an earlier release.
    for (std::size_t at = 0; at < logs.size(); ++at) {
        if (!theirs.Taken(at) && !logs[at].TransactionID && ours.TakeUntold(logs[at].ProductID, logs[at].Timestamp)) {
            theirs.Take(at);
        }
    }

    // A charge of an earlier release, and that release's record of a payment of its product.
    std::vector<std::size_t> lacking;
    for (std::size_t at = 0; at < logs.size(); ++at) {
        if (theirs.Taken(at)) {
            continue;
        }
        const bool one = logs[at].TransactionID ? logs[at].EarlierRelease == true && ours.TakeUntold(logs[at].ProductID)
                                                : ours.TakeEarlierCharge(logs[at].ProductID);
        if (!one) {
            lacking.push_back(at);
        }
    }
    return lacking;
}

} // namespace Core::Purchasing
