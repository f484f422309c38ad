/*
 * Walks two values of the same type side by side and describes where they first part.
 * RecordDifference starts with an empty path; Difference picks a DifferenceOf overload by type,
 * and the overloads for optionals, pointers, vectors and records call Difference again, the last
 * two with a longer path. Empty text travels back up as equality, so vectors and records stop at
 * the first non-empty result. Nothing is stored between calls.
 */
#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "model/RecordTypes.h"
#include "platform/maths/Gradient.h"
#include "platform/maths/Vector3.h"
#include "platform/save/ImageRef.h"

// Field-by-field comparison of records, following shared children and nested records, exact for
// floats. Gives the path of the first difference, or empty text when the two are equal.
namespace recordcompare {

template <class T>
concept Record = requires {
    T::Fields();
};

// Declared early because the container overloads below call it before its definition.
template <class T>
std::string Difference(const T& a, const T& b, const std::string& path);

// A difference at the root has no path, and returning the empty path would read as equality, so a
// placeholder stands in.
inline std::string Differs(const std::string& path) {
    return path.empty() ? "<value>" : path;
}

// Two NaN values count as the same, although == says otherwise; 0.0f and -0.0f also match.
inline bool Same(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

inline std::string DifferenceOf(const engine::Vector3& a, const engine::Vector3& b,
                                const std::string& path) {
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z) ? "" : Differs(path);
}

inline std::string DifferenceOf(const engine::Color& a, const engine::Color& b,
                                const std::string& path) {
    return Same(a.r, b.r) && Same(a.g, b.g) && Same(a.b, b.b) && Same(a.a, b.a) ? ""
                                                                                : Differs(path);
}

inline std::string DifferenceOf(const engine::Gradient& a, const engine::Gradient& b,
                                const std::string& path) {
    const auto& ca = a.colorKeys();
    const auto& cb = b.colorKeys();
    const auto& aa = a.alphaKeys();
    const auto& ab = b.alphaKeys();
    if (ca.size() != cb.size() || aa.size() != ab.size()) {
        return Differs(path) + " (key count)";
    }
    for (std::size_t i = 0; i < ca.size(); ++i) {
        // The empty path is enough here, as Differs still gives non-empty text for a colour
        // mismatch.
        if (!Same(ca[i].time, cb[i].time) || !DifferenceOf(ca[i].color, cb[i].color, "").empty()) {
            return path + ".colorKeys[" + std::to_string(i) + "]";
        }
    }
    for (std::size_t i = 0; i < aa.size(); ++i) {
        if (!Same(aa[i].time, ab[i].time) || !Same(aa[i].alpha, ab[i].alpha)) {
            return path + ".alphaKeys[" + std::to_string(i) + "]";
        }
    }
    return "";
}

template <class T>
std::string DifferenceOf(const std::optional<T>& a, const std::optional<T>& b,
                         const std::string& path) {
    if (a.has_value() != b.has_value()) {
        return Differs(path) + (a ? " (second is null)" : " (first is null)");
    }
    return a ? Difference(*a, *b, path) : "";
}

// Compares what the pointers lead to, not the addresses, so the children must form no cycle.
template <class T>
std::string DifferenceOf(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b,
                         const std::string& path) {
    if ((a == nullptr) != (b == nullptr)) {
        return Differs(path) + " (one is null)";
    }
    return a ? Difference(*a, *b, path) : "";
}

template <class T>
std::string DifferenceOf(const std::vector<T>& a, const std::vector<T>& b,
                         const std::string& path) {
    if (a.size() != b.size()) {
        return Differs(path) + " (size " + std::to_string(a.size()) + " vs " +
               std::to_string(b.size()) + ")";
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::string found = Difference(a[i], b[i], path + "[" + std::to_string(i) + "]");
        if (!found.empty()) {
            return found;
        }
    }
    return "";
}

inline std::string DifferenceOf(float a, float b, const std::string& path) {
    // std::to_string prints six decimals, so unequal values that lie close together can look alike
    // in this text.
    return Same(a, b) ? ""
                      : Differs(path) + " (" + std::to_string(a) + " vs " + std::to_string(b) + ")";
}

template <Record T>
std::string DifferenceOf(const T& a, const T& b, const std::string& path) {
    std::string found;
    // The comma fold runs left to right in Fields() order, and once found is filled the remaining
    // fields are skipped. A changed moon name gives COMPONENT[0].CHILDREN[0].MOONCHILDREN[0].NAME.
    std::apply(
        [&](const auto&... field) {
            ((found.empty() ? (void)(found = Difference(a.*(field.member), b.*(field.member),
                                                        path.empty() ? std::string(field.name)
                                                                     : path + "." + field.name))
                            : (void)0),
             ...);
        },
        T::Fields());
    return found;
}

// Fallback for types with no closer overload, which need operator==. Record types go to the
// constrained template above.
template <class T>
std::string DifferenceOf(const T& a, const T& b, const std::string& path) {
    return a == b ? "" : Differs(path);
}

// Must stay below the DifferenceOf overloads: lookup from a template finds those declared before
// it, and argument-dependent lookup does not search this namespace for float, std or engine types.
template <class T>
std::string Difference(const T& a, const T& b, const std::string& path) {
    return DifferenceOf(a, b, path);
}

}  // namespace recordcompare

template <class T>
std::string RecordDifference(const T& a, const T& b) {
    return recordcompare::Difference(a, b, "");
}
