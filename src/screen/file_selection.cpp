/*
 * Lets the user pick one of a directory's matching files on a full screen. select_file reads the
 * listing, saves the screen, draws the frame and first page, then loops: select_row moves the
 * highlight and returns a row or a key code, and page_or_switch turns a key code into a new page
 * or window. ListState holds the page position during one run, while list_row_memory carries the
 * highlighted row from one select_row call to the next. The remaining helpers format names, sizes,
 * dates and free space for the fixed columns.
 */
#include "screen/file_selection.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <ctime>
#include <vector>

#include "platform/files.h"
#include "platform/platform.h"
#include "platform/text_encoding.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

int16_t list_row_memory = 0;

namespace {

constexpr int frame_blank = 0;
constexpr int frame_block = 5;
constexpr int plain = 0x07;
constexpr int label = 0x70;
constexpr int shade = 0xB0;

constexpr int window_rows = 15;
constexpr int page_entries = 2 * window_rows;
constexpr int first_row = 4;
constexpr int left_col = 3, right_col = 43;
// select_row colours one cell more than the width it is given, so 35 covers the 36 characters of a
// line: 12 + 1 + 7 + 1 + 8 + 2 + 5.
constexpr int line_width = 35;

constexpr int name_columns = 12;
constexpr uint64_t figure_max = 9'999'999;  // what seven columns hold

constexpr std::string_view heading = " FILE         BYTES   DATE      TIME  ";
constexpr std::string_view help_lines[] = {
    " PageDown -> NEXT PAGE    PageUp   -> PREV PAGE      Enter -> SELECT ",
    " CsrLeft  -> LEFT WINDOW  CsrRight -> RIGHT WINDOW   Esc   -> QUIT   ",
    " CsrDown  -> NEXT FILE    CsrUp    -> PREVIOUS FILE                  ",
};

int upper(int key) { return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key; }

// A name as the screen shows it: CP437, at most 12 columns.
std::string shown_name(const std::string& name) {
    // Converting first makes one byte one column, so the length test counts what the screen shows.
    std::string shown = utf8_to_cp437(name, '?');
    if (shown.size() > name_columns) {
        shown.resize(name_columns - 1);
        shown.push_back('~');
    }
    return shown;
}

// The size in its seven columns: bytes, else thousands ("K") or millions ("M").
std::string shown_size(uint64_t size) {
    char text[32];
    // The K limit is a tenth of figure_max because the letter takes a column: 10,000,000 gives
    // 10000K, 999,999,999 gives 999999K and 1,000,000,000 gives 1000M.
    if (size <= figure_max)
        std::snprintf(text, sizeof text, "%" PRIu64, size);
    else if (size / 1000 <= figure_max / 10)
        std::snprintf(text, sizeof text, "%" PRIu64 "K", size / 1000);
    else
        std::snprintf(text, sizeof text, "%" PRIu64 "M", size / 1'000'000);
    return text;
}

struct ListState {
    // Refers to the caller's vector, which must outlive this state.
    const std::vector<DirectoryEntry>& entries;
    int first = 0;       // index of the first entry of the page
    int left_page = 1;
    bool right_current = false;

    int count() const { return static_cast<int>(entries.size()); }
    int in_window(bool right) const {
        // With 31 entries and first at 30, the left window holds 1 and the right works out at -14,
        // which the clamp turns into 0.
        return std::clamp(count() - first - (right ? window_rows : 0), 0, window_rows);
    }
};

void draw_page(const ListState& s, int alert) {
    // Without clearing, a short page would leave lines of the previous one; the heading row is
    // wiped too, so the headings are put back afterwards.
    clear_area(3, 2, 18, 39, plain);
    clear_area(3, 42, 18, 79, plain);
    put_text(heading, 3, 2, alert);
    put_text(heading, 3, 42, alert);
    print_at(2, 22, label, "%2d", s.left_page);
    print_at(2, 62, label, "%2d", s.left_page + 1);
    for (int i = 0; i < page_entries && s.first + i < s.count(); ++i) {
        // Entries 0 to 14 of the page run down the left window and 15 to 29 down the right, entry
        // 15 starting again at row 4.
        const int col = i < window_rows ? left_col : right_col;
        put_text(file_list_line(s.entries[static_cast<std::size_t>(s.first + i)]), first_row + i % window_rows,
                 col, plain);
    }
}

void draw_frame(const std::string& search_path, int count, uint64_t free_bytes, const FileListColours& c) {
    const char pattern[] = {static_cast<char>(shade), '\0'};
    // The background goes down first because everything after it draws over it.
    bkg_screen(pattern, c.background, 1);
    draw_box(frame_block, 2, 1, 19, 80, plain, false);
    draw_vline(frame_block, 2, 19, 40, plain);
    draw_vline(frame_block, 2, 19, 41, plain);
    fill_cells(1, 1, screen_cols, ' ', c.dialogue);
    put_text("Path =", 1, 2, c.dialogue);
    put_text(utf8_to_cp437(search_path, '?'), 1, 9, c.dialogue);
    put_text("LIST", 2, 17, label);
    put_text("LIST", 2, 57, label);
    print_at(19, 8, label, "%3d FILE(S)", count);
    put_text(free_space_text(free_bytes), 19, 51, label);
    for (int i = 0; i < 3; ++i) print_centered(20 + i, c.alert, "%s", help_lines[i].data());
}

// The keys that page and switch windows; false (after the beep) when the
// key cannot act.
bool page_or_switch(ListState& s, int key) {
    switch (key) {
    case key_pgup:
        if (s.first == 0) return false;
        s.first -= page_entries;
        s.left_page -= 2;
        return true;
    case key_pgdn:
        // Refuses to open an empty page: 30 entries stop here, while 31 give a second page with
        // one line.
        if (s.first + page_entries >= s.count()) return false;
        s.first += page_entries;
        s.left_page += 2;
        return true;
    case key_left:
        if (!s.right_current) return false;
        s.right_current = false;
        return true;
    case key_right:
        if (s.right_current || s.first + window_rows >= s.count()) return false;
        s.right_current = true;
        return true;
    default:
        return true;  // any other key: the choice starts again
    }
}

}  // namespace

