// Test support for the commands for scripts: a command run in-process with
// its standard output and error caught, and a sample tag.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "config/settings.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "shell/script_commands.h"
#include "testing/sample_tags.h"

struct Outcome {
    int status;
    std::string out, err;
};

inline std::string slurp(std::FILE* f) {
    std::string s;
    std::rewind(f);
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) s.append(buf, n);
    std::fclose(f);
    return s;
}

// "quorvel ARGS..." with the settings of the current directory.
inline Outcome run(std::vector<const char*> args) {
    args.insert(args.begin(), "quorvel");
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int status = run_script_command(static_cast<int>(args.size()), args.data(), out, err);
    return {status, slurp(out), slurp(err)};
}

// The natural-gas orifice of the samples under another tag, not calculated.
inline CalcRecord gas_tag(const char* tag) {
    settings_defaults();
    record_new_defaults();
    CalcRecord rec = calc_record;
    load_natural_gas_orifice(rec);
    set_text(rec.tag, tag);
    set_text(rec.service, "Fuel gas");
    return rec;
}
