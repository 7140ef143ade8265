/*
 * Paints the unchanging part of the main screen: box, dividing lines, titles and labels, but no
 * record values. The texts and lines come from constant tables that draw_main_frame walks, reading
 * colours from settings on each call. Later writes cover earlier cells, so lines precede junctions
 * and shading precedes the title.
 */
#include "shell/main_screen.h"

#include <string>

#include "config/settings.h"
#include "config/units.h"
#include "screen/screen.h"
#include "platform/program_title.h"

namespace {

constexpr int light_shade = 0xB0;
constexpr int right_tee = 0xB4;
constexpr int cross = 0xC5;

struct Place {
    int row;
    int col;
    const char* text;
};

// Labels at fixed places, drawn in attr_screen.
constexpr Place labels[] = {
    {3, 3, "TAG"},           {3, 22, "SERV"},          {3, 56, "LINE"},
    {5, 3, "State"},         {6, 3, "Fluid"},          {20, 3, "Manometer"},
    {21, 3, "Drain/Vent"},   {22, 3, "Wat Vap Corr"},  {23, 3, "Sat Liq Corr"},
    {24, 3, "Quality Corr"}, {5, 30, "Meter Type"},    {6, 30, "Meter Style:"},
    {8, 30, "Tap Style:"},   {10, 30, "Meter Mat'l"},  {12, 30, "Schedule"},
    {14, 30, "Pipe Mat'l"},  {15, 30, "Calc:"},        {17, 30, "Standard:"},
    {20, 30, "Tap Location"}, {21, 30, "Pb"},          {22, 30, "Tb"},
    {23, 30, "dP ref @"},    {24, 30, "Patm"},
};

// Window titles, drawn in the reverse of attr_screen.
constexpr Place window_titles[] = {
    {4, 9, " Fluid Data "},        {15, 9, " Sizing Data "},     {19, 11, " Factors "},
    {4, 33, " Meter/Pipe Data "},  {19, 33, " Base Conditions "}, {4, 57, " Calculated Results "},
};

// As a horizontal line, {15, 1, 28} lies on row 15 from column 1 to 28.
struct Line {
    int at;     // row of a horizontal line, column of a vertical one
    int from;
    int to;
};

constexpr Line horizontal_lines[] = {
    {4, 1, 80}, {4, 1, 28}, {15, 1, 28}, {19, 1, 28}, {4, 28, 54}, {19, 28, 54},
};
// Columns 28 and 54 divide the area below row 4 into three panels; column 20 only divides the tag
// line.
constexpr Line vertical_lines[] = {
    {20, 2, 4}, {54, 2, 4}, {28, 4, 25}, {54, 2, 25},
};

}  // namespace

void draw_main_frame() {
    const int attr = settings.attr_screen;
    const int title_attr = reverse_attr(attr);

    draw_box(1, 2, 1, 25, 80, attr, false);
    for (const Line& l : horizontal_lines) draw_hline(1, l.from, l.to, l.at, attr);
    for (const Line& l : vertical_lines) draw_vline(1, l.from, l.to, l.at, attr);
    // Junction characters replace line cells, so they must follow both line loops.
    put_cell(right_tee, 15, 28, attr);
    put_cell(right_tee, 19, 28, attr);
    put_cell(cross, 19, 28, attr);
    put_cell(cross, 4, 54, attr);
    put_cell(right_tee, 19, 54, attr);

    // The shading goes first; filling row 2 after the title would erase it.
    fill_cells(2, 1, 80, light_shade, attr);
    window_title(6, 2, 1, 80, program_title, title_attr);

    for (const Place& p : labels) print_at(p.row, p.col, attr, "%s", p.text);
    for (const Place& p : window_titles) print_at(p.row, p.col, title_attr, "%s", p.text);
    // These two labels carry a unit, so they cannot sit in the constant table. The unit lands in
    // column 50, where meter_pipe_window rewrites it.
    const std::string unit = unit_label(q_pipe);
    print_at(11, 30, attr, "Nom Pipe Dia        %-3s", unit.c_str());
    print_at(13, 30, attr, "Pipe I.D.           %-3s", unit.c_str());

    fill_cells(25, 1, 80, light_shade, attr);
}
