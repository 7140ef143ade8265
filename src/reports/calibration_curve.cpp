#include "reports/calibration_curve.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>

#include "platform/text_encoding.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "reports/calibration_sheet.h"
#include "reports/pdf_library.h"
#include "reports/sheet_values.h"

namespace {

constexpr int grid_steps = 10;       // gridlines every 10 %
constexpr int curve_segments = 200;  // the polyline of the square-root law

// Room around the plot for the scales and their titles, in points.
constexpr double margin_left = 62.0, margin_right = 54.0, margin_top = 24.0, margin_bottom = 50.0;
constexpr double label_size = 7.0, title_size = 8.5;
constexpr double grid_grey = 0.82, scale_grey = 0.25;

enum class Align { left, centre, right };

void set_size(const PdfLibrary& lib, cairo_t* cr, double size) {
    lib.cairo_set_font_face(cr, lib.font);
    lib.cairo_set_font_size(cr, size);
}

void text_at(const PdfLibrary& lib, cairo_t* cr, double x, double y, Align align, const std::string& text) {
    cairo_text_extents_t e{};
    lib.cairo_text_extents(cr, text.c_str(), &e);
    const double dx = align == Align::left ? 0.0 : align == Align::centre ? -e.x_advance / 2 : -e.x_advance;
    lib.cairo_move_to(cr, x + dx, y);
    lib.cairo_show_text(cr, text.c_str());
}

// A text turned a quarter left (reading upwards), centred on (x, y).
void upward_text(const PdfLibrary& lib, cairo_t* cr, double x, double y, const std::string& text) {
    lib.cairo_save(cr);
    lib.cairo_translate(cr, x, y);
    lib.cairo_rotate(cr, -M_PI / 2);
    text_at(lib, cr, 0.0, 0.0, Align::centre, text);
    lib.cairo_restore(cr);
}

// Decimals for the scale values of a range: about four significant digits.
int decimals_for(double full_scale) {
    if (!(full_scale > 0.0)) return 0;
    return std::clamp(3 - static_cast<int>(std::floor(std::log10(full_scale))), 0, 4);
}

std::string number(double v, int decimals) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

struct Plot {
    double left, top, right, bottom;
    double x(double fraction) const { return left + fraction * (right - left); }
    double y(double fraction) const { return bottom - fraction * (bottom - top); }
};

void grid(const PdfLibrary& lib, cairo_t* cr, const Plot& p) {
    lib.cairo_set_source_rgb(cr, grid_grey, grid_grey, grid_grey);
    lib.cairo_set_line_width(cr, 0.4);
    for (int i = 1; i < grid_steps; ++i) {
        const double f = static_cast<double>(i) / grid_steps;
        lib.cairo_move_to(cr, p.x(f), p.top);
        lib.cairo_line_to(cr, p.x(f), p.bottom);
        lib.cairo_move_to(cr, p.left, p.y(f));
        lib.cairo_line_to(cr, p.right, p.y(f));
    }
    lib.cairo_stroke(cr);
    lib.cairo_set_source_rgb(cr, frame_rgb[0], frame_rgb[1], frame_rgb[2]);
    lib.cairo_set_line_width(cr, 0.8);
    lib.cairo_rectangle(cr, p.left, p.top, p.right - p.left, p.bottom - p.top);
    lib.cairo_stroke(cr);
}

// The scales: differential and linear output below, flow on the left,
// square-root output on the right; every 10 %.
void scales(const PdfLibrary& lib, cairo_t* cr, const Plot& p, const CalibrationCurve& c) {
    lib.cairo_set_source_rgb(cr, scale_grey, scale_grey, scale_grey);
    set_size(lib, cr, label_size);
    const int dp_decimals = decimals_for(c.dp_max), flow_decimals = decimals_for(c.flow_max);
    for (int i = 0; i <= grid_steps; ++i) {
        const double f = static_cast<double>(i) / grid_steps;
        // The outputs by the calibration table's law: of a linear transmitter
        // at f of dPm, of a square-root one at f of Qm (f squared of dPm).
        const double linear_ma = calibration_point(100.0 * f, c.dp_max, c.flow_max).linear_ma;
        const double sqrt_ma = calibration_point(100.0 * f * f, c.dp_max, c.flow_max).sqrt_ma;
        text_at(lib, cr, p.x(f), p.bottom + 9.5, Align::centre, number(f * c.dp_max, dp_decimals));
        text_at(lib, cr, p.x(f), p.bottom + 19.0, Align::centre, number(linear_ma, 1));
        text_at(lib, cr, p.left - 3.5, p.y(f) + 2.5, Align::right, number(f * c.flow_max, flow_decimals));
        text_at(lib, cr, p.right + 3.5, p.y(f) + 2.5, Align::left, number(sqrt_ma, 1));
    }
    // The units of the two rows, clear of the first values centred under the
    // plot's left edge.
    cairo_text_extents_t first{};
    lib.cairo_text_extents(cr, number(0.0, dp_decimals).c_str(), &first);
    const double units_x = p.left - std::max(first.x_advance, 12.0) / 2 - 4.0;
    text_at(lib, cr, units_x, p.bottom + 9.5, Align::right, c.dp_label);
    text_at(lib, cr, units_x, p.bottom + 19.0, Align::right, "mA");
    lib.cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
    set_size(lib, cr, title_size);
    text_at(lib, cr, (p.left + p.right) / 2, p.bottom + 31.0, Align::centre,
            "Differential, " + c.dp_label + "  (below: linear transmitter output, mA)");
    upward_text(lib, cr, p.left - margin_left + 9.0, (p.top + p.bottom) / 2, std::string("Flow, ") + c.flow_label);
    upward_text(lib, cr, p.right + margin_right - 9.0, (p.top + p.bottom) / 2, "Square-root transmitter output, mA");
}

// Flow = Qm sqrt(dP / dPm): drawn in steps of the flow, so that the steep
// start near zero differential is as smooth as the rest.
void curve(const PdfLibrary& lib, cairo_t* cr, const Plot& p) {
    lib.cairo_set_source_rgb(cr, curve_rgb[0], curve_rgb[1], curve_rgb[2]);
    lib.cairo_set_line_width(cr, 1.3);
    for (int i = 0; i <= curve_segments; ++i) {
        const double flow = static_cast<double>(i) / curve_segments;
        const double dp = flow * flow;
        if (i == 0)
            lib.cairo_move_to(cr, p.x(dp), p.y(flow));
        else
            lib.cairo_line_to(cr, p.x(dp), p.y(flow));
    }
    lib.cairo_stroke(cr);
}

void dot(const PdfLibrary& lib, cairo_t* cr, double x, double y) {
    lib.cairo_new_path(cr);
    lib.cairo_arc(cr, x, y, 2.8, 0.0, 2 * M_PI);
    lib.cairo_fill(cr);
}

// The normal operating point as fractions of the maximum differential and
// flow; none outside the range, where it is neither drawn nor keyed.
struct Fractions {
    double dp, flow;
};
std::optional<Fractions> normal_fractions(const CalibrationCurve& c) {
    const Fractions f{c.dp_norm / c.dp_max, c.flow_norm / c.flow_max};
    if (!(f.dp >= 0.0 && f.dp <= 1.0 && f.flow >= 0.0 && f.flow <= 1.0)) return std::nullopt;
    return f;
}

// The normal operating point on the curve, with thin lines to both scales.
void normal_point(const PdfLibrary& lib, cairo_t* cr, const Plot& p, const Fractions& normal) {
    const double x = p.x(normal.dp), y = p.y(normal.flow);
    lib.cairo_set_source_rgb(cr, normal_rgb[0], normal_rgb[1], normal_rgb[2]);
    lib.cairo_set_line_width(cr, 0.5);
    lib.cairo_move_to(cr, p.left, y);
    lib.cairo_line_to(cr, x, y);
    lib.cairo_line_to(cr, x, p.bottom);
    lib.cairo_stroke(cr);
    dot(lib, cr, x, y);
}

// The key, in the plot's top left corner, which the rising curve leaves
// empty.
void legend(const PdfLibrary& lib, cairo_t* cr, const Plot& p, const CalibrationCurve& c, bool normal_shown) {
    const double x = p.left + 8.0, y = p.top + 12.0;
    set_size(lib, cr, label_size);
    lib.cairo_set_source_rgb(cr, curve_rgb[0], curve_rgb[1], curve_rgb[2]);
    lib.cairo_set_line_width(cr, 1.3);
    lib.cairo_move_to(cr, x - 4.0, y - 2.5);
    lib.cairo_line_to(cr, x + 8.0, y - 2.5);
    lib.cairo_stroke(cr);
    const std::string symbol(1, c.flow_symbol);
    lib.cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
    text_at(lib, cr, x + 14.0, y, Align::left, "square-root law, " + symbol + " = " + symbol + "m \u221A(dP / dPm)");
    if (!normal_shown) return;
    lib.cairo_set_source_rgb(cr, normal_rgb[0], normal_rgb[1], normal_rgb[2]);
    dot(lib, cr, x + 2.0, y + 8.5);
    lib.cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
    text_at(lib, cr, x + 14.0, y + 11.0, Align::left,
            "normal operating point, dPn " + number(c.dp_norm, decimals_for(c.dp_max) + 1) + " " + c.dp_label + ", " +
                symbol + "n " + number(c.flow_norm, decimals_for(c.flow_max) + 1) + " " + c.flow_label);
}

}  // namespace

