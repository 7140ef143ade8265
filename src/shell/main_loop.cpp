#include "shell/main_loop.h"

#include "config/settings.h"
#include "screen/keyboard.h"

int16_t running = 1;
MenuBar menu_bar;

void create_menu_bar() {
    fill_cells(1, 1, 80, ' ', settings.attr_menu);
    menubar_create(menu_bar, menu_bar_text, 1, 1, settings.attr_menu, settings.attr_menu_hot);
}

bool is_exit_key(int key) { return key == key_f10 || key == alt_key('x'); }

void main_loop_step(MenuBar& bar) {
    if (bar.open == 0) {
        menubar_key(bar);
    } else if (bar.selected >= 0 && bar.selected < pulldown_count) {
        pulldown_handlers[static_cast<std::size_t>(bar.selected)](bar);
    } else {
        bar.open = 0;
    }
    // The bar or a pull-down gave the key back unused (a command that ran
    // leaves the bar open, so a key that ended its dialog does not count).
    if (bar.open == 0 && is_exit_key(last_key())) confirm_exit(bar);
}

void run_main_loop() {
    while (running == 1) main_loop_step(menu_bar);
}
