#include "shell/main_loop.h"

#include "config/settings.h"

int16_t running = 1;
MenuBar menu_bar;

void create_menu_bar() {
    fill_cells(1, 1, 80, ' ', settings.attr_menu);
    menubar_create(menu_bar, menu_bar_text, 1, 1, settings.attr_menu, settings.attr_menu_hot);
}

void main_loop_step(MenuBar& bar) {
    if (bar.open == 0) {
        menubar_key(bar);
        return;
    }
    if (bar.selected >= 0 && bar.selected < pulldown_count) {
        pulldown_handlers[static_cast<std::size_t>(bar.selected)](bar);
    } else {
        bar.open = 0;
    }
}

void run_main_loop() {
    while (running == 1) main_loop_step(menu_bar);
}
