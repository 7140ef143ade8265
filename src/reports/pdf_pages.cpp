#include "reports/pdf_pages.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "config/options_file.h"
#include "config/settings.h"
#include "reports/box_stems.h"
#include "reports/form_geometry.h"

namespace {

constexpr double points_per_inch = 72.0;
constexpr double letter_width = 8.5 * points_per_inch, letter_height = 11.0 * points_per_inch;
constexpr double a4_width = 210.0 / 25.4 * points_per_inch, a4_height = 297.0 / 25.4 * points_per_inch;
// The strip at the paper's edges the printer does not print on; the form's
// indent is counted from it (the 0.25 in the form geometry takes off).
constexpr double unprinted_edge = 0.25 * points_per_inch;
constexpr double lines_per_inch = 6.0;
// Room at the foot of the page for the footer line.
constexpr double footer_room = 0.45 * points_per_inch;
// The printable pitch range; a damaged settings file gets the default.
constexpr double pitch_min = 1.0, pitch_default = 10.0;

unsigned char form(FormChar which) { return static_cast<unsigned char>(form_char(which)); }

// True when c, a form character of the settings or a label's bar, has the
// stem: its line goes on down into the next row, or up into the row above.
bool has_stem(unsigned char c, Stem stem) {
    if (c == label_vertical) return true;  // both ways
    for (std::size_t f = 0; f < form_char_stems.size(); ++f)
        if ((form_char_stems[f] & stem) != 0 && form(static_cast<FormChar>(f)) == c) return true;
    return false;
}

unsigned char first_of(const std::string& line) { return line.empty() ? 0 : static_cast<unsigned char>(line[0]); }
// A line that closes its box (a bottom rule) or opens one (a top rule, or a
// rule or heading that starts a section).
bool closes(const std::string& line) { return first_of(line) == form(form_bottom_left); }
bool opens(const std::string& line) {
    return first_of(line) == form(form_top_left) || first_of(line) == form(form_middle_left);
}

// A rule as wide as the form, with a tee wherever `line` has a line going
// into it.
std::string rule_against(const std::string& line, FormChar left, FormChar tee, FormChar right, Stem joins) {
    const std::size_t width = static_cast<std::size_t>(form_geometry().width) + 3;
    std::string rule(width, static_cast<char>(form(form_horizontal)));
    for (std::size_t j = 1; j + 1 < width && j < line.size(); ++j)
        if (has_stem(static_cast<unsigned char>(line[j]), joins)) rule[j] = static_cast<char>(form(tee));
    rule.front() = static_cast<char>(form(left));
    rule.back() = static_cast<char>(form(right));
    return rule;
}
std::string closing_rule(const std::string& above) {
    return rule_against(above, form_bottom_left, form_bottom_middle, form_bottom_right, stem_down);
}
std::string opening_rule(const std::string& below) {
    return rule_against(below, form_top_left, form_top_middle, form_top_right, stem_up);
}
// A section's rule or heading as the top of a box: its tees pointing down
// only.
std::string reopened(std::string rule) {
    for (char& c : rule) {
        const auto u = static_cast<unsigned char>(c);
        if (u == form(form_middle_left)) c = static_cast<char>(form(form_top_left));
        else if (u == form(form_middle_right)) c = static_cast<char>(form(form_top_right));
        else if (u == form(form_middle)) c = static_cast<char>(form(form_top_middle));
        else if (u == form(form_bottom_middle)) c = static_cast<char>(form(form_horizontal));
    }
    return rule;
}

}  // namespace

PaperSize pdf_paper_size() {
    std::string v = option_value(paper_option, "letter");
    std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return v == "a4" ? PaperSize::a4 : PaperSize::letter;
}

PageLayout page_layout(PaperSize paper) {
    PageLayout p{};
    p.width = paper == PaperSize::a4 ? a4_width : letter_width;
    p.height = paper == PaperSize::a4 ? a4_height : letter_height;
    const double cpi = settings.chars_per_inch >= pitch_min ? settings.chars_per_inch : pitch_default;
    p.cell = points_per_inch / cpi;
    p.left = unprinted_edge + form_geometry().indent * p.cell;
    p.pitch = points_per_inch / lines_per_inch;
    p.top = unprinted_edge;
    p.rows = static_cast<int>(std::floor((p.height - footer_room - p.top) / p.pitch));
    p.footer_baseline = p.height - unprinted_edge;
    return p;
}

std::vector<SheetPage> paginate_sheet(const SheetLines& sheet, int rows) {
    const std::vector<std::string>& lines = sheet.lines;
    const std::size_t n = lines.size();
    std::vector<std::string> header(lines.begin(),
                                    lines.begin() + static_cast<std::ptrdiff_t>(std::min(sheet.header_count, n)));
    if (!header.empty() && !closes(header.back())) header.push_back(closing_rule(header.back()));
    if (static_cast<int>(header.size()) + 4 > rows) header.clear();
    const auto page_rows = static_cast<std::size_t>(std::max(rows, 5));

    std::vector<SheetPage> pages(1);
    std::size_t i = 0;
    while (i < n) {
        SheetPage& page = pages.back();
        const std::size_t room = page_rows - page.lines.size();
        if (n - i <= room) {
            page.lines.insert(page.lines.end(), lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end());
            break;
        }
        // One row is kept for the rule that closes the box at the cut.
        std::size_t take = room - 1;
        if (closes(lines[i + take]))
            ++take;  // the box's own closing rule fits in that row
        else
            while (take > 1 && opens(lines[i + take - 1])) --take;  // a heading goes with its lines
        page.lines.insert(page.lines.end(), lines.begin() + static_cast<std::ptrdiff_t>(i),
                          lines.begin() + static_cast<std::ptrdiff_t>(i + take));
        i += take;
        if (!closes(page.lines.back())) page.lines.push_back(closing_rule(page.lines.back()));

        SheetPage next;
        next.lines = header;
        if (first_of(lines[i]) == form(form_middle_left))
            next.lines.push_back(reopened(lines[i++]));
        else if (first_of(lines[i]) != form(form_top_left))
            next.lines.push_back(opening_rule(lines[i]));
        pages.push_back(std::move(next));
    }

    if (sheet.curve) {
        const int used = static_cast<int>(pages.back().lines.size());
        if (rows - used - 1 >= chart_rows_min) {
            pages.back().chart_row = used + 1;
        } else {
            SheetPage chart;
            chart.lines = header;
            chart.chart_row = header.empty() ? 0 : static_cast<int>(header.size()) + 1;
            pages.push_back(std::move(chart));
        }
    }
    return pages;
}
