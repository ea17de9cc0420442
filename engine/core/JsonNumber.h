#pragma once
// Checked conversions of JSON numbers read from files: a value the target type cannot hold is an error,
// never a silent wrap or an undefined conversion.

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine {

/// `v` as an int: a whole number within int's range (a float with no fraction, such as 3.0, included).
/// Throws std::runtime_error naming `what` for anything else.
template <class Json>
int JsonToInt(const Json& v, const std::string& what) {
    constexpr auto lo = std::numeric_limits<int>::min();
    constexpr auto hi = std::numeric_limits<int>::max();
    if (v.is_number_unsigned()) {
        if (v.template get<std::uint64_t>() <= static_cast<std::uint64_t>(hi)) return static_cast<int>(v.template get<std::uint64_t>());
    } else if (v.is_number_integer()) {
        const auto n = v.template get<std::int64_t>();
        if (n >= lo && n <= hi) return static_cast<int>(n);
    } else if (v.is_number_float()) {
        const double d = v.template get<double>();
        if (std::isfinite(d) && d == std::trunc(d) && d >= lo && d <= hi) return static_cast<int>(d);
        if (std::isfinite(d) && d == std::trunc(d)) throw std::runtime_error(what + " is outside the range of a whole number");
        throw std::runtime_error(what + " is not a whole number");
    } else {
        throw std::runtime_error(what + " is not a number");
    }
    throw std::runtime_error(what + " is outside the range of a whole number");
}

/// `v` as a float: any JSON number within float's range. Throws std::runtime_error naming `what` otherwise.
template <class Json>
float JsonToFloat(const Json& v, const std::string& what) {
    if (!v.is_number()) throw std::runtime_error(what + " is not a number");
    const double d = v.template get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        throw std::runtime_error(what + " is outside the range of a float");
    return static_cast<float>(d);
}

}  // namespace engine
