/*
 * Turns a nominal pipe size and a wall schedule text into an inside diameter from a fixed table.
 * The schedule text is matched to a column and the size to a row, and the cell where they meet is
 * the answer. A failed match travels as -1 and a blank cell as 0, and the table lookup turns both
 * into an empty result. The tables are constant; the one thing changed is the caller's schedule
 * text when it is not recognised.
 */
#include "sizing/pipe_table.h"

#include <array>

#include "record/fixed_text.h"

namespace {

// The order is that of the id columns in every PipeRow, so a schedule added or moved here needs
// the same change in each row.
constexpr std::array<std::string_view, pipe_schedules> kSchedules = {
    "10", "20", "30", "STD", "40", "60", "XS", "80", "100", "120", "140", "160", "XXS"};
// Must stay the index of "STD" in kSchedules.
constexpr int kStdColumn = 3;

struct PipeRow {
    // The intervals do not overlap, so at most one row can match. Their ends belong to no row: 1.4
    // falls between 1-1/4 and 1-1/2 and finds nothing.
    double low, high;                           // open interval of the nominal size, in.
    std::array<double, pipe_schedules> id;      // inside diameters, in.; 0 = not standard
};

// Inside diameters of wrought steel pipe (ASME B36.10M / B36.19M walls).
// Two cells that published tables disagree on are taken from the standard's
// wall thicknesses: 1-1/4 in. schedule 160 (1.660 in. OD, 0.250 in. wall)
// 1.160 in., and 10 in. schedule 30 (10.75 in. OD, 0.307 in. wall) 10.136 in.
constexpr std::array<PipeRow, pipe_sizes> kPipes = {{
    {0.4, 0.7, {0, 0, 0, 0.622, 0.622, 0, 0.546, 0.546, 0, 0, 0, 0.464, 0.252}},  // 1/2
    {0.7, 0.8, {0, 0, 0, 0.824, 0.824, 0, 0.742, 0.742, 0, 0, 0, 0.612, 0.434}},  // 3/4
    {0.95, 1.1, {0, 0, 0, 1.049, 1.049, 0, 0.957, 0.957, 0, 0, 0, 0.815, 0.599}},  // 1
    {1.15, 1.4, {0, 0, 0, 1.38, 1.38, 0, 1.278, 1.278, 0, 0, 0, 1.160, 0.896}},  // 1-1/4
    {1.4, 1.6, {0, 0, 0, 1.61, 1.61, 0, 1.5, 1.5, 0, 0, 0, 1.338, 1.1}},  // 1-1/2
    {1.9, 2.1, {0, 0, 0, 2.067, 2.067, 0, 1.939, 1.939, 0, 0, 0, 1.687, 1.503}},  // 2
    {2.3, 2.6, {0, 0, 0, 2.469, 2.469, 0, 2.323, 2.323, 0, 0, 0, 2.125, 1.771}},  // 2-1/2
    {2.9, 3.2, {0, 0, 0, 3.068, 3.068, 0, 2.9, 2.9, 0, 0, 0, 2.624, 2.3}},  // 3
    {3.3, 3.6, {0, 0, 0, 3.548, 3.548, 0, 3.364, 3.364, 0, 0, 0, 0, 2.728}},  // 3-1/2
    {3.9, 4.1, {0, 0, 0, 4.026, 4.026, 0, 3.826, 3.826, 0, 3.624, 0, 3.438, 3.152}},  // 4
    {4.9, 5.1, {0, 0, 0, 5.047, 5.047, 0, 4.813, 4.813, 0, 4.563, 0, 4.313, 4.063}},  // 5
    {5.9, 6.1, {0, 0, 0, 6.065, 6.065, 0, 5.761, 5.761, 0, 5.501, 0, 5.187, 4.897}},  // 6
    {7.8, 8.1, {0, 8.125, 8.071, 7.981, 7.981, 7.813, 7.625, 7.625, 7.437, 7.187, 7.001, 6.813, 6.875}},  // 8
    {9.8, 10.1, {0, 10.25, 10.136, 10.02, 10.02, 9.75, 9.75, 9.562, 9.312, 9.062, 8.75, 8.5, 8.75}},  // 10
    {11.8, 12.1, {0, 12.25, 12.09, 12.0, 11.938, 11.626, 11.75, 11.374, 11.062, 10.75, 10.5, 10.126, 10.75}},  // 12
    {13.7, 14.1, {13.58, 13.376, 13.25, 13.25, 13.124, 12.812, 13.0, 12.5, 12.124, 11.812, 11.5, 11.188, 0}},  // 14
    {15.7, 16.1, {15.5, 15.376, 15.25, 15.25, 15.0, 14.688, 15.0, 14.312, 13.938, 13.58, 13.124, 12.812, 0}},  // 16
    {17.7, 18.1, {17.5, 17.376, 17.124, 17.25, 16.876, 16.5, 17.0, 16.124, 15.688, 15.25, 14.876, 14.438, 0}},  // 18
    {19.6, 20.1, {19.5, 19.25, 19.0, 19.25, 18.812, 18.376, 19.0, 17.938, 17.438, 17.0, 16.5, 16.062, 0}},  // 20
    {23.6, 24.1, {23.5, 23.25, 22.876, 23.25, 22.624, 22.062, 23.0, 21.562, 20.938, 20.376, 19.876, 19.312, 0}},  // 24
    {29.5, 30.1, {29.376, 29.0, 28.75, 29.25, 0, 0, 29.0, 0, 0, 0, 0, 0, 0}},  // 30
    {35.0, 37.0, {35.376, 35.0, 34.75, 35.25, 34.5, 0, 35.0, 0, 0, 0, 0, 0, 0}},  // 36
    {41.0, 43.0, {0, 0, 0, 41.25, 0, 0, 41.0, 0, 0, 0, 0, 0, 0}},  // 42
    {47.0, 49.0, {0, 0, 0, 47.25, 0, 0, 47.0, 0, 0, 0, 0, 0, 0}},  // 48
}};

}  // namespace

int pipe_schedule_column(std::string_view schedule) {
    for (int i = 0; i < pipe_schedules; ++i)
        if (kSchedules[static_cast<std::size_t>(i)] == schedule) return i;
    return -1;
}

int pipe_size_row(double nominal) {
    for (int i = 0; i < pipe_sizes; ++i) {
        const PipeRow& r = kPipes[static_cast<std::size_t>(i)];
        if (nominal > r.low && nominal < r.high) return i;
    }
    return -1;
}

std::optional<double> pipe_table_id(double nominal, int column) {
    int row = pipe_size_row(nominal);
    // Both indexes are checked before the casts below, where a -1 would become a huge unsigned
    // index.
    if (row < 0 || column < 0 || column >= pipe_schedules) return std::nullopt;
    double id = kPipes[static_cast<std::size_t>(row)].id[static_cast<std::size_t>(column)];
    // An exact comparison is enough, since blank cells are literal zeros. For example, 2.0 with
    // column 4 reads 2.067, while column 0 is blank and gives nothing.
    if (id == 0.0) return std::nullopt;
    return id;
}

std::optional<double> standard_pipe_id(double nominal, char (&schedule)[8]) {
    int column = pipe_schedule_column(text_of(schedule));
    if (column < 0) {
        // The caller's buffer is rewritten, and stays "STD" even if the size then matches no row.
        // Only an unknown text falls back: "SCH40" at 2.0 gives 2.067, but "10" at 2.0 is a known
        // schedule with a blank cell and gives nothing.
        set_text(schedule, "STD");
        column = kStdColumn;
    }
    return pipe_table_id(nominal, column);
}
