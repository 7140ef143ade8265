// Test support for the calculation engine: the global record (reset to the
// new-record defaults) calculated through a Calculation with a context of
// the test's own, and the messages it raised, without any screen.
#pragma once

#include <gtest/gtest.h>

#include "record/calculation_record.h"
#include "sizing/calculation.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;

    CalcContext context{"J. ENGINEER", 0};
    CalcMessages messages;
    Calculation calc{calc_record, context, messages};

    // How many messages of a family and number were raised.
    int raised_count(MessageFamily family, int number) const;
    bool raised(MessageFamily family, int number) const { return raised_count(family, number) > 0; }
    // The numbers of the messages of one family, in the order raised.
    std::vector<int> numbers(MessageFamily family) const;
};
