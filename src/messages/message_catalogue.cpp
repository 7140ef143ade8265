/*
 * Holds the texts and display properties of the numbered warnings, errors and DOS errors as
 * constant tables. A message is split in two: its lines lie together in one table, and one entry
 * gives its wait, frame, options and extents; family and number join the two. Callers fetch the
 * entry with find_message and the text with message_lines, while dos_error_number first turns a
 * run-time error code into a message number. A compile-time check compares both tables, so a new
 * message needs its lines and its entry in the same change. Nothing is modified at run time, and
 * the results point into the tables.
 */
#include "messages/message_catalogue.h"

#include <algorithm>
#include <array>

namespace {

// The family is part of the key because numbers repeat: WARNING #1, ERROR #1 and DOS ERROR #1 are
// three different messages. SYSTEM ERRORs belong to a further family that has no rows in these
// tables.
constexpr MessageFamily W = MessageFamily::warning;
constexpr MessageFamily E = MessageFamily::error;
constexpr MessageFamily D = MessageFamily::dos_error;

// Every line of every message, grouped by message, in display order.  Two
// blanks inside a text are part of it; \xE1 is the beta sign and \xF8 the
// degree sign of code page 437.
constexpr MessageLine lines[] = {
    // WARNING #1
    {W, 1, 12, 19, "You have exceeded the standard ratio limit for"},
    {W, 1, 13, 19, "dP/P1 <= 1.0 for dP (inches WC) and P1 (psia)."},
    {W, 1, 14, 19, "Cannot guarantee accuracy of flow coefficient!"},
    // WARNING #2
    {W, 2, 12, 17, "The minimum allowable line size for the selected"},
    {W, 2, 13, 17, "orifice  style is %4.1f %s.   Cannot  guarantee"},
    {W, 2, 14, 17, "accuracy of flow coefficient!"},
    // WARNING #3
    {W, 3, 12, 17, "The maximum allowable line size for the selected"},
    {W, 3, 13, 17, "orifice style  is %6.1f %s.   Cannot guarantee"},
    {W, 3, 14, 17, "accuracy of flow coefficient!"},
    // WARNING #4
    {W, 4, 12, 20, "Recommended beta range is:"},
    {W, 4, 13, 32, "%4.2f <= \xE1 <= %4.2f"},
    {W, 4, 14, 20, "Calculated \xE1 is %7.5f"},
    {W, 4, 15, 20, "Flow coefficient accuracy shall diminish!"},
    // WARNING #6
    {W, 6, 12, 16, "Minimum %4s Reynolds number for this application is"},
    {W, 6, 13, 16, "%6.0f.  Calculated Reynolds number is %6.0f."},
    {W, 6, 14, 16, "Cannot guarantee accuracy of flow coefficient!"},
    // WARNING #7
    {W, 7, 12, 15, "Maximum %4s Reynolds number for this application is"},
    {W, 7, 13, 15, "%8.0f.  Calculated Reynolds number is %8.0f."},
    {W, 7, 14, 15, "Cannot guarantee accuracy of flow coefficient!"},
    // WARNING #8
    {W, 8, 12, 16, "Minimum pipe Reynolds number for concentric orifice"},
    {W, 8, 13, 16, "plates is 2000.  Calculated Reynolds number is %3.0f."},
    {W, 8, 14, 16, "Suggest using quadrant or conical entrance orfice!"},
    // WARNING #9
    {W, 9, 12, 16, "Setting critical  flowmeter style to a square-edged"},
    {W, 9, 13, 16, "orifice plate.  Please change meter type from pull-"},
    {W, 9, 14, 16, "down menu if a different style meter is required!"},
    // WARNING #10
    {W, 10, 12, 16, "Setting flowmeter  style to conventional  concentric"},
    {W, 10, 13, 16, "orifice plate with flange taps.  Please change meter"},
    {W, 10, 14, 16, "type if a different style meter is required!"},
    // WARNING #11
    {W, 11, 12, 16, "Cp/Cv ratio (k) must be greater than 1.0 in order to"},
    {W, 11, 13, 16, "size orifice.  Please check your data!"},
    // WARNING #12
    {W, 12, 12, 24, "Maximum beta for this meter is:"},
    {W, 12, 13, 33, "\xE1 < %4.2f"},
    {W, 12, 14, 24, "Calculated \xE1 is %7.5f"},
    {W, 12, 15, 24, "Maximum limits have been exceeded."},
    {W, 12, 16, 24, "User should proceed with caution!"},
    // WARNING #13
    {W, 13, 12, 16, "Calculated drain/vent hole factor is greater than the"},
    {W, 13, 13, 16, "maximum recommended Fdh of 1.02!"},
    // WARNING #14
    {W, 14, 12, 16, "You cannot set the reference temperature for the dP"},
    {W, 14, 13, 16, "cell with the current dP units system."},
    // WARNING #15
    {W, 15, 12, 18, "The dP reference temperature  for the selected"},
    {W, 15, 13, 18, "discharge coefficient standard should be 60\xF8" "F."},
    // WARNING #16
    {W, 16, 12, 18, "The dP reference temperature  for the selected"},
    {W, 16, 13, 18, "discharge coefficient standard should be 68\xF8" "F."},
    // WARNING #17
    {W, 17, 12, 16, "Material  temperature limits are out of bounds for"},
    {W, 17, 13, 16, "the given element material.  Please make a note of"},
    {W, 17, 14, 16, "the data furnished for this application and notify"},
    {W, 17, 15, 16, "Velkarn for a resolution!"},
    // WARNING #18
    {W, 18, 12, 16, "Material temperature  limits are out of bounds for"},
    {W, 18, 13, 16, "the given  piping material.  Please make a note of"},
    {W, 18, 14, 16, "the data furnished for this application and notify"},
    {W, 18, 15, 16, "Velkarn for a resolution!"},
    // WARNING #19
    {W, 19, 13, 16, "Calculated bore is less than 1.0 inch.  Should not"},
    {W, 19, 14, 16, "use a vent or drain hole for this application."},
    // WARNING #23
    {W, 23, 5, 16, "Sizing parameter has not been calculated for this"},
    {W, 23, 6, 16, "calculation.  Skipping to next record..."},
    // WARNING #24
    {W, 24, 5, 16, "Printer is out of paper.  Add paper and press any"},
    {W, 24, 6, 16, "key to continue printing..."},
    // WARNING #25
    {W, 25, 12, 16, "Valid temperature  range for H-B-T liquid density"},
    {W, 25, 13, 16, "correlation exceeded.   Cannot guarantee accuracy"},
    {W, 25, 14, 16, "of the calculated density due to extrapolation!"},
    // WARNING #26
    {W, 26, 12, 16, "Error encountered importing  data for tag number"},
    {W, 26, 13, 34, "%-12s"},
    // Why the row was skipped: the column at fault and what is wrong there.
    {W, 26, 14, 16, "%s"},
    {W, 26, 15, 16, "Cannot guarantee results of calculation.  Please"},
    {W, 26, 16, 16, "check all data for this tag prior to calculating"},
    {W, 26, 17, 16, "the sizing parameter!"},
    // WARNING #27
    {W, 27, 11, 0, "%s"},
    {W, 27, 12, 13, "is outside the normal range of the equation of state."},
    {W, 27, 13, 13, "The calculation goes on, but the uncertainty of the"},
    {W, 27, 14, 13, "gas properties is larger than in the normal range!"},
    // WARNING #28
    {W, 28, 12, 14, "A mixture file holds at most 15 components; this"},
    {W, 28, 13, 14, "gas analysis has %d.  The file was not saved!"},
    // WARNING #29
    {W, 29, 12, 16, "Liquid vapor pressure is above the pressure in the"},
    {W, 29, 13, 16, "meter:  Pv %.3f %s > P2 %.3f %s"},
    {W, 29, 14, 16, "The liquid may flash or cavitate.  Please check the"},
    {W, 29, 15, 16, "flowing pressure and the differential!"},
    // WARNING #31
    {W, 31, 12, 16, "The pressure ratio p2/p1 must be at least %4.2f for"},
    {W, 31, 13, 16, "the selected standard.  Calculated p2/p1 is %5.3f."},
    {W, 31, 14, 16, "Cannot guarantee accuracy of expansion factor!"},
    // ERROR #1
    {E, 1, 12, 19, "The data entered will not iterate to a valid"},
    {E, 1, 13, 19, "solution.  Check your data carefully!       "},
    // ERROR #2
    {E, 2, 12, 18, "The pipe size must be 1/2\" <= D <= 1-1/2\" for"},
    {E, 2, 13, 18, "honed orifice meter runs.  Change pipe size!"},
    // ERROR #3
    {E, 3, 12, 19, "The highlighed data is missing.  Must enter"},
    {E, 3, 13, 19, "values for this data prior to calculating!"},
    // ERROR #4
    {E, 4, 12, 18, "Two phase flow factor is only valid for vapor"},
    {E, 4, 13, 18, "mass flow equation.  Please re-select fluid!"},
    // ERROR #5
    {E, 5, 12, 20, "Maximum flow is less than the normal flow."},
    {E, 5, 13, 20, "Please correct prior to calculating!"},
    // ERROR #6
    {E, 6, 12, 19, "Water vapor factor is only valid for gas and "},
    {E, 6, 13, 19, "vapor flow equations!"},
    // ERROR #7
    {E, 7, 12, 18, "Saturated liquid factor is only valid for the"},
    {E, 7, 13, 18, "liquid flow equations!"},
    // ERROR #8
    {E, 8, 12, 18, "Only upstream pressure taps are valid for the"},
    {E, 8, 13, 18, "critical flow equations!"},
    // ERROR #9
    {E, 9, 12, 17, "Manometer factor is not applicable for critical"},
    {E, 9, 13, 17, "flow equations!"},
    // ERROR #10
    {E, 10, 12, 18, "Margins and characters per inch configured for"},
    {E, 10, 13, 18, "the printer setup are invalid!"},
    // ERROR #11
    {E, 11, 12, 18, "Orifice bore diameter is greater than the pipe"},
    {E, 11, 13, 18, "inside diameter.  Please correct!"},
    // ERROR #12
    {E, 12, 12, 17, "Drain or vent factors are not applicable for the"},
    {E, 12, 13, 17, "selected meter type!"},
    // ERROR #13
    {E, 13, 12, 15, "Liquid  vapor  pressure is greater than or equal to"},
    {E, 13, 13, 15, "the upstream static pressure.  Cannot calculate the"},
    {E, 13, 14, 15, "choked pressure drop!"},
    // ERROR #14
    {E, 14, 12, 16, "Sizing parameter not  calculated or fluid data has"},
    {E, 14, 13, 16, "been changed.  Must calculate before printing!"},
    // ERROR #15
    {E, 15, 12, 16, "Sizing parameter  not calculated.   Must calculate"},
    {E, 15, 13, 16, "the sizing parameter before creating data sheet!"},
    // ERROR #16
    {E, 16, 12, 16, "Sizing parameter not  calculated or fluid data has"},
    {E, 16, 13, 16, "been changed.  Must calculate before saving file!"},
    // ERROR #17
    {E, 17, 12, 17, "Invalid or corrupted data file.  Cannot retrieve"},
    {E, 17, 13, 17, "information.  Recommend deleting file!"},
    // ERROR #18
    {E, 18, 12, 16, "Given pressure and temperature condition indicate"},
    {E, 18, 13, 16, "that the fluid is in the liquid state!"},
    // ERROR #19
    {E, 19, 12, 16, "Given pressure and temperature condition indicate"},
    {E, 19, 13, 16, "that the fluid is in the vapor state!"},
    // ERROR #20
    {E, 20, 9, 17, "Fluid vapor press @ Base Temp < Base Press, Pb"},
    {E, 20, 10, 0, "%.4f %s < %.4f %s"},
    {E, 20, 12, 12, "Fluid property  correlation  indicates  that  the selected"},
    {E, 20, 13, 12, "fluid is  in the liquid state at  current Base Conditions."},
    {E, 20, 14, 12, "Quorvel cannot calculate the Base Condition vapor proper-"},
    {E, 20, 15, 12, "ties.  You must select from vapor mass sizing or gas volu-"},
    {E, 20, 16, 12, "metric sizing at flowing conditions."},
    // ERROR #21
    {E, 21, 10, 17, "Fluid vapor press @ Flow Temp < Flow Press, Pf"},
    {E, 21, 11, 0, "%.4f %s < %.4f %s"},
    {E, 21, 13, 12, "Fluid property  correlation  indicates  that the selected"},
    {E, 21, 14, 12, "fluid is in the liquid state at given Flowing Conditions."},
    {E, 21, 15, 12, "Cannot calculate the vapor properties.  Aborting..."},
    // ERROR #22
    {E, 22, 9, 17, "Fluid vapor press @ Base Temp > Base Press, Pb"},
    {E, 22, 10, 0, "%.4f %s > %.4f %s"},
    {E, 22, 12, 11, "Fluid property  correlation  indicates  that  the  selected"},
    {E, 22, 13, 11, "fluid is  in the vapor  state  at  current Base Conditions."},
    {E, 22, 14, 11, "Quorvel cannot calculate the Base Condition liquid proper-"},
    {E, 22, 15, 11, "ties.  You must select from  liquid volumetric or mass flow"},
    {E, 22, 16, 11, "sizing at flowing conditions."},
    // ERROR #23
    {E, 23, 10, 17, "Fluid vapor press @ Flow Temp > Flow Press, Pf"},
    {E, 23, 11, 0, "%.4f %s > %.4f %s"},
    {E, 23, 13, 12, "Fluid property  correlation  indicates  that the selected"},
    {E, 23, 14, 12, "fluid is in the vapor state at given  Flowing Conditions."},
    {E, 23, 15, 12, "Cannot calculate the liquid properties.  Aborting..."},
    // ERROR #24
    {E, 24, 12, 16, "The properties database file \"PROPERTY.DAT\" is not"},
    {E, 24, 13, 16, "present. Cannot access the properties database!"},
    // Where it was looked for, the current directory first.
    {E, 24, 15, 16, "Looked for as:"},
    {E, 24, 16, 18, "%s"},
    {E, 24, 17, 18, "%s"},
    {E, 24, 18, 18, "%s"},
    // ERROR #25
    {E, 25, 12, 16, "This fluid component exists in the mixture table."},
    {E, 25, 13, 16, "To change, revise the mole fraction."},
    // ERROR #26
    {E, 26, 12, 17, "The total weight percent must equal 100 percent"},
    {E, 26, 13, 17, "before calculating the mix properties."},
    // ERROR #27
    {E, 27, 12, 16, "The properties data  in \"PROPERTIES.DAT\" database"},
    {E, 27, 13, 16, "is not complete and the flowing or base condition"},
    {E, 27, 14, 16, "properties could not be determined.  Aborting..."},
    // ERROR #28
    {E, 28, 12, 17, "The properties data in \"PROPERTIES.DAT\" database"},
    {E, 28, 13, 17, "is not complete and  the viscosity for the given"},
    {E, 28, 14, 17, "fluid could not be determined."},
    // ERROR #29
    {E, 29, 12, 17, "The properties data in \"PROPERTIES.DAT\" database"},
    {E, 29, 13, 17, "is not complete and  the specific heat ratio for"},
    {E, 29, 14, 17, "the vapor fluid could not be determined."},
    // ERROR #30
    {E, 30, 12, 13, "The Antoine's coefficient data in the \"PROPERTIES.DAT\""},
    {E, 30, 13, 13, "database is not  complete and the fluid vapor pressure"},
    {E, 30, 14, 13, "for the base condition could not be determined."},
    // ERROR #31
    {E, 31, 12, 13, "The Antoine's coefficient data in the \"PROPERTIES.DAT\""},
    {E, 31, 13, 13, "database is not  complete and the fluid vapor pressure"},
    {E, 31, 14, 13, "for the flowing condition could not be determined."},
    // ERROR #32
    {E, 32, 12, 24, "No project file is open!  A project"},
    {E, 32, 13, 24, "file must be open before performing"},
    {E, 32, 14, 24, "this function."},
    // ERROR #33
    {E, 33, 12, 23, "A project  file  is open!  All project"},
    {E, 33, 13, 23, "files must be closed before performing"},
    {E, 33, 14, 23, "this function."},
    // ERROR #34
    {E, 34, 12, 23, "An error occurred while reindexing the"},
    {E, 34, 13, 23, "project file.  Cannot  reconstruct the"},
    {E, 34, 14, 23, "database index file."},
    // ERROR #35
    {E, 35, 12, 21, "The project file name must be specified"},
    {E, 35, 13, 21, "before it can be saved!  Please specify"},
    {E, 35, 14, 21, "the project file name."},
    // ERROR #36
    {E, 36, 12, 21, "Error opening  project batch calculation"},
    {E, 36, 13, 21, "data check file, \"%s.chk.\"  Cannot"},
    {E, 36, 14, 21, "print errors to project data check file!"},
    // ERROR #37
    {E, 37, 12, 13, "The given max meter differential exceeds the allowable"},
    {E, 37, 13, 13, "pressure drop, i.e.,  downstream pressure is less than"},
    {E, 37, 14, 13, "an absolute vacuum which is not physically possible!"},
    // ERROR #38
    {E, 38, 11, 0, "%s"},
    {E, 38, 12, 13, "is not one of the 21 components of the AGA-8 detail"},
    {E, 38, 13, 13, "and GERG-2008 equations of state.  Remove it from the"},
    {E, 38, 14, 13, "mixture or choose another equation of state!"},
    // ERROR #39
    {E, 39, 11, 0, "%s"},
    {E, 39, 12, 13, "The equation of state gives no physical density of"},
    {E, 39, 13, 13, "the gas at this pressure and temperature (a liquid-"},
    {E, 39, 14, 13, "like or unstable state).  The properties could not"},
    {E, 39, 15, 13, "be determined.  Aborting..."},
    // ERROR #40
    {E, 40, 12, 16, "The project file is in use by another program:"},
    {E, 40, 13, 18, "%s"},
    {E, 40, 14, 16, "Please try again when it has finished with the file!"},
    // ERROR #41
    {E, 41, 12, 16, "This file %s."},
    {E, 41, 13, 16, "It cannot be opened as a project file; it has"},
    {E, 41, 14, 16, "been left as it is."},
    // ERROR #42
    {E, 42, 12, 15, "The path of the project file is %d characters long."},
    {E, 42, 13, 15, "A project file can be opened under a path of at most"},
    {E, 42, 14, 15, "%d characters.  Please use a shorter path!"},
    // ERROR #43
    {E, 43, 12, 16, "Sizing parameter  not calculated.   Must calculate"},
    {E, 43, 13, 16, "before the flow uncertainty can be shown!"},
    // ERROR #45
    {E, 45, 12, 0, "Given pressure and temperature condition lies outside"},
    {E, 45, 13, 0, "%s:  %.1f to %.1f %s at %.1f %s or less,"},
    {E, 45, 14, 0, "and to %.1f %s at %.1f %s or less."},
    // ERROR #46
    {E, 46, 12, 15, "PDF output needs the cairo graphics library, which"},
    {E, 46, 13, 15, "is not installed (Debian package libcairo2)!"},
    // ERROR #47
    {E, 47, 12, 15, "PDF output needs a monospaced font with box-drawing"},
    {E, 47, 13, 15, "characters (Debian package fonts-dejavu-core)!"},
    // ERROR #100
    {E, 100, 10, 18, "Configuration file \"QUORVEL.INI\" corrupted!"},
    {E, 100, 11, 18, "Cannot remove  and overwrite until Dos file"},
    {E, 100, 12, 18, "attribute revised to READ/WRITE."},
    // ERROR #101
    {E, 101, 11, 19, "Corrupted configuration file \"QUORVEL.INI\"."},
    {E, 101, 12, 19, "Please reconfigure!"},
    // ERROR #102
    // No drive letters on this system: a data path is refused when it is
    // not absolute.
    {E, 102, 12, 30, "Path must be absolute!"},
    // ERROR #103
    {E, 103, 12, 30, "Path name is invalid!"},
    // ERROR #104
    {E, 104, 12, 13, "QUORVEL.EXE file not found.  You must start the program"},
    {E, 104, 13, 13, "from the Quorvel drive and directory."},
    {E, 104, 14, 0, "---> Aborting operation! <---"},
    // ERROR #105
    {E, 105, 12, 15, "Network file \"QUORVEL.NET\" is improperly configured!"},
    {E, 105, 13, 15, "Refer to User's Guide for instructions on the proper"},
    {E, 105, 14, 15, "network configuration or call your network manager."},
    // DOS ERROR #1
    {D, 1, 12, 28, "No such file or directory!"},
    // DOS ERROR #2
    {D, 2, 12, 33, "Bad file number!"},
    // DOS ERROR #3
    {D, 3, 12, 19, "Not enough DOS memory to perform operation!"},
    // DOS ERROR #4
    {D, 4, 12, 26, "File access permission denied!"},
    // DOS ERROR #5
    {D, 5, 12, 31, "Too many files open!"},
    // DOS ERROR #6
    {D, 6, 12, 25, "No space left on storage device!"},
    {D, 6, 13, 25, "-----> ABORTING OPERATION <-----"},
    // DOS ERROR #7
    {D, 7, 12, 18, "Error opening print device for printing file!"},
    {D, 7, 13, 18, "------------> ABORTING OPERATION <-----------"},
};

// These values go into the frame member of an entry. Of the entries below, only ERROR #20 to #23
// take the single frame; the others get the double vertical one, by default or from plain.
constexpr int8_t frame_double_vertical = 4;
constexpr int8_t frame_single = 1;

// Builds an entry without extents of its own. Only the family E changes the wait; warnings and DOS
// errors share message_wait_ms. The options are handed through unchanged, so a message with values
// can also be built here by passing msg_values.
constexpr MessageEntry plain(MessageFamily family, int number, uint8_t options = 0) {
    // The casts are needed because braces refuse a narrowing conversion from an int that is not a
    // constant, and a parameter is not one even in a constexpr function. They also silence the
    // range check, so a number has to fit 16 bits; the highest in use is 105.
    return {family, static_cast<int16_t>(number),
            static_cast<int16_t>(family == E ? plain_error_wait_ms : message_wait_ms),
            frame_double_vertical, options, {}};
}

// Sets the options to exactly msg_values and accepts extents and a frame. For a warning with empty
// extents the result equals plain(W, n, msg_values). For an error it does not: plain would choose
// plain_error_wait_ms, while this function takes message_wait_ms for every family.
constexpr MessageEntry with_values(MessageFamily family, int number, MessageExtent fixed,
                                   int8_t frame = frame_double_vertical) {
    // No other option can be combined here; an entry that needs msg_values together with another
    // flag has to go through plain, which takes the flags joined with |.
    return {family, static_cast<int16_t>(number), message_wait_ms, frame, msg_values, fixed};
}

// The order of the entries has no effect on a lookup by family and number, but message_entries
// hands them out in this order. The numbers have gaps, for example WARNING #5 and ERROR #44, so a
// caller must not count through them. The entries with msg_values are those whose lines hold
// printf conversions such as %4.2f. The compile-time check does not look at this, so whoever adds
// a conversion to a text must set the option by hand. The extents leave room for the text with its
// values filled in: the first line of WARNING #6 has 51 characters as a format but 52 once %4s is
// four wide. From column 16 it ends in column 67, and the right extent is 69.
constexpr MessageEntry entries[] = {
    // Plain warnings.
    plain(W, 1), plain(W, 9), plain(W, 10),
    plain(W, 11), plain(W, 13), plain(W, 14), plain(W, 15), plain(W, 16), plain(W, 17),
    plain(W, 18), plain(W, 19), plain(W, 23), plain(W, 24, msg_key_first), plain(W, 25),
    // Warnings with values.
    with_values(W, 2, {11, 15, 15, 66}),
    with_values(W, 3, {11, 15, 15, 66}),
    with_values(W, 4, {11, 18, 16, 62}),
    with_values(W, 6, {11, 14, 15, 69}),
    with_values(W, 7, {11, 13, 15, 69}),
    with_values(W, 8, {}),
    with_values(W, 12, {11, 22, 17, 59}),
    with_values(W, 26, {}),
    with_values(W, 27, {}),
    with_values(W, 28, {}),
    with_values(W, 29, {}),
    with_values(W, 31, {11, 14, 15, 69}),
    // Plain errors.
    plain(E, 1), plain(E, 2), plain(E, 3), plain(E, 4), plain(E, 5), plain(E, 6), plain(E, 7),
    plain(E, 8), plain(E, 9), plain(E, 10), plain(E, 11), plain(E, 12), plain(E, 13),
    plain(E, 14), plain(E, 15), plain(E, 16), plain(E, 17), plain(E, 18), plain(E, 19),
    plain(E, 24, msg_values), plain(E, 25), plain(E, 26), plain(E, 27), plain(E, 28), plain(E, 29),
    plain(E, 30), plain(E, 31), plain(E, 32), plain(E, 33), plain(E, 34), plain(E, 35),
    plain(E, 36, msg_values), plain(E, 37), plain(E, 38, msg_values), plain(E, 39, msg_values),
    plain(E, 40, msg_values), plain(E, 41, msg_values), plain(E, 42, msg_values),
    plain(E, 43), plain(E, 45, msg_values), plain(E, 46), plain(E, 47),
    plain(E, 100, msg_clears_screen | msg_fixed_box), plain(E, 101, msg_clears_screen | msg_fixed_box),
    plain(E, 102, msg_fixed_box), plain(E, 103, msg_fixed_box),
    plain(E, 104, msg_clears_screen), plain(E, 105, msg_clears_screen),
    // Errors with a vapour pressure: single-line frames at fixed extents.
    with_values(E, 20, {8, 10, 17, 71}, frame_single),
    with_values(E, 21, {9, 10, 16, 70}, frame_single),
    with_values(E, 22, {8, 9, 17, 71}, frame_single),
    with_values(E, 23, {9, 10, 16, 70}, frame_single),
    // DOS errors.
    plain(D, 1), plain(D, 2), plain(D, 3), plain(D, 4), plain(D, 5), plain(D, 6), plain(D, 7),
};

// Run-time error codes (errno; 100 is a print device that cannot be opened)
// and the DOS ERROR each raises.
struct DosCode {
    // The key of the search, the value a failed operation reported.
    int code;
    // The number within the DOS ERROR family, which must have an entry and lines above; the
    // compile-time check does not cover this link.
    int number;
};
// The table is small because dos_code_for in file_errors.cpp first folds related codes together:
// EDQUOT becomes ENOSPC, which is 28 and raises DOS ERROR #6, and EISDIR becomes EACCES, which is
// 13 and raises #4. The codes are unique, so the first match is the only one.
constexpr DosCode dos_codes[] = {{2, 1}, {9, 2}, {12, 3}, {13, 4}, {24, 5}, {28, 6}, {100, 7}};

// The one definition of belonging to a message, used by the lookup and by the consistency check,
// so that both agree. It is constexpr because the check runs in the compiler.
constexpr bool same(const MessageLine& l, MessageFamily family, int number) {
    return l.family == family && l.number == number;
}

// Finds the lines of a message as one run of the table and returns a view of it without copying.
// WARNING #2 starts at index 3, behind the three lines of WARNING #1, and the run stops at index
// 6, where WARNING #3 begins, so the view has three lines. The result is right only if the lines
// of a message are adjacent, which catalogue_consistent makes sure of.
constexpr std::span<const MessageLine> lines_of(MessageFamily family, int number) {
    // For an unknown message this is the end of the table. The second search then has nothing to
    // look at and the view comes out empty, so no special case is needed.
    const auto* first = std::find_if(std::begin(lines), std::end(lines),
                                     [&](const MessageLine& l) { return same(l, family, number); });
    // Looks for the first line that does not belong to the message, starting at the first that
    // does. The last message in the table has no such line, and the end of the table closes its
    // run.
    const auto* last = std::find_if(first, std::end(lines),
                                    [&](const MessageLine& l) { return !same(l, family, number); });
    // The cast is needed because a pointer difference is signed. It cannot be negative here, as
    // last is searched from first onwards.
    return {first, static_cast<std::size_t>(last - first)};
}

// Each entry has lines, held together in one run of the table, and
// every line belongs to an entry.
constexpr bool catalogue_consistent() {
    // Sums the lines reached through the entries, to be compared with the size of the table at the
    // end.
    std::size_t counted = 0;
    for (const MessageEntry& e : entries) {
        // This is the same lookup that message_lines uses at run time, so the check tests what
        // callers will get.
        auto ls = lines_of(e.family, e.number);
        // An entry without text fails here, for example when its number is mistyped or its lines
        // were not added.
        if (ls.empty()) return false;
        // The first line behind the run; for the last message it is the end of the table, and the
        // search below finds nothing.
        const auto* after = ls.data() + ls.size();
        // A line of the same message further down means that its group was split. lines_of would
        // return only the first part and the rest would never be displayed, so the build is
        // stopped.
        if (std::find_if(after, std::end(lines), [&](const MessageLine& l) {
                return same(l, e.family, e.number);
            }) != std::end(lines))
            return false;
        // Each run counts in full. An entry listed twice adds its lines twice and pushes the sum
        // above the size of the table.
        counted += ls.size();
    }
    // Lines that no entry claims leave the sum short. If the three lines of WARNING #1 lost their
    // entry, the sum would be three below the size of the table.
    return counted == std::size(lines);
}
// Runs the check in every build at no cost at run time. When it fails after an edit, look for an
// entry without lines, lines without an entry, an entry given twice, or a group of lines that was
// torn apart.
static_assert(catalogue_consistent());

}  // namespace

