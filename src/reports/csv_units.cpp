#include "reports/csv_units.h"

#include <array>
#include <charconv>
#include <cmath>

#include "config/settings.h"
#include "config/units.h"
#include "record/fixed_text.h"

namespace {

// ---- exact decimal conversion ----
//
// A number held as an unevaluated sum hi + lo of two doubles (about 106
// bits, "double-double"): enough that the conversion of a decimal text of up
// to 19 digits by a decimal factor and offset is rounded to a double only
// once, at the end.  The error-free steps are the classical ones (Knuth's
// TwoSum, the fused multiply-add for the product).
struct Wide {
    double hi = 0.0, lo = 0.0;
};

Wide quick_two_sum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

Wide two_sum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

Wide add(Wide a, Wide b) {
    Wide s = two_sum(a.hi, b.hi);
    s.lo += a.lo + b.lo;
    return quick_two_sum(s.hi, s.lo);
}

Wide mul(Wide a, Wide b) {
    const double p = a.hi * b.hi;
    const double e = std::fma(a.hi, b.hi, -p) + (a.hi * b.lo + a.lo * b.hi);
    return quick_two_sum(p, e);
}

Wide neg(Wide a) { return {-a.hi, -a.lo}; }

Wide div(Wide a, Wide b) {
    const double q1 = a.hi / b.hi;
    Wide r = add(a, neg(mul({q1, 0.0}, b)));
    const double q2 = r.hi / b.hi;
    r = add(r, neg(mul({q2, 0.0}, b)));
    const double q3 = r.hi / b.hi;
    return add(quick_two_sum(q1, q2), {q3, 0.0});
}

// An integer below 2^64, exactly.
Wide of_integer(uint64_t n) {
    // n below 10^19, so hi (n rounded to 53 bits) is below 2^64 and n - hi
    // is exact in integers.
    const double hi = static_cast<double>(n);
    const auto back = static_cast<uint64_t>(hi);
    const double lo = n >= back ? static_cast<double>(n - back) : -static_cast<double>(back - n);
    return quick_two_sum(hi, lo);
}

// 10^k for k of 0 to 22, exact in a double.
constexpr double exact_power_of_ten(int k) {
    double p = 1.0;
    for (int i = 0; i < k; ++i) p *= 10.0;
    return p;
}

// v x 10^e, in steps of the exact powers of ten (at most 10^22 a step).
Wide times_power_of_ten(Wide v, int e) {
    while (e > 0) {
        const int step = e > 22 ? 22 : e;
        v = mul(v, {exact_power_of_ten(step), 0.0});
        e -= step;
    }
    while (e < 0) {
        const int step = -e > 22 ? 22 : -e;
        v = div(v, {exact_power_of_ten(step), 0.0});
        e += step;
    }
    return v;
}

Wide of_decimal(const DecimalText& d) {
    const Wide v = times_power_of_ten(of_integer(d.digits), d.exponent);
    return d.negative ? neg(v) : v;
}

// The decimal a stored double was written as: its shortest round-trip form.
DecimalText decimal_of_double(double x) {
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
    return parse_decimal(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf))).value_or(DecimalText{});
}

Wide of_double(double x) { return {x, 0.0}; }

// A wide number to 19 significant digits (the last one rounded).
DecimalText nineteen_digits(Wide w) {
    DecimalText d;
    if (w.hi == 0.0) return d;
    if (w.hi < 0.0) {
        d.negative = true;
        w = neg(w);
    }
    // Scaled into [1e18, 1e19): above 2^53 every double is a whole number, so
    // the digits are hi's integer plus the rounded remainder lo.
    int e = static_cast<int>(std::floor(std::log10(w.hi)));
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Wide s = times_power_of_ten(w, 18 - e);
        if (s.hi >= 1e19) {
            ++e;  // log10 a little low at a power of ten
            continue;
        }
        if (s.hi < 1e18) {
            --e;
            continue;
        }
        const auto whole = static_cast<uint64_t>(s.hi);
        const double rest = std::round(s.lo);
        d.digits = rest >= 0.0 ? whole + static_cast<uint64_t>(rest) : whole - static_cast<uint64_t>(-rest);
        d.exponent = e - 18;
        return d;
    }
    return decimal_of_double(d.negative ? -w.hi : w.hi);
}

// Degrees Rankine to Kelvin, as the screens convert.
constexpr double five_ninths = 0.5555555555555556;
constexpr double feet_per_metre = 3.280839895;

CsvConversion with_factor(CsvConversion::Form form, double factor) {
    CsvConversion c;
    c.form = form;
    c.factor = factor;
    c.factor_decimal = decimal_of_double(factor);
    return c;
}

CsvConversion by_factor(double factor) {
    return factor == 1.0 ? CsvConversion{} : with_factor(CsvConversion::Form::factor, factor);
}

CsvConversion gauge(double factor) { return with_factor(CsvConversion::Form::gauge, factor); }

CsvConversion temperature(int scale) {
    CsvConversion c;
    c.form = CsvConversion::Form::temperature;
    c.scale = scale;
    return c;
}

