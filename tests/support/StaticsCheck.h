#pragma once

// Moves a static field away from what it holds and sums up what a reset must restore, so
// that a reset test can compare the fields with a freshly made struct of statics without
// writing the defaults out again.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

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

// One class's statics: a few fields of each kind it holds, moved away from their defaults and
// then compared with a freshly made struct of statics.
struct Case {
    std::string name;
    std::function<void()> perturb;
    std::function<void()> expectFresh;
};

// Whether a field holds what a freshly made struct holds, as far as a reset must restore it.
template <class C, class Field>
bool IsFresh(Field C::Statics::*field) {
    const typename C::Statics fresh{};
    return Summary(C::statics.*field) == Summary(fresh.*field);
}

template <class C, class... Field>
Case Of(std::string name, Field C::Statics::*... fields) {
    return {name,
            [=] {
                (Perturb(C::statics.*fields), ...);
                const bool moved[] = {!IsFresh<C>(fields)...};
                for (bool each : moved) {
                    EXPECT_TRUE(each) << name << ": a field did not move";
                }
            },
            [=] {
                const bool fresh[] = {IsFresh<C>(fields)...};
                for (bool each : fresh) {
                    EXPECT_TRUE(each) << name << ": a field is not back at its default";
                }
            }};
}

}  // namespace staticscheck