// Searches from front to back and returns the address of the table entry itself. The pointer stays
// valid for the whole run and must not be freed. The caller has to be ready for nullptr, which
// stands for a number in one of the gaps and also for any SYSTEM ERROR, whose family has no entry
// here.
const MessageEntry* find_message(MessageFamily family, int number) {
    for (const MessageEntry& e : entries)
        if (e.family == family && e.number == number) return &e;
    return nullptr;
}

// Gives code outside this file access to lines_of, which is local to it. An unknown message yields
// an empty view instead of an error, so a loop over the result simply does nothing. The texts come
// back as they stand in the table, with their conversions not yet filled in.
std::span<const MessageLine> message_lines(MessageFamily family, int number) {
    return lines_of(family, number);
}

// Translates a run-time error code into the number to look up in the DOS ERROR family: 13 gives 4,
// whose line reads "File access permission denied!". Codes such as those dos_code_for passes
// through unchanged may be missing from the table, so the result has to be compared with 0 before
// it is used.
int dos_error_number(int code) {
    for (const DosCode& d : dos_codes)
        if (d.code == code) return d.number;
    // 0 can serve as the answer for an unknown code because the DOS ERRORs are numbered from 1.
    return 0;
}

// Hands out the whole table for code that walks through all messages, in table order and not
// sorted by number. Together with message_lines it reaches every line, since each line belongs to
// an entry.
std::span<const MessageEntry> message_entries() { return entries; }
