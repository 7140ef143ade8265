// The settings image: every user-adjustable setting (unit tables and choices,
// user, company and customer texts, data path, printer strings, form
// characters, colours, margins, pitch).  Stored byte for byte as the
// 1946-byte configuration file; the codec table is in settings.cpp.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr std::size_t settings_image_size = 1946;
inline constexpr int unit_systems = 5;     // ENGLISH, S.I., MKS, CGS, CUSTOM
inline constexpr int unit_quantities = 13;

// Quantity numbers of unit_label / unit_factor.
enum Quantity : int {
    q_gas_vol_base = 0,
    q_gas_vol_flow = 1,
    q_vapor_mass = 2,
    q_liq_vol_base = 3,
    q_liq_vol_flow = 4,
    q_liq_mass = 5,
    q_pressure = 6,
    q_dp = 7,
    q_density = 8,
    q_viscosity = 9,
    q_velocity = 10,
    q_bore = 11,
    q_pipe = 12,
};

struct Settings {
    // Unit labels per quantity and system; pressure (q 6) holds the gauge
    // labels here and the absolute labels in pressure_abs_label.
    char unit_label[unit_quantities][unit_systems][10] = {};
    char pressure_abs_label[unit_systems][9] = {};
    char system_name[unit_systems][14] = {};
    char temp_label[4][7] = {};
    char pressure_system_name[2][9] = {};
    char temp_system_name[2][9] = {};
    char company_name[31] = {};
    char company_address[51] = {};
    char company_phone[51] = {};
    char user_name[26] = {};
    char client_name[31] = {};
    char project_name[31] = {};
    char location_name[31] = {};
    char jo_po_number[32] = {};
    char calc_number[16] = {};
    char data_path[64] = {};
    char net_file_dir[64] = {};
    // INITIALIZE, RESET, FONT, TOP MARGIN, PAGE LENGTH, LINES PER INCH,
    // PITCH, UNDERLINE ON, UNDERLINE OFF.
    char printer_string[9][31] = {};
    char form_chars[12] = {};
    // Colour attributes in image order.
    int16_t attr_menu = 0;
    int16_t attr_menu_hot = 0;
    int16_t bkg_color = 0;
    int16_t attr_screen = 0;
    int16_t attr_reserved1 = 0;
    int16_t attr_field = 0;
    int16_t attr_verify = 0;
    int16_t attr_alert = 0;
    int16_t attr_reserved2 = 0;
    int16_t network_install = 0;
    int16_t pressure_absolute[unit_systems] = {};
    int16_t temp_absolute[unit_systems] = {};
    int16_t temp_metric[unit_systems] = {};
    int16_t unit_system = 0;
    int16_t dp_unit_kind = 0;
    double unit_factor[unit_quantities][unit_systems] = {};
    double left_margin = 0.0;
    double right_margin = 0.0;
    double chars_per_inch = 0.0;
};

extern Settings settings;

// The colour words the screens use, their defaults and their highest valid
// value: text attributes take 0 to 255, the background colour number the
// colours bkg_screen draws (0 to 128).
struct ColourSetting {
    int16_t Settings::*field;
    int16_t default_value;
    int16_t highest;
};
inline constexpr std::array<ColourSetting, 7> colour_settings = {{
    {&Settings::attr_menu, 0x30, 255},
    {&Settings::attr_menu_hot, 0x34, 255},
    {&Settings::bkg_color, 0x01, 128},
    {&Settings::attr_screen, 0x03, 255},
    {&Settings::attr_field, 0x1F, 255},
    {&Settings::attr_verify, 0x5F, 255},
    {&Settings::attr_alert, 0x4F, 255},
}};

// The range of a unit factor the user may enter for the custom units; a
// loaded factor outside it is not taken.
inline constexpr double custom_factor_min = 0.0000001;
inline constexpr double custom_factor_max = 9999999.99999999;

// Factory defaults of every setting.
void settings_defaults();

// Longest label of quantity q (6; 8 for pressure; 9 for viscosity; 3 for the
// bore and pipe dimensions): one less than its stored slot.
int unit_label_max(int q);

// The stored form of the settings image: 1946 little-endian bytes.  Every
// byte of a text slot is copied, so bytes after a text's NUL are kept.
void encode_settings(const Settings& s, uint8_t* out);
// Decodes a stored image into s; bytes of s that the image does not hold
// (the tails of the in-memory label slots) are zeroed.
void decode_settings(Settings& s, const uint8_t* in);
