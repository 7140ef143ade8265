// Builds the properties database "property.dat" from data/components.csv:
// one 638-byte record per row, in row order, through the same record codec
// the program reads it with.
//
//     make_property_file components.csv property.dat
//
// The table's header names the columns; every column below must be present.
// A row with a wrong number of fields, a number that does not parse or a
// record number out of sequence stops the build with a message naming the
// line.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "fluids/property_record.h"
#include "record/fixed_text.h"

namespace {

// The fields of one CSV line; a field in double quotes may hold commas, and
// "" inside it stands for one quote.
bool split_csv(const std::string& line, std::vector<std::string>& fields) {
    fields.clear();
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // A doubled quote has to be tested before a closing one, and the extra step skips its
            // second half. The field "a ""b""" in the file comes out as a "b".
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field.push_back('"');
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field.push_back(c);
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(field);
            field.clear();
        } else if (c != '\r') {
            // Outside quotes a carriage return is dropped, so the last field of a line ending in
            // CRLF reads the same as with a bare LF.
            field.push_back(c);
        }
    }
    // No comma follows the last field, so it is added here; a line ending in a comma therefore
    // gets a final empty field.
    fields.push_back(field);
    // A quote still open at the end of the line is an error, so a quoted field cannot run over
    // several lines.
    return !quoted;
}

// A view of one split line that looks fields up by column name. It holds references only, so the
// fields and the column map must outlive it; the line number serves the error messages.
struct Row {
    const std::vector<std::string>& fields;
    const std::map<std::string, std::size_t>& columns;
    int line;

    // Both lookups throw if they miss. main prevents that by checking the needed columns first and
    // refusing rows whose field count differs from the header's.
    const std::string& text(const std::string& column) const { return fields.at(columns.at(column)); }

    double number(const std::string& column) const {
        const std::string& s = text(column);
        char* end = nullptr;
        // strtod sets errno on a range error but does not clear it on success, so an old value
        // would look like a failure.
        errno = 0;
        const double v = std::strtod(s.c_str(), &end);
        // An empty field needs its own test because strtod then stops at the terminator, just as
        // it does after a good number. For "12x" it stops at the x, and the field is refused.
        if (s.empty() || *end != '\0' || errno == ERANGE) fail(column, s);
        return v;
    }

    int16_t code(const std::string& column) const {
        const double v = number(column);
        // The round trip through int16_t refuses fractions: 2.5 becomes 2, which no longer equals
        // the value read.
        if (v != static_cast<int16_t>(v)) fail(column, text(column));
        return static_cast<int16_t>(v);
    }

    [[noreturn]] void fail(const std::string& column, const std::string& value) const {
        std::cerr << "line " << line << ": column " << column << ": bad value \"" << value << "\"\n";
        std::exit(1);
    }
};

// main checks these names, together with the interaction columns it generates from kij_columns,
// before it reads a row.
const char* const required_columns[] = {
    "record_number", "name", "formula", "mol_weight", "crit_temp_K", "crit_press_bar", "crit_vol_cm3mol",
    "acentric", "dipole_debye", "cp_a", "cp_b", "cp_c", "cp_d", "vp_equation", "vp_a", "vp_b", "vp_c", "vp_d",
    "vp_tmin_K", "visc_equation", "visc_a", "visc_b", "visc_c", "visc_d", "hbt_class", "hbt_crit_temp_K",
    "hbt_omega", "hbt_vstar_lmol",
};

// Interaction set m of the record comes from the columns with this prefix
// (slots 0 to 7): Soave-Redlich-Kwong is code 1, Redlich-Kwong code 3.
struct KijColumns {
    // Index into the record's kij array.
    int set;
    const char* prefix;
};
constexpr KijColumns kij_columns[] = {{1, "srk_k"}, {3, "rk_k"}};

