/*
 * Runs a menu loop in which the user picks a colour, types a new attribute number and sees the
 * screen redrawn with it. A table ties the colour entries of the menu to members of the global
 * settings, so one prompt routine serves them all. Changes go straight into the settings and reach
 * the configuration file only through the save entry. Leaving the menu puts the earlier screen
 * contents back but keeps the changed colours.
 */
#include "dialogs/screen_colours.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "dialogs/configuration_files.h"
#include "config/settings.h"
#include "platform/platform.h"
#include "screen/keyboard.h"
#include "screen/menus.h"
#include "screen/screen.h"

namespace {

constexpr std::string_view shade = "\xB0";

struct ColourItem {
    int16_t Settings::*setting;
    const char* prompt;
    int maximum;  // 127 for attributes (128 would be blinking black on black); 8 for the background
};

// The order must match the first entries of colour_menu_items, because the menu choice less one is
// the index here: choice 2, "Hot key color", edits attr_menu_hot.
constexpr std::array<ColourItem, 7> colour_items = {{
    {&Settings::attr_menu, "Enter menu color ---------->    ", 127},
    {&Settings::attr_menu_hot, "Enter hot key color ------->    ", 127},
    {&Settings::attr_screen, "Enter dialogue color ------>    ", 127},
    {&Settings::attr_field, "Enter input color --------->    ", 127},
    {&Settings::attr_verify, "Enter output color -------->    ", 127},
    {&Settings::bkg_color, "Enter background color ---->    ", 8},
    {&Settings::attr_alert, "Enter warning msg color --->    ", 127},
}};

constexpr std::array<std::string_view, 9> colour_menu_items = {
    "Menu color",        "Hot key color",      "Dialogue color",
    "Input field color", "Output field color", "Background color",
    "Warning message color", "Save screen color configuration", "Exit screen color configurator",
};
// Place of the save entry in colour_menu_items, counted from 1; a colour added ahead of it shifts
// this number.
constexpr int item_save = 8;

struct SampleBox {
    int top, left, bottom, right;
    int16_t Settings::*colour;
    std::string_view name;
};

constexpr std::array<SampleBox, 4> sample_boxes = {{
    {4, 5, 6, 28, &Settings::attr_field, "INPUT FIELD COLOR"},
    {4, 54, 6, 76, &Settings::attr_alert, "WARNING FIELD COLOR"},
    {8, 5, 10, 28, &Settings::attr_verify, "OUTPUT FIELD COLOR"},
    {8, 54, 10, 76, &Settings::attr_screen, "DIALOGUE COLOR"},
}};

// The background pattern from row 2 and the sample boxes, in the current colours.
void draw_colour_screen() {
    bkg_screen(shade, settings.bkg_color, 2);
    for (const SampleBox& b : sample_boxes) {
        const int attr = settings.*b.colour;
        draw_box(1, b.top, b.left, b.bottom, b.right, attr, true);
        put_text(b.name, b.top + 1, b.left + 2, attr);
    }
}

// The palette and the number prompt for one colour; 0 keeps the old colour.
void choose_colour(const ColourItem& item) {
    Window palette;
    window_dn(0, palette, 4, 1, 11, 80, 0, false);
    // Sixteen cells of five columns fill an 80-column row, each number drawn in its own attribute:
    // 47 starts at row 6, column 76, and 112 at row 11, column 1.
    for (int a = 0; a < 128; ++a) print_at(4 + a / 16, 1 + 5 * (a % 16), a, "%5d", a);
    print_centered(13, settings.attr_screen, "^SELECT ATTRIBUTES FROM PALETTE ABOVE^");
    Window prompt;
    window_dn(1, prompt, 15, 22, 17, 58, settings.attr_menu, true);
    print_centered(16, settings.attr_menu, "%s", item.prompt);
    int key = 0;
    const int16_t old = settings.*item.setting;
    const double chosen = edit_number(16, 54, settings.attr_screen, key, old, "%3d", item.maximum, 0.0);
    window_up(prompt);
    window_up(palette);
    // The prompt's lower limit is 0, so 0 can be entered; the test against 1 is what makes it
    // leave the old colour alone.
    if (key != key_esc && chosen >= 1.0 && chosen <= item.maximum) settings.*item.setting = static_cast<int16_t>(chosen);
}

}  // namespace

void screen_colours() {
    const VideoMemory saved = video;
    for (;;) {
        draw_colour_screen();
        const int choice = picklist(1, 13, 23, colour_menu_items, "SCREEN COLOR MENU", settings.attr_menu,
                                    settings.attr_menu_hot, true);
        if (choice >= 1 && choice <= static_cast<int>(colour_items.size())) {
            choose_colour(colour_items[static_cast<std::size_t>(choice - 1)]);
        } else if (choice == item_save) {
            write_configuration();
        } else {
            break;  // "Exit screen color configurator", Esc
        }
    }
    video = saved;
}
