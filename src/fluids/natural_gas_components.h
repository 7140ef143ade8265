// The 21 components of the natural-gas equations of state (AGA-8 DETAIL and
// GERG-2008), in the order every coefficient table of both methods uses, and
// where each is found in the properties database.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "fluids/property_record.h"

inline constexpr int natural_gas_component_count = 21;

// Mole fractions in the order of natural_gas_components (0 = methane).
using GasComposition = std::array<double, natural_gas_component_count>;

struct NaturalGasComponent {
    std::string_view key;            // methane, carbon_dioxide, ... (the scripts' name)
    std::string_view name;           // as the natural gas analysis lists it
    int16_t record_number;           // its record in property.dat
    std::string_view database_name;  // the name that record holds
};

inline constexpr std::array<NaturalGasComponent, natural_gas_component_count> natural_gas_components = {{
    {"methane", "Methane", 26, "METHANE"},
    {"nitrogen", "Nitrogen", 7, "NITROGEN"},
    {"carbon_dioxide", "Carbon dioxide", 11, "CARBON DIOXIDE"},
    {"ethane", "Ethane", 29, "ETHANE"},
    {"propane", "Propane", 34, "PROPANE"},
    {"isobutane", "Isobutane", 41, "ISOBUTANE"},
    {"n_butane", "n-Butane", 40, "N-BUTANE"},
    {"isopentane", "Isopentane", 46, "ISOPENTANE"},
    {"n_pentane", "n-Pentane", 45, "N-PENTANE"},
    {"n_hexane", "n-Hexane", 52, "N-HEXANE"},
    {"n_heptane", "n-Heptane", 59, "N-HEPTANE"},
    {"n_octane", "n-Octane", 66, "N-OCTANE"},
    {"n_nonane", "n-Nonane", 69, "N-NONANE"},
    {"n_decane", "n-Decane", 71, "N-DECANE"},
    {"hydrogen", "Hydrogen", 1, "HYDROGEN"},
    {"oxygen", "Oxygen", 8, "OXYGEN"},
    {"carbon_monoxide", "Carbon monoxide", 10, "CARBON MONOXIDE"},
    {"water", "Water", 19, "WATER"},
    {"hydrogen_sulfide", "Hydrogen sulfide", 12, "HYDROGEN SULFIDE"},
    {"helium", "Helium", 2, "HELIUM"},
    {"argon", "Argon", 4, "ARGON"},
}};

// The method component (0 to 20) a database record stands for, or -1 when
// it is none of them: its number must be one of the table's and it must hold
// the name the table gives for that number, so a foreign database never
// passes another fluid off as a component.
int natural_gas_component_of(const PropertyRecord& record);

// The component with this key, or -1.
int natural_gas_component_by_key(std::string_view key);

// The components whose table record is missing from the database or holds
// another name, as a bit set (bit i for component i); 0 when the table
// matches.  `read` fills a record by its number and returns false when the
// database has none (find_record of property_database.h fits).
using RecordReader = bool (*)(int number, PropertyRecord& record);
uint32_t natural_gas_records_mismatched(RecordReader read);

// The components with a mole fraction above `threshold`, packed: the methods
// loop over these only.
struct PresentComponents {
    int count = 0;
    std::array<uint8_t, natural_gas_component_count> index{};
    std::array<double, natural_gas_component_count> x{};
};
PresentComponents present_components(const GasComposition& x, double threshold = 0.0);
