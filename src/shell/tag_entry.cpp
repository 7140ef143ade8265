// "Enter tag data": the three identification texts edited in place on row 3.
#include <array>
#include <cstddef>
#include <string>

#include "config/settings.h"
#include "platform/keys.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "screen/keyboard.h"
#include "shell/command_support.h"
#include "shell/commands.h"

namespace {

// text points straight into the calculation record, so typing changes the record itself. width
// leaves out the terminating zero.
struct TagField {
    int col;
    char* text;
    int width;
};

// Gives the index of the field to edit next. done is only ever set, by Esc or by Enter on the last
// field, so the caller must start it at false. Moving back adds count first to stay out of
// negative numbers: from field 0 of 3, (0 + 3 - 1) % 3 is 2.
int next_field(int key, int current, int count, bool& done) {
    switch (key) {
    case key_enter:
        if (current == count - 1) {
            done = true;
            return current;
        }
        return current + 1;
    case key_tab:
    case key_right:
    case key_down: return (current + 1) % count;
    case key_shift_tab:
    case key_left:
    case key_up: return (current + count - 1) % count;
    case key_esc: done = true; return current;
    default: return current;  // any other key stays on the field
    }
}

}  // namespace

void enter_tag_data(MenuBar&) {
    CalcRecord& r = calc_record;
    const std::array<TagField, 3> fields = {{
        {7, r.tag, static_cast<int>(sizeof r.tag) - 1},
        {27, r.service, static_cast<int>(sizeof r.service) - 1},
        {61, r.line, static_cast<int>(sizeof r.line) - 1},
    }};
    constexpr int row = 3;
    const int attr = edit_field_attr();
    const std::array<std::string, 3> before = {std::string(text_of(r.tag)), std::string(text_of(r.service)),
                                               std::string(text_of(r.line))};
    int current = 0;
    int start_key = 0;
    bool done = false;
    while (!done) {
        const TagField& f = fields[static_cast<std::size_t>(current)];
        int key = start_key;
        edit_text(row, f.col, attr, key, f.text, f.width);
        const int next = next_field(key, current, static_cast<int>(fields.size()), done);
        // Staying on the field (a key without a meaning here) goes on behind its text.
        start_key = next == current ? key_end : 0;
        current = next;
    }
    // The tag, service and line texts are no input of the calculation (as the
    // data-sheet texts): a calculated tag stays printable, only unsaved.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (before[i] != text_of(fields[i].text, static_cast<std::size_t>(fields[i].width) + 1)) {
            mark_record_unsaved();
            break;
        }
    }
    redraw();
}
