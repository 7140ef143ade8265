// Fuzz target: any input is offered as the CSV file of an import.  What the
// reader accepts must be a record the program can hold (codes in range,
// every stored real finite, a tag that is not blank), the counts must add up,
// and nothing may crash, leak or hang; the first rows of the input are read
// as the header, so a file of any shape reaches every rule.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "config/settings.h"
#include "record/calc_file.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "reports/project_csv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    settings_defaults();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    long accepted = 0;
    long told = 0;
    const CsvImport result = import_csv(
        text,
        [&](const CalcRecord& r) {
            ++accepted;
            if (!calc_values_valid(r) || r.calculated != 0) std::abort();
            if (text_of(r.tag).find_first_not_of(' ') == std::string_view::npos) std::abort();
            return true;
        },
        [&](const CsvSkip&) { ++told; });
    if (told != result.skipped_count) std::abort();
    if (accepted != result.imported + result.repeated) std::abort();
    if (result.status != CsvStatus::ok && accepted != 0) std::abort();
    return 0;
}
