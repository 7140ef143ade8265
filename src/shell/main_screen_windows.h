// The pieces of the main-screen redraw shared by its windows (internal to
// the shell).
#pragma once

#include <string>
#include <string_view>

#include "record/calculation_record.h"

// Fluid Data window (rows 5 to 14, columns 3 to 27).
void draw_fluid_data_window();
// Calculated Results window (rows 5 to 24, columns 56 to 79).
void draw_calculated_results_window();

// The flow labels of a flow category 0..5: maximum ("Qm"), normal ("Qn")
// and single ("Q").
struct FlowLabels {
    std::string_view max;
    std::string_view norm;
    std::string_view single;
};
// The labels of the current flow equation's category, or nullptr for an
// equation outside 0..11 (which draws no flow line).
const FlowLabels* flow_labels();
// The flow quantity (0..5) of the current flow equation; only meaningful
// when flow_labels() is not nullptr.
int flow_quantity();


// A text in a field of `width` cells, left-justified and cut at the width,
// so a text that lacks its terminator never runs past its field.
void print_field(int row, int col, int attr, int width, std::string_view text);

// A labelled value line: a label and a unit label, then the value in the
// display unit at its own column.
enum class LineLabel { fixed, flow_max, flow_norm, flow_single };
inline constexpr int flow_unit = -1;  // unit_q: the flow unit of the equation
struct ValueLine {
    LineLabel label_kind;
    std::string_view label;  // the text of a fixed label
    int unit_q;              // quantity of the value and its unit, or flow_unit
    int unit_width;
    double CalcRecord::*field;
    const char* format;
    int value_col;
};
// Draws a line whose label stands at `col` in `label_width` cells; the value
// goes in value_attr, through print_fitted.  A flow line of an equation
// outside 0..11 draws nothing.
void draw_value_line(int row, int col, int label_width, const ValueLine& line, int value_attr);
