// The calculation as a plain library: one call takes a tag's record, sizes
// it and gives back how it ended and every message it raised.
//
//     CalcRecord tag = ...;                  // inputs in the internal units
//     const CalcOutcome outcome = calculate(tag, CalcContext{"J. ENGINEER"});
//     if (outcome.solution == Solution::solved) use(tag.bore, tag.disch_coef, ...);
//     for (const CalcMessage& m : outcome.messages) ...;   // in the order raised
//
// The record passed in is the only record read or written, nothing is drawn
// or waited for and no global state is touched, so calculations of different
// records may run at once on different threads.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "record/calculation_record.h"
#include "sizing/calc_messages.h"
#include "sizing/input_validation.h"

// What a calculation reads beyond its record.
struct CalcContext {
    std::string_view user_name;   // stamped into calc_by of a calculated tag
    // The meter type an entered coefficient (type 6) was measured on: it
    // chooses the starting beta and the expansion-factor form.
    int16_t prev_meter_type = 0;
};

// How a calculation ended.
enum class Solution {
    solved,
    failed,     // the solver could not solve the record (ERROR #1 is among the messages)
    no_solver,  // calc_type (outside 0..4, from a damaged file) has no solver: nothing was run
    refused,    // the input check refused the record, which is as it was
};

struct CalcOutcome {
    Solution solution = Solution::no_solver;
    // The input check's ERROR (#3, #5, #13, #11 or #37) when it refused the
    // record, else 0; the fields at fault in the order found.
    int input_error = 0;
    std::vector<InputField> fields;
    // Every message raised, in order: the input check's ERROR, or the
    // solution's warnings and, when it failed, ERROR #1.
    CalcMessages messages;

    bool solved() const { return solution == Solution::solved; }
};

// Checks the inputs of the record and, when they pass, solves it for
// calc_type: the record then holds the results with calculated 1, or no
// result with calculated 0 after a failure; no value that is not finite is
// left in its stored blocks.  A refused record is left as it was.
CalcOutcome calculate(CalcRecord& record, const CalcContext& context);
