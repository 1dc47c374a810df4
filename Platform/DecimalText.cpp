#include "Platform/DecimalText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace platform {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether the unsigned decimal number [first, last), which lies outside the double range, lies
// beyond it on the large side: its first significant digit stands at a decimal order above 0
// (every magnitude that overflows is above 1e308, every one that underflows below 1e-323).
bool beyondLargest(const char* first, const char* last) {
    long order = 0;
    bool significant = false, point = false;
    const char* p = first;
    for (; p != last && (isDigit(*p) || *p == '.'); ++p) {
        if (*p == '.') {
            point = true;
        } else if (!significant && *p == '0') {
            if (point) --order;
        } else {
            significant = true;
            if (!point) ++order;
        }
    }
    if (p != last && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool negative = p != last && *p == '-';
        if (p != last && (*p == '-' || *p == '+')) ++p;
        long exponent = 0;
        for (; p != last && isDigit(*p); ++p)
            exponent = std::min(exponent * 10 + (*p - '0'), 100'000'000L);
        order += negative ? -exponent : exponent;
    }
    return order > 0;
}

// The value of the unsigned decimal number at [first, last) when it is one whose digits and
// decimal order make it exact in one step (Clinger's fast path): at most 15 significant digits,
// an integer below 2^53, times or divided by a power of ten up to 10^22, which are exact
// doubles, so the one rounded multiplication or division is the correctly rounded value, the
// same that from_chars gives. False for any other text, which from_chars then reads.
bool exactInOneStep(const char* first, const char* last, double& value) {
    static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr int maxDigits = 15;
    // The digits before the point, then those after it, as one integer; the zeros before the
    // first other digit are no significant digits. A mantissa of more digits may wrap around:
    // it is not used then.
    uint64_t mantissa = 0;
    int digits = 0;
    const char* p = first;
    for (; p != last && isDigit(*p); ++p) {
        mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
        digits += mantissa != 0;
    }
    bool any = p != first;
    int order = 0;
    if (p != last && *p == '.') {
        const char* const fraction = ++p;
        for (; p != last && isDigit(*p); ++p) {
            mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
            digits += mantissa != 0;
        }
        order = -static_cast<int>(p - fraction);
        any = any || p != fraction;
    }
    if (!any || digits > maxDigits) return false;
    if (p != last && (*p == 'e' || *p == 'E')) {
        // An exponent counts only with its digits: "5e" is 5; such texts are left to from_chars.
        const char* q = p + 1;
        const bool negative = q != last && *q == '-';
        if (q != last && (*q == '-' || *q == '+')) ++q;
        if (q == last || !isDigit(*q)) return false;
        int exponent = 0;
        for (; q != last && isDigit(*q); ++q) {
            exponent = exponent * 10 + (*q - '0');
            if (exponent > 400) return false;
        }
        order += negative ? -exponent : exponent;
    }
    if (mantissa == 0) {
        value = 0.0;
        return true;
    }
    if (order < -22 || order > 22) return false;
    const auto m = static_cast<double>(mantissa);
    value = order < 0 ? m / powers[-order] : m * powers[order];
    return true;
}

} // namespace

double decimalValue(std::string_view text) {
    const char* first = text.data();
    const char* last = first + text.size();
    bool negative = false;
    if (first != last && (*first == '-' || *first == '+')) {
        negative = *first == '-';
        ++first;
    }
    // One sign at most: from_chars would take a "-" after the "+" as its own.
    if (first == last || *first == '-' || *first == '+') return 0.0;
    double value = 0.0;
    if (exactInOneStep(first, last, value)) return negative ? -value : value;
    const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::invalid_argument) return 0.0;
    if (ec == std::errc::result_out_of_range)
        value = beyondLargest(first, end) ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

std::string scientificText(double x, int fractionDigits) {
    // Sign, one digit, the point, the fraction and "e-308" fit in 16 beyond the fraction.
    std::string out(static_cast<size_t>(std::max(fractionDigits, 0)) + 16, '\0');
    const auto [end, ec] =
        std::to_chars(out.data(), out.data() + out.size(), x, std::chars_format::scientific, fractionDigits);
    out.resize(ec == std::errc() ? static_cast<size_t>(end - out.data()) : 0);
    return out;
}

} // namespace platform
