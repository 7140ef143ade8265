/*
 * Runs the real density correlation through the reporting function and reads the message log to
 * see which results raised a warning.
 */
#include "dialogs/property_messages.h"

#include <gtest/gtest.h>

#include "messages/messages.h"
#include "testing/headless_fixture.h"

namespace {

class PropertyMessagesTest : public HeadlessTest {};

TEST_F(PropertyMessagesTest, LiquidVolumeOutsideTheRangeShowsWarning25) {
    // One component whose mixing rules are exact in binary: T_r = T / 400.
    const double x[] = {1.0}, pc[] = {40.0}, vstar[] = {0.064}, omega[] = {0.1}, tc[] = {400.0};
    const int16_t cls[] = {1};
    // Turns a reduced temperature into a real one: 0.90 gives 360, 0.96 gives 384 and 1.0 gives
    // the critical 400.
    auto volume_at = [&](double tr) {
        return report_liquid_volume(liquid_molar_volume(1, tr * 400.0, 200.0, x, pc, cls, vstar, omega, tc));
    };
    EXPECT_GT(volume_at(0.90), 0.0);
    EXPECT_TRUE(message_log().empty());
    EXPECT_GT(volume_at(0.96), 0.0);
    // The volume is 0 here, yet the warning is still raised, making two log entries with the 0.96
    // call.
    EXPECT_EQ(volume_at(1.0), 0.0);
    ASSERT_EQ(message_log().size(), 2u);
    for (const RaisedMessage& m : message_log()) {
        EXPECT_EQ(m.family, MessageFamily::warning);
        EXPECT_EQ(m.number, 25);
    }
    // Missing data is undetermined without a warning.
    message_log_clear();
    EXPECT_EQ(report_liquid_volume(liquid_molar_volume(1, 0.0, 200.0, x, pc, cls, vstar, omega, tc)), -1.0);
    EXPECT_TRUE(message_log().empty());
}

}  // namespace
