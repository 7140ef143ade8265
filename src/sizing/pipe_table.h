// Wrought steel pipe: inside diameters by nominal size and wall schedule.
#pragma once

#include <optional>
#include <string_view>

inline constexpr int pipe_sizes = 24;
inline constexpr int pipe_schedules = 13;

// Column of a schedule text compared exactly ("10" ... "XXS"), or -1.
int pipe_schedule_column(std::string_view schedule);
// Row whose open interval holds the nominal size, or -1.
int pipe_size_row(double nominal);
// The table's inside diameter (in.) for a nominal size and schedule column;
// nothing when the pair is not standard.
std::optional<double> pipe_table_id(double nominal, int column);

// The table's inside diameter for a nominal size and a schedule text; an
// unknown schedule text becomes "STD" first.  Nothing when the pair is not
// standard.
std::optional<double> standard_pipe_id(double nominal, char (&schedule)[8]);
