// The properties database browser.
//
// Three list modes: every record page by page (1), records whose names begin
// with the typed key (2), every record from the typed record number (3).  The
// file is opened for every page.  A letter starts or extends the name key and
// a digit the number key; the key is then edited in place with the text
// field editor, and the list follows when the editing ends.  A movement key
// that ends the editing (Up, Down, PageUp, PageDown) then acts on the new
// list as well.
#include "dialogs/property_browser.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "config/data_files.h"
#include "config/settings.h"
#include "fluids/property_database.h"
#include "messages/messages.h"
#include "record/fixed_text.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

namespace {


// ---- Layout ----
constexpr int title_row = 1;
constexpr int heading_row = 2;
constexpr int first_list_row = 4;
constexpr int status_row = 20;
constexpr int help_top = 21;
constexpr int number_col = 3;
constexpr int formula_col = 20;
constexpr int name_col = 35;
constexpr int bar_left = 3;
constexpr int bar_right = 75;
constexpr int alpha_label_col = 3;
constexpr int alpha_key_col = 10;
constexpr int record_label_col = 22;
constexpr int record_col = 30;
constexpr int page_col = 68;
constexpr int heading_attr = 0x70;  // black on white

constexpr int name_key_limit = 10;
constexpr int number_key_limit = 4;
constexpr int number_step = page_entries;

constexpr const char* help_lines[] = {
    " PageDown -> NEXT PAGE   PageUp -> PREV PAGE   Enter -> SELECT ",
    " CsrDown  -> NEXT FLUID  CsrUp  -> PREV FLUID  Esc   -> QUIT   ",
    " abcd -> LIST BY ALPHA NAME   1-9999 -> LIST BY RECORD NUMBER  ",
    " Delete -> ABORT LIST BY ALPHA NAME OR RECORD NUMBER MODE      ",
};

// The browser's beep: 10 Hz for 250 ms.
void browser_beep() { tone(10, 250); }

bool is_letter(int key) { return (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z'); }
bool is_digit(int key) { return key >= '0' && key <= '9'; }

class Browser {
public:
    void draw_frame() const;
    void load();
    // Handles one key; true when the browser ends, with the result in `chosen`.
    bool handle(int key);
    int chosen = 0;

private:
    void draw_list() const;
    void draw_status() const;
    // The highlight bar is drawn and taken away by exchanging the colours.
    void toggle_bar() const {
        if (count_ > 0) swap_run_colors(first_list_row + highlight_, bar_left, bar_right - bar_left);
    }
    void restart_listing() {
        mode_ = page_all;
        page_index_ = 0;
        name_key_[0] = 0;
        number_key_[0] = 0;
        number_ = 0;
    }
    void move_highlight(int step);
    void page_down();
    void page_up();
    void edit_key(int search_mode, int typed);
    void after_edit(int ending_key);

    PropertyPage page_;
    int count_ = 0;
    int mode_ = page_all;
    int page_index_ = 0;
    int highlight_ = 0;
    char name_key_[name_key_limit + 1] = {};
    char number_key_[12] = {};  // the number key's text (typed up to 4 digits)
    int number_ = 0;            // the record number listed from
};

void Browser::draw_frame() const {
    bkg_screen("\xB0", settings.bkg_color, 1);
    print_centered(title_row, settings.attr_menu, " Properties Database ");
    draw_box(1, heading_row, 2, status_row, 79, settings.attr_screen, false);
    put_text("RECORD NUMBER", heading_row, number_col, heading_attr);
    put_text("FORMULA", heading_row, formula_col, heading_attr);
    put_text("FLUID NAME", heading_row, name_col, heading_attr);
    // The labels stand on the box's bottom line; a blank parts each from its value.
    put_text("ALPHA: ", status_row, alpha_label_col, settings.attr_screen);
    put_text("RECORD: ", status_row, record_label_col, settings.attr_screen);
    draw_box(0, help_top, 2, help_top + 3, 79, settings.attr_menu, false);
    for (int i = 0; i < 4; ++i) print_centered(help_top + i, settings.attr_menu, "%s", help_lines[i]);
}

// The list area is cleared over the whole width of the bar, so no part of a
// long name of the previous page stays behind.
void Browser::draw_list() const {
    clear_area(first_list_row, bar_left, first_list_row + page_entries, bar_right, settings.attr_screen);
    for (int k = 0; k < count_; ++k) {
        const PropertyPageEntry& e = page_.entries[static_cast<std::size_t>(k)];
        const int row = first_list_row + k;
        print_at(row, number_col, settings.attr_screen, "%8d", e.record_number);
        print_at(row, formula_col, settings.attr_screen, "%-20s", e.formula);
        print_at(row, name_col, settings.attr_screen, "%-40s", e.name);
    }
    toggle_bar();
}

void Browser::draw_status() const {
    print_at(status_row, alpha_key_col, settings.attr_field, "%-10s", name_key_);
    print_at(status_row, record_col, settings.attr_field, "%-4d",
             page_.entries[static_cast<std::size_t>(highlight_)].record_number);
    print_at(status_row, page_col, settings.attr_screen, "PAGE %2d", page_index_ + 1);
}

void Browser::load() {
    char number[16];
    std::snprintf(number, sizeof number, "%d", number_);
    const char* key = mode_ == page_by_name ? name_key_ : mode_ == page_by_number ? number : "";
    count_ = load_page(page_, key, mode_, page_index_);
    highlight_ = 0;
    draw_list();
    draw_status();
}

void Browser::move_highlight(int step) {
    if (count_ == 0) {
        browser_beep();
        return;
    }
    toggle_bar();
    highlight_ = (highlight_ + step + count_) % count_;
    toggle_bar();
    draw_status();
}

void Browser::page_down() {
    if (count_ < page_entries) {
        browser_beep();
        toggle_bar();
        highlight_ = 0;
        toggle_bar();
        draw_status();
        return;
    }
    ++page_index_;
    if (mode_ == page_by_name) {
        // The next page starts with the last name of this one.
        page_.entries[0].record_number = page_.entries[page_entries - 1].record_number;
    } else if (mode_ == page_by_number) {
        number_ += number_step;
        std::snprintf(number_key_, sizeof number_key_, "%d", number_);
    }
    load();
}

void Browser::page_up() {
    if (page_index_ <= 0) {
        browser_beep();
        return;
    }
    if (mode_ == page_by_name) {
        // The name search starts again from the first record of the file.
        page_index_ = 0;
        clear_page(page_);
    } else {
        --page_index_;
        if (mode_ == page_by_number) {
            number_ -= number_step;
            std::snprintf(number_key_, sizeof number_key_, "%d", number_);
        }
    }
    load();
}

// A letter (name search) or a digit (number search) starts or extends that
// search's key, which is then edited in place; the other search's key is
// cleared.  The list follows the edited key; an empty key lists everything.
void Browser::edit_key(int search_mode, int typed) {
    const bool by_name = search_mode == page_by_name;
    char* text = by_name ? name_key_ : number_key_;
    const std::size_t limit = by_name ? name_key_limit : number_key_limit;
    (by_name ? number_key_ : name_key_)[0] = 0;
    const std::size_t length = std::strlen(text);
    if (length >= limit) {
        browser_beep();
        return;
    }
    text[length] = static_cast<char>(typed);
    text[length + 1] = 0;
    int key = key_end;
    edit_text(status_row, by_name ? alpha_key_col : record_col, reverse_attr(settings.attr_field), key, text,
              static_cast<int>(limit));
    if (!by_name) {
        // The number is what the leading digits make.
        std::size_t digits = 0;
        while (digits < limit && is_digit(text[digits])) ++digits;
        text[digits] = 0;
        number_ = std::atoi(text);
    }
    if (text[0] == 0) {
        restart_listing();
    } else {
        mode_ = search_mode;
        page_index_ = 0;
    }
    load();
    after_edit(key);
}

void Browser::after_edit(int ending_key) {
    if (ending_key == key_up || ending_key == key_down || ending_key == key_pgup || ending_key == key_pgdn)
        handle(ending_key);
}

bool Browser::handle(int key) {
    switch (key) {
    case key_enter:
        chosen = page_.entries[static_cast<std::size_t>(highlight_)].record_number;
        return true;
    case key_esc:
        chosen = 0;
        return true;
    case key_down: move_highlight(1); break;
    case key_up: move_highlight(-1); break;
    case key_pgdn: page_down(); break;
    case key_pgup: page_up(); break;
    case key_del:
        restart_listing();
        load();
        break;
    case key_backspace:
        if (mode_ == page_by_name && name_key_[0] != 0) {
            name_key_[std::strlen(name_key_) - 1] = 0;
            // A shorter key can match records before those shown: search
            // again from the first record.
            if (name_key_[0] == 0) restart_listing();
            page_index_ = 0;
            clear_page(page_);
            load();
        }
        break;
    default:
        if (is_letter(key)) {
            edit_key(page_by_name, key);
        } else if (is_digit(key)) {
            edit_key(page_by_number, key);
        }
        break;
    }
    return false;
}

}  // namespace

int browse_properties() {
    if (property_file_path().empty()) {
        error_missing_database(property_file_places());
        return 0;
    }
    Window w;
    window_dn(0, w, 1, 1, 25, 80, settings.attr_screen, false);
    Browser b;
    b.draw_frame();
    b.load();
    while (!b.handle(get_key())) {
    }
    window_up(w);
    return b.chosen;
}
