#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace json {

// A fixed set of keys a reader wants from an object, each with its position in the set, so that
// the object's members can be read in one pass (JsonNode::Pick) instead of a lookup per key.
class JsonKeys {
public:
    JsonKeys() = default;
    JsonKeys(std::initializer_list<std::string_view> keys) {
        for (std::string_view key : keys) {
            Add(key);
        }
    }

    // The position of the key; a key named twice keeps its first position.
    int Add(std::string_view key) {
        if (const int found = Find(key); found >= 0) {
            return found;
        }
        keys_.emplace_back(key);
        Rebuild();
        return static_cast<int>(keys_.size()) - 1;
    }

    // The key's position, or -1 when it is not wanted.
    int Find(std::string_view key) const {
        if (slots_.empty()) {
            return -1;
        }
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = Hash(key) & mask;; at = (at + 1) & mask) {
            const int index = slots_[at];
            if (index < 0) {
                return -1;
            }
            if (keys_[static_cast<std::size_t>(index)] == key) {
                return index;
            }
        }
    }

    // As Find, trying the expected position first: a stored object's members mostly come in the
    // order its keys were added.
    int Find(std::string_view key, int expected) const {
        const auto at = static_cast<std::size_t>(expected);
        if (expected >= 0 && at < keys_.size() && keys_[at] == key) {
            return expected;
        }
        return Find(key);
    }

    std::size_t Size() const { return keys_.size(); }

private:
    // The length and the first and last eight bytes, mixed by one multiplication: keys are short
    // names, which differ there, and a pick hashes every member of every object it reads.
    static std::uint64_t Hash(std::string_view key) {
        const std::size_t size = key.size();
        std::uint64_t head = 0;
        std::uint64_t tail = 0;
        if (size >= sizeof(head)) {
            std::memcpy(&head, key.data(), sizeof(head));
            std::memcpy(&tail, key.data() + size - sizeof(tail), sizeof(tail));
        } else if (size > 0) {
            std::memcpy(&head, key.data(), size);
        }
        const std::uint64_t mixed =
            (head ^ (tail * 0x9e3779b97f4a7c15ull) ^ size) * 0xff51afd7ed558ccdull;
        return mixed ^ (mixed >> 29);
    }

    // Open addressing at most a quarter full, so that a miss ends after a probe or two.
    void Rebuild() {
        std::size_t size = 8;
        while (size < keys_.size() * 4) {
            size *= 2;
        }
        slots_.assign(size, -1);
        const std::size_t mask = size - 1;
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            std::size_t at = Hash(keys_[i]) & mask;
            while (slots_[at] >= 0) {
                at = (at + 1) & mask;
            }
            slots_[at] = static_cast<int>(i);
        }
    }

    std::vector<std::string> keys_;
    std::vector<int> slots_;
};

}  // namespace json
