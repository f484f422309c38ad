#pragma once

// Checks that a class's ResetStatics puts back the values its header declares. The test
// names the statics once, as a tuple of references; a snapshot taken at static
// initialisation (before any test runs, after the header's own initialisers) holds the
// declared values, so the defaults are not written out a third time.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include <gtest/gtest.h>

namespace staticscheck {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// What a reset must restore of one static: the value of a setting, the size of a list,
// whether an optional is set, the object a handle points at.
template <class T>
auto Summary(const T& value) {
    if constexpr (IsOptional<T>::value) {
        return value.has_value();
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                         std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (requires { value.Count(); }) {
        return value.Count();
    } else if constexpr (requires { value.size(); }) {
        return value.size();
    } else if constexpr (requires { value.get(); }) {
        return static_cast<const void*>(value.get());
    } else {
        return value;
    }
}

// Moves one static away from whatever it holds.
template <class T>
void Perturb(T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        value = !value;
    } else if constexpr (std::is_arithmetic_v<T>) {
        value = static_cast<T>(value + 1);
    } else if constexpr (std::is_same_v<T, std::string>) {
        value += "+";
    } else if constexpr (IsOptional<T>::value) {
        if (value) {
            value.reset();
        } else {
            value.emplace();
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        value = value ? nullptr : std::make_shared<typename T::element_type>();
    } else if constexpr (requires { typename T::Entry; }) {
        value.Set("+", {});
    } else if constexpr (requires { value.x; }) {
        value.x += 1;
    } else {
        value.emplace_back();
    }
}

template <class Tuple>
auto Summaries(const Tuple& fields) {
    return std::apply([](const auto&... field) { return std::make_tuple(Summary(field)...); },
                      fields);
}

template <class Tuple>
void PerturbAll(Tuple& fields) {
    std::apply([](auto&... field) { (Perturb(field), ...); }, fields);
}

// Each entry of actual against expected, naming the entry that differs by its place in the
// list.
template <class Tuple, std::size_t... I>
void ExpectEachEqual(const Tuple& actual, const Tuple& expected, std::index_sequence<I...>) {
    const auto check = [](const auto& a, const auto& b, std::size_t index) {
        EXPECT_EQ(a, b) << "static #" << index << " is not back at its declared value";
    };
    (check(std::get<I>(actual), std::get<I>(expected), I), ...);
}

template <class Tuple, std::size_t... I>
void ExpectEachDiffers(const Tuple& actual, const Tuple& expected, std::index_sequence<I...>) {
    const auto check = [](const auto& a, const auto& b, std::size_t index) {
        EXPECT_NE(a, b) << "static #" << index << " did not change";
    };
    (check(std::get<I>(actual), std::get<I>(expected), I), ...);
}

// Changes every listed static, checks that each moved, resets, and checks that each is back
// at its declared value.
template <class Fields, class Declared, class Reset>
void ExpectResetRestores(Fields fields, const Declared& declared, Reset reset) {
    constexpr auto indices = std::make_index_sequence<std::tuple_size_v<Declared>>{};
    const Declared before = Summaries(fields);
    PerturbAll(fields);
    ExpectEachDiffers(Summaries(fields), before, indices);
    reset();
    ExpectEachEqual(Summaries(fields), declared, indices);
}

}  // namespace staticscheck
