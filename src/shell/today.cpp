/*
 * Writes a calendar date into the shared calculation record, as numbers and as text; the
 * system-clock variant only converts its values and passes them on.
 */
#include "shell/today.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <string_view>

#include "record/calculation_record.h"
#include "record/fixed_text.h"

namespace {

constexpr std::array<std::string_view, 12> month_abbreviations = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec",
};

}  // namespace

void set_record_date(int day, int month, int year) {
    CalcRecord& r = calc_record;
    r.today.day = static_cast<uint8_t>(day);
    r.today.month = static_cast<uint8_t>(month);
    r.today.year = static_cast<uint16_t>(year);
    const std::string_view name =
        month >= 1 && month <= 12 ? month_abbreviations[static_cast<std::size_t>(month - 1)] : "";
    char text[32];
    // The precision bounds the read, as a string_view need not end in a null; width 3 keeps the
    // day's column when the name is empty.
    std::snprintf(text, sizeof text, "%3.*s %2d, %4d", static_cast<int>(name.size()), name.data(), day, year);
    set_text(r.date_text, text);
    set_text(r.calc_date, text_of(r.date_text));
}

void set_record_date_today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0 and tm_year from 1900, so 11 and 126 become 12 and 2026.
    set_record_date(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}