std::optional<CsvConversion> pressure_conversion(std::optional<PressureLabelUnit> unit) {
    if (!unit) return std::nullopt;
    return unit->gauge ? gauge(unit->factor) : by_factor(unit->factor);
}

}  // namespace

double CsvConversion::to_file(double x, double atm) const {
    switch (form) {
    case Form::identity: return x;
    case Form::factor: return x * factor;
    case Form::gauge: return (x - atm) * factor;
    case Form::temperature:
        switch (scale) {
        case 1: return x * five_ninths - 273.15;
        case 2: return x;
        case 3: return x * five_ninths;
        default: return x - 459.67;
        }
    case Form::gravity_si: return x / feet_per_metre;
    }
    return x;
}

DecimalText CsvConversion::to_decimal(double x, double atm) const {
    const Wide v = of_double(x);
    const Wide eighteen_tenths = of_decimal({false, 18, -1});
    Wide shown = v;
    switch (form) {
    case Form::identity: break;
    case Form::factor: shown = mul(v, of_decimal(factor_decimal)); break;
    case Form::gauge: shown = mul(add(v, neg(of_double(atm))), of_decimal(factor_decimal)); break;
    case Form::temperature:
        switch (scale) {
        // deg C: (R - 491.67) / 1.8; deg K: R / 1.8; deg F: R - 459.67.
        case 1: shown = div(add(v, neg(of_decimal({false, 49167, -2}))), eighteen_tenths); break;
        case 2: break;
        case 3: shown = div(v, eighteen_tenths); break;
        default: shown = add(v, neg(of_decimal({false, 45967, -2}))); break;
        }
        break;
    case Form::gravity_si: shown = div(v, of_decimal({false, 3280839895ULL, -9})); break;
    }
    return nineteen_digits(shown);
}

std::optional<DecimalText> parse_decimal(std::string_view s) {
    DecimalText d;
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') {
        d.negative = true;
        ++i;
    }
    bool any_digit = false;
    int kept = 0;         // significant digits kept
    int dropped = 0;      // integer digits past the 19 kept
    int fraction = 0;     // fraction digits kept
    auto digit = [&](char c, bool after_point) {
        any_digit = true;
        if (d.digits == 0 && c == '0') {
            if (after_point) ++fraction;  // a leading zero of the fraction still scales
            return;
        }
        if (kept < 19) {
            d.digits = d.digits * 10 + static_cast<uint64_t>(c - '0');
            ++kept;
            if (after_point) ++fraction;
        } else if (!after_point) {
            ++dropped;
        }
    };
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) digit(s[i], false);
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) digit(s[i], true);
    }
    if (!any_digit) return std::nullopt;
    int exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool minus = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) minus = s[i++] == '-';
        const std::size_t start = i;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
            if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
        if (i == start) return std::nullopt;
        if (minus) exponent = -exponent;
    }
    if (i != s.size()) return std::nullopt;
    d.exponent = exponent + dropped - fraction;
    return d;
}

double CsvConversion::from_decimal(const DecimalText& text, double atm) const {
    const Wide v = of_decimal(text);
    Wide x;
    switch (form) {
    case Form::identity: x = v; break;
    case Form::factor: x = div(v, of_decimal(factor_decimal)); break;
    case Form::gauge: x = add(div(v, of_decimal(factor_decimal)), of_double(atm)); break;
    case Form::temperature:
        switch (scale) {
        // deg C: 1.8 x C + 32 + 459.67; deg K: 1.8 x K; deg F: F + 459.67.
        case 1: x = add(mul(v, of_decimal({false, 18, -1})), of_decimal({false, 49167, -2})); break;
        case 2: x = v; break;
        case 3: x = mul(v, of_decimal({false, 18, -1})); break;
        default: x = add(v, of_decimal({false, 45967, -2})); break;
        }
        break;
    case Form::gravity_si: x = mul(v, of_decimal({false, 3280839895ULL, -9})); break;
    }
    return x.hi + x.lo;
}

std::optional<CsvConversion> fluid_pressure_unit(std::string_view label) {
    return pressure_conversion(fluid_pressure_label_unit(label));
}

std::optional<CsvConversion> absolute_pressure_unit(std::string_view label) {
    return pressure_conversion(absolute_pressure_label_unit(label));
}

std::optional<CsvConversion> temperature_unit(std::string_view label) {
    const std::optional<int> scale = temperature_label_scale(label);
    if (!scale) return std::nullopt;
    return temperature(*scale);
}

std::optional<CsvConversion> quantity_unit(int q, std::string_view label) {
    if (q < 0 || q >= unit_quantities) return std::nullopt;
    for (const int sys : unit_systems_in_lookup_order())
        if (label == text_of(settings.unit_label[q][sys])) return by_factor(settings.unit_factor[q][sys]);
    return std::nullopt;
}

std::optional<CsvConversion> gravity_unit(std::string_view label) {
    if (label == "ft/s2") return CsvConversion{};
    if (label == "m/s2") {
        CsvConversion c;
        c.form = CsvConversion::Form::gravity_si;
        return c;
    }
    return std::nullopt;
}

std::optional<CsvConversion> no_unit(std::string_view label) {
    if (label.empty()) return CsvConversion{};
    return std::nullopt;
}
