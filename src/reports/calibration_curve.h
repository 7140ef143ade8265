// The calibration curve of a meter: flow against differential pressure from
// 0 to 100 % of the maximum differential by the square-root law of the
// calibration sheet, with the 4-20 mA scales of a linear and of a
// square-root extracting transmitter, gridlines every 10 %, the axes in the
// tag's units and the normal operating point.  Drawn on the calibration
// sheet's PDF page and, alone, as an SVG picture.
#pragma once

#include <cairo.h>

#include <optional>
#include <string>

struct PdfLibrary;

// The curve's values as shown on the sheet (current unit system); texts in
// UTF-8.
struct CalibrationCurve {
    std::string tag;
    double dp_max = 0.0, flow_max = 0.0;   // the 100 % point
    double dp_norm = 0.0, flow_norm = 0.0; // the normal operating point
    std::string dp_label, flow_label;
    char flow_symbol = 'Q';
};

// The curve of the current record; none for a critical-drop calculation
// (the flow does not follow the differential) or a range that is not
// positive.
std::optional<CalibrationCurve> calibration_curve_of_record();

// The area the chart takes, in points from the top left of the page.
struct ChartBox {
    double x, y, width, height;
};
// Draws the chart into the box with the sheet font.
void draw_calibration_curve(const PdfLibrary& lib, cairo_t* cr, const ChartBox& box, const CalibrationCurve& curve);

// Size of the SVG picture, in points.
inline constexpr double curve_svg_width = 504.0;   // 7 in
inline constexpr double curve_svg_height = 324.0;  // 4.5 in

// The chart alone as an SVG document.  0, or ENOMEM when cairo could not
// make it.  Call only when pdf_support() is ready.
int render_calibration_svg(const CalibrationCurve& curve, std::string& svg);

// The colours of the square-root curve (its key in the legend too), the plot
// frame and the normal operating point; a test finds the curve and the frame
// in the SVG by them.
inline constexpr double curve_rgb[3] = {0.0, 0.25, 0.6};
inline constexpr double frame_rgb[3] = {0.0, 0.0, 0.0};
inline constexpr double normal_rgb[3] = {0.75, 0.1, 0.1};
