// "Enter datasheet data": a paged full-screen form over the free texts of the
// data sheet (block B of the record) and its maximum pressure and
// temperature.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

// One field of the form.  A text field is the slot at `offset` in
// CalcRecord of `size` bytes (its terminator included); a number field
// (size 0) is the maximum pressure or temperature.
enum class DatasheetValue : int8_t { text, max_pressure, max_temperature };
struct DatasheetField {
    int page;                // 0-based
    std::string_view label;  // as the data sheet names the line
    DatasheetValue kind;
    std::size_t offset;      // text fields: offsetof(CalcRecord, slot)
    std::size_t size;        // text fields: sizeof the slot
};

// The pages' titles and every field, in the order of the form.
std::span<const std::string_view> datasheet_form_pages();
std::span<const DatasheetField> datasheet_form_fields();

// Runs the form on calc_record until Esc.  PgDn/PgUp change the page,
// Enter/Down/Tab and Up/Shift-Tab move between fields, F1 shows the keys.
// Returns true when a text or value was changed; the caller marks the
// record changed and redraws.  The screen is given back as it was.
bool enter_datasheet_data();
