/*
 * Holds the global settings, fills them with factory values and converts them to and from the
 * 1946-byte stored image. A table built at compile time pairs each stored position with a member
 * offset, and encode_settings and decode_settings both use it, so the two directions share one
 * description. Stored order is not member order: the absolute pressure labels, for instance, stand
 * between the gauge pressure and d/p rows. Static assertions stop the build when the table's
 * length, continuity or total size no longer fits.
 */
#include "config/settings.h"

#include <cstddef>
#include <string_view>

#include "record/byte_codec.h"
#include "record/fixed_text.h"

// Every unit factor is 0 until settings_defaults or a load has run, so one of them must come
// before any unit conversion.
Settings settings;

namespace {

// Stored slot sizes of the unit-label rows, by quantity.
constexpr std::array<uint16_t, unit_quantities> kLabelSlot = {7, 7, 7, 7, 7, 7, 9, 7, 7, 10, 7, 4, 4};

// The label rows in stored order: the velocity row follows the pipe row.
constexpr std::array<int, unit_quantities> kLabelRowOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 10};

// In memory each label has 10 bytes, the widest stored slot (viscosity). The stored sizes are
// smaller for the other quantities, so member offsets and file positions advance at different
// rates.
constexpr std::size_t kLabelMemberSlot = sizeof(Settings{}.unit_label[0][0]);

// Member offset of one label. For q 6 and system 3 it is (6 * 5 + 3) * 10 = 330 bytes into
// unit_label, while the same label is stored at 210 + 3 * 9 = 237.
constexpr std::size_t label_member(int q, int sys) {
    return offsetof(Settings, unit_label) + (static_cast<std::size_t>(q) * unit_systems + sys) * kLabelMemberSlot;
}

// Collects the layout rows in file order. The caller names only sizes and members; the stored
// position follows from the sizes added so far, so inserting, removing or moving a call shifts
// everything after it and breaks existing files.
struct LayoutBuilder {
    std::array<FieldDesc, 199> rows{};
    std::size_t count = 0;
    uint16_t pos = 0;

    // A 200th row would index past the array, which is an error in constant evaluation and so
    // stops the build. The position ends at 1946, well within 16 bits.
    constexpr void add(FieldKind kind, uint16_t size, std::size_t member) {
        rows[count++] = FieldDesc{pos, kind, size, member};
        pos = static_cast<uint16_t>(pos + size);
    }
    constexpr void text(uint16_t size, std::size_t member) { add(FieldKind::text, size, member); }
    // The stride is the distance between elements in memory; the stored texts follow each other at
    // intervals of size.
    constexpr void texts(int n, uint16_t size, std::size_t member, std::size_t stride) {
        for (int i = 0; i < n; ++i) text(size, member + i * stride);
    }
    constexpr void label_row(int q) {
        for (int sys = 0; sys < unit_systems; ++sys) text(kLabelSlot[q], label_member(q, sys));
    }
    constexpr void words(int n, std::size_t member) {
        for (int i = 0; i < n; ++i) add(FieldKind::i16, 2, member + i * sizeof(int16_t));
    }
    constexpr void reals(int n, std::size_t member) {
        for (int i = 0; i < n; ++i) add(FieldKind::f64, 8, member + i * sizeof(double));
    }
};