int select_row(int top, int col, int width, int n) {
    // The remembered offset is not compared with n, so the highlight may start below the last
    // filled row and the caller has to check the row it gets back.
    int row = top + list_row_memory;
    for (;;) {
        // Swapping the same run twice restores it, so the highlight shows only during the wait for
        // a key and is gone before the row changes.
        swap_run_colors(row, col, width);
        const int key = upper(get_key());
        swap_run_colors(row, col, width);
        if (key == key_enter) {
            list_row_memory = 0;
            return row - top + 1;
        }
        if (key == key_esc) {
            list_row_memory = 0;
            return key_esc;
        }
        if (key == key_up || key == key_down) {
            if (n > 0 && key == key_up) row = row <= top ? top + n - 1 : row - 1;
            // The >= also brings a highlight from below the filled rows back to the top.
            if (n > 0 && key == key_down) row = row >= top + n - 1 ? top : row + 1;
            continue;
        }
        list_row_memory = static_cast<int16_t>(row - top);
        return key;
    }
}

int select_file(std::string& dest, std::string_view dir, std::string_view pattern, const FileListColours& colours) {
    std::vector<DirectoryEntry> entries;
    const std::string directory(dir);
    // Listing before window_dn means a failure leaves no saved screen to put back.
    if (const int err = list_directory(directory, pattern, entries); err != 0) return err;

    Window whole;
    window_dn(frame_blank, whole, 1, 1, screen_rows, screen_cols, plain, false);
    draw_frame(join_path(directory, pattern), static_cast<int>(entries.size()), disk_free_bytes(directory),
               colours);
    ListState s{entries};
    draw_page(s, colours.alert);
    for (;;) {
        // Paging down from the right window can leave it empty, so the left one takes over before
        // n is worked out.
        if (s.right_current && s.in_window(true) == 0) s.right_current = false;
        const int n = s.in_window(s.right_current);
        const int r = select_row(first_row, s.right_current ? right_col : left_col, line_width, n);
        if (r >= 1 && r <= window_rows) {
            const int index = s.first + (s.right_current ? window_rows : 0) + r - 1;
            // Enter on an unfilled line, or in an empty list, gives an index past the end.
            if (index < s.count()) {
                dest = entries[static_cast<std::size_t>(index)].name;
                break;
            }
            beep();
            continue;
        }
        if (r == key_esc) {
            dest.clear();
            break;
        }
        // Only a changed first needs a redraw; after a window switch the next select_row call
        // simply highlights the other column.
        const int first = s.first;
        if (!page_or_switch(s, r))
            beep();
        else if (s.first != first)
            draw_page(s, colours.alert);
    }
    window_up(whole);
    return 0;
}

std::string file_list_line(const DirectoryEntry& entry) {
    std::tm t{};
    if (localtime_r(&entry.modified, &t) == nullptr) t = std::tm{};
    // tm_year counts from 1900, so 2001 is 101 and gives 01; adding 100 keeps earlier years from
    // coming out negative.
    const int year = (t.tm_year % 100 + 100) % 100;
    // "%-12s %-7ld %2.2d/%02.2d/%02.2d  %2.2d:%2.2d": a precision of 2 pads
    // a number with zeros as the 0 flag does.
    char line[96];
    std::snprintf(line, sizeof line, "%-12s %-7s %02d/%02d/%02d  %02d:%02d", shown_name(entry.name).c_str(),
                  shown_size(entry.size).c_str(), t.tm_mon + 1, t.tm_mday, year, t.tm_hour, t.tm_min);
    return line;
}

std::string free_space_text(uint64_t bytes) {
    char text[48];
    if (bytes / 1000 <= figure_max)
        std::snprintf(text, sizeof text, "%7" PRIu64 " kilobytes free", bytes / 1000);
    else if (bytes / 1'000'000 <= figure_max)
        std::snprintf(text, sizeof text, "%7" PRIu64 " megabytes free", bytes / 1'000'000);
    else
        std::snprintf(text, sizeof text, "%7" PRIu64 " gigabytes free", bytes / 1'000'000'000);
    return text;
}
