/*
 * Ties the fixed component table to database records and to the mole fractions of a gas.
 * natural_gas_records_mismatched reads the record of each table row and hands it to
 * natural_gas_component_of, so both rest on the same test of number and name.
 */
#include "fluids/natural_gas_components.h"

#include "record/fixed_text.h"

int natural_gas_component_of(const PropertyRecord& record) {
    for (int i = 0; i < natural_gas_component_count; ++i) {
        const NaturalGasComponent& c = natural_gas_components[static_cast<std::size_t>(i)];
        // Record numbers are unique in the table, so a wrong name settles the answer without
        // searching further.
        if (c.record_number == record.record_number) return text_of(record.name) == c.database_name ? i : -1;
    }
    return -1;
}

int natural_gas_component_by_key(std::string_view key) {
    for (int i = 0; i < natural_gas_component_count; ++i)
        if (natural_gas_components[static_cast<std::size_t>(i)].key == key) return i;
    return -1;
}

uint32_t natural_gas_records_mismatched(RecordReader read) {
    uint32_t missing = 0;
    for (int i = 0; i < natural_gas_component_count; ++i) {
        PropertyRecord record;
        clear_record(record);
        const int16_t number = natural_gas_components[static_cast<std::size_t>(i)].record_number;
        if (!read(number, record) || natural_gas_component_of(record) != i) missing |= 1u << i;
    }
    return missing;
}

PresentComponents present_components(const GasComposition& x, double threshold) {
    PresentComponents p;
    for (int i = 0; i < natural_gas_component_count; ++i) {
        const double xi = x[static_cast<std::size_t>(i)];
        // The negated comparison also skips a NaN fraction, which x <= threshold would let
        // through.
        if (!(xi > threshold)) continue;
        const auto k = static_cast<std::size_t>(p.count++);
        p.index[k] = static_cast<uint8_t>(i);
        p.x[k] = xi;
    }
    return p;
}
