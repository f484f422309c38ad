#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

// Composite format strings as the engine language reads them: "{0}", "{1:0.00}", "{0,8:F2}",
// "{0,-5}", with "{{" and "}}" for literal braces.
namespace text {

// One argument of a composite string; integers are held as 64-bit signed values. Floats and
// doubles stay apart so that each is written with its own precision. Bools are written "True"
// and "False".
class Arg {
public:
    using Value = std::variant<std::int64_t, float, double, std::string, bool>;

    template <std::integral T>
    requires(!std::same_as<T, bool>) Arg(T value) : value_(static_cast<std::int64_t>(value)) {}
    Arg(float value) : value_(value) {}
    Arg(double value) : value_(value) {}
    Arg(bool value) : value_(value) {}
    Arg(const char* value) : value_(std::string(value)) {}
    Arg(std::string_view value) : value_(std::string(value)) {}
    Arg(std::string value) : value_(std::move(value)) {}

    const Value& value() const { return value_; }

    // The argument written with an item's format text (ignored for texts and bools).
    std::string Write(std::string_view format) const;

private:
    Value value_;
};

// Throws FormatError on a brace that opens no item or closes none, or an index with no
// argument.
std::string FormatCompositeArgs(std::string_view format, std::span<const Arg> args);

template <typename... Args>
std::string FormatComposite(std::string_view format, const Args&... args) {
    const Arg list[] = {Arg(args)..., Arg(std::int64_t{0})};  // the last one keeps it non-empty
    return FormatCompositeArgs(format, std::span<const Arg>(list, sizeof...(Args)));
}

}  // namespace text
