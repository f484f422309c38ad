#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/save/OrderedMap.h"

// Record texts, lists and dictionaries may be null, which readers tell apart from empty.
using NullableString = std::optional<std::string>;
template <class T>
using NullableList = std::optional<std::vector<T>>;
// Dictionaries iterate in the order their entries were added.
template <class K, class V>
using NullableMap = std::optional<save::OrderedMap<K, V>>;

// A range or key/value pair of two floats.
using FloatPair = std::pair<float, float>;
