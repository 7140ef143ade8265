/*
 * Shows a menu of three text dialogs that edit fixed-size character slots in the global settings.
 * Constant tables describe the dialogs, and one routine runs them all: it copies the slots into
 * buffers, lets the focus dialog edit those, and copies them back when OK closed it. Company and
 * customer data are then written to the configuration at once, while the user name changes in
 * memory alone.
 */
#include "dialogs/user_menu.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "dialogs/configuration_files.h"
#include "config/settings.h"
#include "dialogs/focus_dialog.h"
#include "screen/menus.h"
#include "screen/screen.h"

namespace {

// One text of the settings edited in a dialog: its line (row, label column,
// format with the text) and its field (the column behind the label).
struct TextSetting {
    int row;
    int label_col;
    const char* format;
    int field_col;
    int width;
    std::size_t offset;  // of the slot in Settings
    std::size_t size;    // of the slot
};

struct TextDialog {
    int top, left, bottom, right;
    std::string_view title;
    std::span<const TextSetting> texts;
    int buttons_row;
    bool writes_configuration;  // the user name is only stored
};

// Expands to two initializers, the offset and size that end a TextSetting, so both come from the
// same Settings member.
#define SLOT(name) offsetof(Settings, name), sizeof(Settings::name)

// The width in the format equals the field width, so the printed text fills the field exactly, and
// field_col is the label column plus the label length: 23 + 11 = 34.
constexpr TextSetting user_texts[] = {
    {11, 23, "User Name: %-25s", 34, 25, SLOT(user_name)},
};
constexpr TextSetting company_texts[] = {
    {10, 7, "Company Name:    %-30s", 24, 30, SLOT(company_name)},
    {11, 7, "Address:         %-50s", 24, 50, SLOT(company_address)},
    {12, 7, "Phone Number:    %-50s", 24, 50, SLOT(company_phone)},
};
constexpr TextSetting customer_texts[] = {
    {10, 19, "Client:      %-30s", 32, 30, SLOT(client_name)},
    {11, 19, "Project:     %-30s", 32, 30, SLOT(project_name)},
    {12, 19, "Location:    %-30s", 32, 30, SLOT(location_name)},
    {13, 19, "JO/PO No.:   %-15s", 32, 15, SLOT(jo_po_number)},
    {14, 19, "Calc No.:    %-15s", 32, 15, SLOT(calc_number)},
};

#undef SLOT

constexpr TextDialog user_dialog{9, 21, 14, 60, "USER INFORMATION", user_texts, 13, false};
constexpr TextDialog company_dialog{8, 5, 15, 75, "COMPANY INFORMATION", company_texts, 14, true};
constexpr TextDialog customer_dialog{8, 17, 18, 63, "CUSTOMER INFORMATION", customer_texts, 16, true};

// The order must match the dialogs array in user_menu(), which is indexed by the choice.
constexpr std::array<std::string_view, 4> user_menu_items = {
    "user Name", "cOmpany data", "cUstomer data", "Exit user menu ",
};

char* slot_of(const TextSetting& t) { return reinterpret_cast<char*>(&settings) + t.offset; }

// Edits copies of the texts; OK stores them, CANCEL and Esc drop them.
void run_text_dialog(const TextDialog& d) {
    const int attr = settings.attr_menu;
    // Edit buffers: the text cut to its field, a terminator behind it.
    std::array<std::array<char, 64>, 5> buffers{};
    for (std::size_t i = 0; i < d.texts.size(); ++i) {
        const TextSetting& t = d.texts[i];
        // The bound keeps the scan inside the slot even when no terminator is stored there.
        const std::size_t n = strnlen(slot_of(t), t.size - 1);
        std::memcpy(buffers[i].data(), slot_of(t), n < static_cast<std::size_t>(t.width) ? n : t.width);
    }

    Window w;
    window_dn(1, w, d.top, d.left, d.bottom, d.right, attr, true);
    window_title(6, w, d.title, attr);
    // Room for the largest dialog: five customer texts plus OK and CANCEL. A sixth text would need
    // larger buffers and stops.
    std::array<FocusStop, 7> stops;
    std::size_t count = 0;
    for (std::size_t i = 0; i < d.texts.size(); ++i) {
        const TextSetting& t = d.texts[i];
        print_at(t.row, t.label_col, attr, t.format, buffers[i].data());
        stops[count++] = text_field_stop(t.row, t.field_col, buffers[i].data(), t.width);
    }
    draw_ok_cancel(d.buttons_row, attr);
    stops[count++] = ok_stop(d.buttons_row, [](int&) { return true; });
    // Taken before CANCEL is added, so it is the index of OK: with three texts count is 4 and ok
    // is 3.
    const int ok = static_cast<int>(count) - 1;
    stops[count++] = cancel_stop(d.buttons_row, [](int&) { return true; });

    const int closed_by = run_focus_dialog({std::span(stops.data(), count), attr, true, {}});
    window_up(w);
    if (closed_by != ok) return;
    for (std::size_t i = 0; i < d.texts.size(); ++i) {
        const TextSetting& t = d.texts[i];
        // Clearing the whole slot removes the tail of a longer old text and leaves a terminator,
        // since at most size - 1 characters are copied.
        std::memset(slot_of(t), 0, t.size);
        std::memcpy(slot_of(t), buffers[i].data(), strnlen(buffers[i].data(), t.size - 1));
    }
    if (d.writes_configuration) write_configuration();
}

}  // namespace

void user_menu() {
    static constexpr const TextDialog* dialogs[] = {&user_dialog, &company_dialog, &customer_dialog};
    for (;;) {
        const int choice = picklist(1, 11, 32, user_menu_items, "USER MENU", settings.attr_menu,
                                    settings.attr_menu_hot, true);
        // Covers the exit item, which is choice 4, and Esc; what remains is a valid index after
        // subtracting 1.
        if (choice < 1 || choice > 3) return;
        run_text_dialog(*dialogs[choice - 1]);
    }
}