PropertyRecord record_of(const Row& row) {
    PropertyRecord r;
    const std::string& name = row.text("name");
    const std::string& formula = row.text("formula");
    // The limit leaves at least one byte of the name field unused. Lengths are checked before the
    // text is stored, so an overlong name stops the build.
    if (name.empty() || name.size() >= sizeof r.name) row.fail("name", name);
    if (formula.size() > 10) row.fail("formula", formula);
    set_text(r.name, name);
    set_text(r.formula, formula);
    r.record_number = row.code("record_number");
    r.vp_equation = row.code("vp_equation");
    r.visc_equation = row.code("visc_equation");
    r.hbt_class = row.code("hbt_class");
    r.mol_weight = row.number("mol_weight");
    r.crit_temp = row.number("crit_temp_K");
    r.crit_press = row.number("crit_press_bar");
    r.crit_vol = row.number("crit_vol_cm3mol");
    r.acentric = row.number("acentric");
    r.dipole = row.number("dipole_debye");
    r.cp_a = row.number("cp_a");
    r.cp_b = row.number("cp_b");
    r.cp_c = row.number("cp_c");
    r.cp_d = row.number("cp_d");
    r.vp_a = row.number("vp_a");
    r.vp_b = row.number("vp_b");
    r.vp_c = row.number("vp_c");
    r.vp_d = row.number("vp_d");
    r.vp_tmin = row.number("vp_tmin_K");
    r.visc_a = row.number("visc_a");
    r.visc_b = row.number("visc_b");
    r.visc_c = row.number("visc_c");
    r.visc_d = row.number("visc_d");
    r.hbt_crit_temp = row.number("hbt_crit_temp_K");
    r.hbt_omega = row.number("hbt_omega");
    r.hbt_vstar = row.number("hbt_vstar_lmol");
    // For set 1 and slot 3 the column is srk_k3, and its value goes to kij[1][3]. Sets not listed
    // keep what a new PropertyRecord holds.
    for (const KijColumns& k : kij_columns)
        for (std::size_t u = 0; u < 8; ++u)
            r.kij[static_cast<std::size_t>(k.set)][u] = row.number(k.prefix + std::to_string(u));
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_property_file components.csv property.dat\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    std::string line;
    std::vector<std::string> header;
    if (!std::getline(in, line) || !split_csv(line, header)) {
        std::cerr << argv[1] << ": no header line\n";
        return 1;
    }
    std::map<std::string, std::size_t> columns;
    // Fields are found through this map, so the columns may stand in any order and extra ones are
    // ignored. If a name occurs twice, the later column wins.
    for (std::size_t i = 0; i < header.size(); ++i) columns[header[i]] = i;
    std::vector<std::string> needed(std::begin(required_columns), std::end(required_columns));
    for (const KijColumns& k : kij_columns)
        for (int u = 0; u < 8; ++u) needed.push_back(k.prefix + std::to_string(u));
    for (const std::string& c : needed)
        if (!columns.count(c)) {
            std::cerr << argv[1] << ": column " << c << " missing\n";
            return 1;
        }

    // The whole database is gathered in memory, so a bad row ends the program before any output
    // file is opened.
    std::string bytes;
    std::vector<std::string> fields;
    int line_number = 1;
    int expected_record = 1;
    while (std::getline(in, line)) {
        ++line_number;
        // Blank lines are skipped but still counted, which keeps the numbers in messages equal to
        // those of the file.
        if (line.empty() || line == "\r") continue;
        if (!split_csv(line, fields) || fields.size() != header.size()) {
            std::cerr << "line " << line_number << ": " << fields.size() << " fields, the header has "
                      << header.size() << "\n";
            return 1;
        }
        const Row row{fields, columns, line_number};
        const PropertyRecord r = record_of(row);
        // Records have no index and are found by position: record n starts at (n - 1) times the
        // record size, so record 3 is at byte 1276. A gap or a duplicate would shift every later
        // record away from its number.
        if (r.record_number != expected_record) row.fail("record_number", row.text("record_number"));
        ++expected_record;
        uint8_t out[property_record_size] = {};
        encode_property_record(r, out);
        bytes.append(reinterpret_cast<const char*>(out), sizeof out);
    }

    // Written beside the target and renamed, so an interrupted build leaves
    // no half-written database behind.
    const std::string target = argv[2];
    // The temporary name is in the target's own directory, so the rename stays within one file
    // system.
    const std::string temp = target + ".tmp";
    {
        // The inner block closes the stream before the file is renamed.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing pushes out the buffered bytes before the state is tested, so a write error
        // shows up here and the old target stays as it was.
        if (!out.flush()) {
            std::cerr << temp << ": cannot be written\n";
            return 1;
        }
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        std::cerr << target << ": cannot be replaced\n";
        return 1;
    }
    return 0;
}