// The order of these calls is the file format. Only the member offsets come from Settings, so its
// members may be reordered without changing the file, but these lines may not.
constexpr LayoutBuilder build_layout() {
    LayoutBuilder b;
    for (int q = 0; q <= 6; ++q) b.label_row(q);  // flows and the gauge pressure row
    b.texts(unit_systems, 9, offsetof(Settings, pressure_abs_label), sizeof(Settings{}.pressure_abs_label[0]));
    for (int q = 7; q <= 9; ++q) b.label_row(q);
    b.texts(unit_systems, 14, offsetof(Settings, system_name), sizeof(Settings{}.system_name[0]));
    // Stores bore at 490, pipe at 510 and velocity at 530. Only entries 10 to 12 of kLabelRowOrder
    // are used here; the rows before them are in quantity order.
    for (int i = 10; i < unit_quantities; ++i) b.label_row(kLabelRowOrder[i]);
    b.texts(4, 7, offsetof(Settings, temp_label), sizeof(Settings{}.temp_label[0]));
    b.texts(2, 9, offsetof(Settings, pressure_system_name), sizeof(Settings{}.pressure_system_name[0]));
    b.texts(2, 9, offsetof(Settings, temp_system_name), sizeof(Settings{}.temp_system_name[0]));
    b.text(31, offsetof(Settings, company_name));
    b.text(51, offsetof(Settings, company_address));
    b.text(51, offsetof(Settings, company_phone));
    b.text(26, offsetof(Settings, user_name));
    b.text(31, offsetof(Settings, client_name));
    b.text(31, offsetof(Settings, project_name));
    b.text(31, offsetof(Settings, location_name));
    b.text(32, offsetof(Settings, jo_po_number));
    b.text(16, offsetof(Settings, calc_number));
    b.text(64, offsetof(Settings, data_path));
    b.text(64, offsetof(Settings, net_file_dir));
    b.texts(9, 31, offsetof(Settings, printer_string), sizeof(Settings{}.printer_string[0]));
    b.add(FieldKind::bytes, 12, offsetof(Settings, form_chars));
    // The colour words are listed one by one, including the two reserved ones, which hold their
    // places so that network_install lands at 1366.
    b.words(1, offsetof(Settings, attr_menu));
    b.words(1, offsetof(Settings, attr_menu_hot));
    b.words(1, offsetof(Settings, bkg_color));
    b.words(1, offsetof(Settings, attr_screen));
    b.words(1, offsetof(Settings, attr_reserved1));
    b.words(1, offsetof(Settings, attr_field));
    b.words(1, offsetof(Settings, attr_verify));
    b.words(1, offsetof(Settings, attr_alert));
    b.words(1, offsetof(Settings, attr_reserved2));
    b.words(1, offsetof(Settings, network_install));
    b.words(unit_systems, offsetof(Settings, pressure_absolute));
    b.words(unit_systems, offsetof(Settings, temp_absolute));
    b.words(unit_systems, offsetof(Settings, temp_metric));
    b.words(1, offsetof(Settings, unit_system));
    b.words(1, offsetof(Settings, dp_unit_kind));
    // Treats the two-dimensional table as 65 doubles in a row, by quantity and then system. Here
    // velocity keeps its place as quantity 10, before bore and pipe, unlike in the labels.
    b.reals(unit_quantities * unit_systems, offsetof(Settings, unit_factor));
    b.reals(1, offsetof(Settings, left_margin));
    b.reals(1, offsetof(Settings, right_margin));
    b.reals(1, offsetof(Settings, chars_per_inch));
    return b;
}

constexpr LayoutBuilder kBuilt = build_layout();
// With fewer than 199 rows the unused ones would stay zeroed at the end of the table. Adding a
// setting means changing the array size here and in LayoutBuilder.
static_assert(kBuilt.count == kBuilt.rows.size(), "every row of the settings layout is used");
constexpr std::array<FieldDesc, 199> kSettingsLayout = kBuilt.rows;
static_assert(layout_is_contiguous(kSettingsLayout));
static_assert(layout_size(kSettingsLayout) == settings_image_size);
// Spot checks of the stored positions.
static_assert(kSettingsLayout[30].pos == 210 && kSettingsLayout[35].pos == 255 && kSettingsLayout[40].pos == 300);
// Row 55 checks the sum of the label blocks: 6 * 35 for the flows, 45 + 45 for the two pressure
// rows, then 35 + 35 + 50 gives 420.
static_assert(kSettingsLayout[55].pos == 420 && kSettingsLayout[60].pos == 490 && kSettingsLayout[65].pos == 510);
static_assert(kSettingsLayout[70].pos == 530 && kSettingsLayout[75].pos == 565 && kSettingsLayout[79].pos == 593);
static_assert(kSettingsLayout[83].pos == 629 && kSettingsLayout[93].pos == 993 && kSettingsLayout[103].pos == 1336);
static_assert(kSettingsLayout[104].pos == 1348 && kSettingsLayout[113].pos == 1366 && kSettingsLayout[129].pos == 1398);
// The factors take 65 * 8 = 520 bytes from 1402, so the margins start at 1922; three doubles more
// end the image at 1946.
static_assert(kSettingsLayout[131].pos == 1402 && kSettingsLayout[196].pos == 1922);

