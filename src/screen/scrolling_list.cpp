/*
 * Shows a framed list that scrolls and can be searched by typing the start of a line.
 * scrolling_list opens the window, then turns each key into a target line for ListView, which
 * adjusts the visible part and repaints it. Typed characters collect in a prefix looked up by
 * first_line_starting_with, and moves by hand clear that prefix. The window is closed on the way
 * out, and the result is a 0-based index or -1.
 */
#include "screen/scrolling_list.h"

#include <algorithm>

#include "screen/item_lists.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

namespace {

char folded(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool printable(int key) { return key >= 32 && key <= 255 && key != 127; }

class ListView {
public:
    // Keeps references to both arguments, so they must outlive the view, and the line count is
    // taken once, so lines must not change meanwhile. The first text row lies below the border and
    // the heading, if there is one.
    ListView(const ScrollingList& look, const std::vector<std::string>& lines)
        : look_(look), lines_(lines), count_(static_cast<int>(lines.size())),
          first_row_(look.top + 1 + (look.heading.empty() ? 0 : 1)) {}

    // Refills each visible row in the normal colour, which also wipes the old highlight; that is
    // why no separate unmarking is needed. Rows past the last line are left blank.
    void draw() const {
        for (int k = 0; k < look_.rows; ++k) {
            const int i = first_ + k;
            const std::string_view text = i < count_ ? std::string_view(lines_[static_cast<std::size_t>(i)])
                                                     : std::string_view();
            fill_cells(first_row_ + k, look_.left + 1, look_.width + 2, ' ', look_.normal);
            put_text(text.substr(0, static_cast<std::size_t>(look_.width)), first_row_ + k, look_.left + 2,
                     look_.normal);
        }
        if (count_ > 0) item_lists::mark(first_row_ + current_ - first_, look_.left + 1, look_.width + 2);
    }

    // Moves the highlight to line i, scrolling so that it shows.
    void go_to(int i) {
        // The inner max keeps the upper bound at 0 for an empty list, as clamp needs bounds in
        // order.
        current_ = std::clamp(i, 0, std::max(count_ - 1, 0));
        if (current_ < first_) first_ = current_;
        if (current_ >= first_ + look_.rows) first_ = current_ - look_.rows + 1;
        draw();
    }

    int current() const { return current_; }
    int count() const { return count_; }

private:
    const ScrollingList& look_;
    const std::vector<std::string>& lines_;
    int count_;
    int first_row_;
    int first_ = 0;
    int current_ = 0;
};

}  // namespace

// Ignores case for a to z only. An empty prefix matches the first line, and -1 means no match.
int first_line_starting_with(const std::vector<std::string>& lines, std::string_view prefix) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // Without this, equal would read past the end of a line shorter than the prefix.
        if (line.size() < prefix.size()) continue;
        if (std::equal(prefix.begin(), prefix.end(), line.begin(),
                       [](char a, char b) { return folded(a) == folded(b); }))
            return static_cast<int>(i);
    }
    return -1;
}

int scrolling_list(const ScrollingList& look, const std::vector<std::string>& lines) {
    const int heading_rows = look.heading.empty() ? 0 : 1;
    Window w;
    window_dn(1, w, look.top, look.left, look.top + look.rows + heading_rows + 1, look.left + look.width + 3,
              look.normal, true);
    if (!look.title.empty()) window_title(6, w, look.title, look.normal);
    if (heading_rows) {
        fill_cells(look.top + 1, look.left + 1, look.width + 2, ' ', look.heading_attr);
        put_text(look.heading.substr(0, static_cast<std::size_t>(look.width)), look.top + 1, look.left + 2,
                 look.heading_attr);
    }
    ListView view(look, lines);
    view.draw();
    std::string typed;
    int chosen = -1;
    for (;;) {
        const int key = get_key();
        // An empty list closes on the first key, whichever it is, with -1.
        if (view.count() == 0 || key == key_esc) break;
        if (key == key_enter) {
            chosen = view.current();
            break;
        }
        // Up and Down wrap round the ends, while the page keys rely on the clamp in go_to and stop
        // there.
        if (key == key_up) view.go_to(view.current() == 0 ? view.count() - 1 : view.current() - 1);
        else if (key == key_down) view.go_to(view.current() + 1 == view.count() ? 0 : view.current() + 1);
        else if (key == key_pgup) view.go_to(view.current() - look.rows);
        else if (key == key_pgdn) view.go_to(view.current() + look.rows);
        else if (key == key_home) view.go_to(0);
        else if (key == key_end) view.go_to(view.count() - 1);
        else if (key == key_backspace && !typed.empty()) {
            typed.pop_back();
            // The shortened prefix still matches, because the longer one did, so -1 cannot reach
            // go_to.
            view.go_to(typed.empty() ? 0 : first_line_starting_with(lines, typed));
        } else if (printable(key)) {
            // The character is tried on a copy, so a refused one beeps and leaves the prefix and
            // highlight as they were.
            const std::string longer = typed + static_cast<char>(key);
            const int found = first_line_starting_with(lines, longer);
            if (found < 0) {
                beep();
                continue;
            }
            typed = longer;
            view.go_to(found);
            // Skips the clearing below, so that the next character extends this prefix.
            continue;
        } else {
            continue;
        }
        // A move by hand starts the next type-ahead afresh.
        if (key != key_backspace) typed.clear();
    }
    window_up(w);
    return chosen;
}
