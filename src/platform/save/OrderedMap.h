#pragma once

#include <cstddef>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace save {

// A dictionary that iterates in insertion order, so saved dictionaries come back in the order
// they were built (translations, counts per kind) and compare equal after a round trip.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) {
            Set(entry.first, entry.second);
        }
    }

    // Adds the entry unless the key is there already; the first value wins.
    bool TryAdd(const K& key, V value) {
        if (Position(key) != kNone) {
            return false;
        }
        entries_.emplace_back(key, std::move(value));
        if (entries_.size() == kIndexedFrom) {
            Reindex();
        } else if (entries_.size() > kIndexedFrom) {
            index_.emplace(key, entries_.size() - 1);
        }
        return true;
    }

    // Adds the entry, or replaces the value in place keeping the key's position.
    void Set(const K& key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return;
        }
        TryAdd(key, std::move(value));
    }

    V& operator[](const K& key) {
        if (V* existing = Find(key)) {
            return *existing;
        }
        TryAdd(key, V{});
        return entries_.back().second;
    }

    V* Find(const K& key) {
        const std::size_t at = Position(key);
        return at == kNone ? nullptr : &entries_[at].second;
    }
    const V* Find(const K& key) const {
        const std::size_t at = Position(key);
        return at == kNone ? nullptr : &entries_[at].second;
    }

    bool ContainsKey(const K& key) const { return Position(key) != kNone; }

    bool Remove(const K& key) {
        const std::size_t at = Position(key);
        if (at == kNone) {
            return false;
        }
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        Reindex();
        return true;
    }

    void Clear() {
        entries_.clear();
        index_.clear();
    }

    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    // Same entries in the same order.
    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    // Records hold many small dictionaries (counts per kind, a few translations): below this size
    // a key is found by looking through the entries, and no index is kept.
    static constexpr std::size_t kIndexedFrom = 16;
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    std::size_t Position(const K& key) const {
        if (entries_.size() < kIndexedFrom) {
            for (std::size_t i = 0; i < entries_.size(); ++i) {
                if (entries_[i].first == key) {
                    return i;
                }
            }
            return kNone;
        }
        auto found = index_.find(key);
        return found == index_.end() ? kNone : found->second;
    }

    void Reindex() {
        index_.clear();
        if (entries_.size() < kIndexedFrom) {
            return;
        }
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            index_.emplace(entries_[i].first, i);
        }
    }

    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t> index_;
};

}  // namespace save