// Default unit tables: labels and factors of the ENGLISH, S.I., MKS and CGS
// columns; the CUSTOM column has empty labels and the factor 1.
struct UnitDefaults {
    std::array<std::string_view, 4> label;
    std::array<double, 4> factor;
};
// Indexed by Quantity, so a row must stay at its quantity's number.
constexpr std::array<UnitDefaults, unit_quantities> kUnitDefaults = {{
    {{"scfh", "N m3/h", "S m3/h", "S m3/h"}, {1, 0.028316846, 0.028316846, 0.028316846}},
    {{"ft3/h", "m3/h", "m3/h", "m3/h"}, {1, 0.028316846, 0.028316846, 0.028316846}},
    {{"lb/h", "kg/h", "kg/h", "kg/h"}, {1, 0.45359237, 0.45359237, 0.45359237}},
    {{"USBL/D", "M3/h", "M3/h", "L3/h"}, {1, 0.006624469, 0.006624469, 0.006624469}},
    {{"USgpm", "m3/h", "m3/h", "l3/h"}, {1, 0.22712471, 0.22712471, 0.22712471}},
    {{"lb/h", "kg/h", "kg/h", "kg/h"}, {1, 0.45359237, 0.45359237, 0.45359237}},
    {{"psig", "kPa-g", "Bar-g", "kg/cm2-g"}, {1, 6.894757, 0.06894757, 0.070306958}},
    {{"in. WC", "mm WC", "mBar-d", "cm WC"}, {1, 25.4, 2.4864107, 2.54}},
    {{"lb/ft3", "kg/m3", "kg/m3", "g/cm3"}, {1, 16.018463, 16.018463, 0.016018463}},
    {{"cPoise", "cPoise", "cPoise", "Poise"}, {1, 1, 1, 0.01}},
    {{"ft/s", "m/s", "m/s", "m/s"}, {1, 3.2808399, 3.2808399, 3.2808399}},
    {{"in.", "mm", "mm", "mm"}, {1, 25.4, 25.4, 25.4}},
    {{"in.", "mm", "mm", "mm"}, {1, 25.4, 25.4, 25.4}},
}};
constexpr std::array<std::string_view, 4> kPressureAbsDefaults = {"psia", "kPa-a", "Bar-a", "kg/cm2-a"};
constexpr std::array<std::string_view, unit_systems> kSystemNames = {"ENGLISH UNITS", "S.I. UNITS", "MKS UNITS",
                                                                      "CGS UNITS", "CUSTOM UNITS"};
constexpr std::array<std::string_view, 4> kTempLabels = {"deg F", "deg C", "deg R", "deg K"};

// PCL printer strings: reset; letter, portrait, PC-8; Courier 10 cpi; top
// margin 1 line; 66 lines; 6 lpi; pitch 10 cpi; underline on; underline off.
constexpr std::array<std::string_view, 9> kPrinterStrings = {
    "\x1b" "E" "\x1b" "&l2A" "\x1b" "&l0O" "\x1b" "(12U",
    "\x1b" "E",
    "\x1b" "(s0p10h0s0b4099T",
    "\x1b" "&l1E",
    "\x1b" "&l66F",
    "\x1b" "&l6D",
    "\x1b" "&k0S",
    "\x1b" "&d0D",
    "\x1b" "&d@",
};