std::optional<CalibrationCurve> calibration_curve_of_record() {
    const CalcRecord& r = calc_record;
    if (is_critical_calc(r.calc_type) || !(r.dp_max > 0.0) || !(r.flow_max > 0.0)) return std::nullopt;
    CalibrationCurve c;
    c.tag = cp437_to_utf8(text_of(r.tag));
    c.dp_max = shown_dp(r.dp_max);
    c.flow_max = shown_flow(r.flow_max);
    c.dp_norm = shown_dp(r.dp_norm);
    c.flow_norm = shown_flow(r.flow_norm);
    c.dp_label = cp437_to_utf8(dp_label());
    c.flow_label = cp437_to_utf8(flow_label());
    c.flow_symbol = flow_symbol();
    if (!(c.dp_max > 0.0) || !(c.flow_max > 0.0)) return std::nullopt;
    return c;
}

void draw_calibration_curve(const PdfLibrary& lib, cairo_t* cr, const ChartBox& box, const CalibrationCurve& c) {
    lib.cairo_save(cr);
    const Plot p{box.x + margin_left, box.y + margin_top, box.x + box.width - margin_right,
                 box.y + box.height - margin_bottom};
    lib.cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
    set_size(lib, cr, title_size);
    text_at(lib, cr, box.x + box.width / 2, box.y + 11.0, Align::centre,
            (c.tag.empty() ? std::string() : c.tag + " \u2014 ") + "CALIBRATION CURVE");
    grid(lib, cr, p);
    scales(lib, cr, p, c);
    curve(lib, cr, p);
    const std::optional<Fractions> normal = normal_fractions(c);
    if (normal) normal_point(lib, cr, p, *normal);
    legend(lib, cr, p, c, normal.has_value());
    lib.cairo_restore(cr);
}

int render_calibration_svg(const CalibrationCurve& c, std::string& svg) {
    if (pdf_support() != PdfSupport::ready) return EINVAL;
    const PdfLibrary& lib = pdf_library();
    svg.clear();
    cairo_surface_t* surface =
        lib.cairo_svg_surface_create_for_stream(append_to_string, &svg, curve_svg_width, curve_svg_height);
    cairo_t* cr = lib.cairo_create(surface);
    draw_calibration_curve(lib, cr, {0.0, 0.0, curve_svg_width, curve_svg_height}, c);
    lib.cairo_destroy(cr);
    lib.cairo_surface_finish(surface);
    const int err = surface_error(lib, surface);
    lib.cairo_surface_destroy(surface);
    // cairo names the drawing's group by how many surfaces the program has
    // made before it; the same curve is to give the same file every time.
    const std::string group = "<g id=\"surface";
    if (const auto at = svg.find(group); at != std::string::npos) {
        const auto end = svg.find('"', at + group.size());
        if (end != std::string::npos) svg.replace(at + group.size(), end - at - group.size(), "1");
    }
    return err;
}
