// Test support: a fixture that runs the program's code on the headless
// backend with fresh settings, a fresh record and the message log on.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    HeadlessBackend keys;  // queue keys with keys.push_key / push_text
};

// How many messages were raised (shown or collected) since SetUp.
std::size_t messages_raised();

// Row r (1-based) of the video memory as 80 characters.
std::string row_text(int row);
// Columns from..to of a row (inclusive, 1-based).
std::string row_text(int row, int from, int to);
// The attribute of one cell.
int cell_attr(int row, int col);
// The whole video memory (cells only), for before/after comparisons.
std::array<uint16_t, screen_rows * screen_cols> screen_cells();