// Line-drawing characters of the report forms (code page 437): corners,
// tees and crossing, horizontal, vertical; then the terminating zero.
constexpr std::array<uint8_t, 12> kFormChars = {218, 194, 191, 195, 197, 180, 192, 193, 217, 196, 179, 0};

}  // namespace

// The range check comes before the table access; an unknown quantity gets 0. The absolute pressure
// labels have 9-byte slots too, so the limit of 8 holds for both kinds.
int unit_label_max(int q) { return q >= 0 && q < unit_quantities ? kLabelSlot[q] - 1 : 0; }

// The caller provides room for settings_image_size bytes at out; no length is passed to check it.
void encode_settings(const Settings& s, uint8_t* out) { encode_fields(&s, kSettingsLayout, out); }

// Expects settings_image_size bytes at in. Values are taken as stored: an odd unit system or a
// zero factor is settled by load_configuration_file, not here.
void decode_settings(Settings& s, const uint8_t* in) {
    // Decoding into a zeroed copy clears what the image does not cover, such as the last 3 bytes
    // of a 10-byte label whose stored slot is 7.
    Settings fresh{};
    decode_fields(&fresh, kSettingsLayout, in);
    s = fresh;
}

void settings_defaults() {
    // Clears everything first, so settings not named below, such as the user name, paths and
    // network_install, end up empty or 0.
    settings = Settings{};
    for (int q = 0; q < unit_quantities; ++q) {
        for (int sys = 0; sys < 4; ++sys) {
            // A default must fit the stored slot, not just the 10 bytes in memory: "N m3/h" has 6
            // characters and just fills a 7-byte slot with its NUL.
            set_text(settings.unit_label[q][sys], kUnitDefaults[q].label[sys]);
            settings.unit_factor[q][sys] = kUnitDefaults[q].factor[sys];
        }
        // Column 4 is outside the loop above and would otherwise keep the 0 from the reset, which
        // cannot serve as a conversion factor.
        settings.unit_factor[q][4] = 1.0;
    }
    for (int sys = 0; sys < 4; ++sys) set_text(settings.pressure_abs_label[sys], kPressureAbsDefaults[sys]);
    for (int sys = 0; sys < unit_systems; ++sys) set_text(settings.system_name[sys], kSystemNames[sys]);
    for (int i = 0; i < 4; ++i) set_text(settings.temp_label[i], kTempLabels[i]);
    set_text(settings.pressure_system_name[0], "GAGE");
    set_text(settings.pressure_system_name[1], "ABSOLUTE");
    set_text(settings.temp_system_name[0], "NORMAL");
    set_text(settings.temp_system_name[1], "ABSOLUTE");
    set_text(settings.company_name, "ENTER YOUR COMPANY NAME");
    set_text(settings.company_address, "ADDRESS, CITY, STATE ZIP");
    set_text(settings.company_phone, "PHONE (A/C) 333-3333  FAX (A/C) 444-4444");
    for (std::size_t i = 0; i < kPrinterStrings.size(); ++i)
        set_text(settings.printer_string[i], kPrinterStrings[i]);
    // Codes above 127 may turn negative as char, but the byte kept is the same. The size of
    // kFormChars must not exceed that of form_chars; both are 12.
    for (std::size_t i = 0; i < kFormChars.size(); ++i) settings.form_chars[i] = static_cast<char>(kFormChars[i]);
    for (const ColourSetting& c : colour_settings) settings.*c.field = c.default_value;
    // The reserved words are not in colour_settings, so the loop above does not reach them.
    settings.attr_reserved1 = 0x4E;
    settings.attr_reserved2 = 0xCF;
    // S.I., MKS and CGS are metric; ENGLISH and CUSTOM keep the 0 from the reset.
    settings.temp_metric[1] = settings.temp_metric[2] = settings.temp_metric[3] = 1;
    settings.left_margin = 0.75;
    settings.right_margin = 0.25;
    settings.chars_per_inch = 10.0;
}
