#include "config/settings.h"

Settings settings;

void settings_defaults() {
    settings = Settings{};
    settings.attr_menu = 0x30;
    settings.attr_menu_hot = 0x34;
    settings.bkg_color = 0x01;
    settings.attr_screen = 0x03;
    settings.attr_reserved1 = 0x4E;
    settings.attr_field = 0x1F;
    settings.attr_verify = 0x5F;
    settings.attr_alert = 0x4F;
    settings.attr_reserved2 = 0xCF;
    settings.temp_metric[1] = settings.temp_metric[2] = settings.temp_metric[3] = 1;
    settings.left_margin = 0.75;
    settings.right_margin = 0.25;
    settings.chars_per_inch = 10.0;
}
