// Utility commands that change how the screen looks.
#include <gtest/gtest.h>

#include "config/settings.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "shell/commands.h"
#include "shell/main_loop.h"
#include "shell/main_screen.h"
#include "testing/headless_fixture.h"
#include "testing/scratch_dir.h"

namespace {

class UtilityCommands : public HeadlessTest {};

// A new alert colour is the one a terminal without colours shows in its
// own look (bold and underlined): the terminal is told at once.
TEST_F(UtilityCommands, NewAlertColourReachesTheTerminal) {
    ScratchDir scratch;  // the colours dialog may save quorvel.ini
    set_alert_attribute(settings.attr_alert);
    create_menu_bar();
    draw_main_frame();
    keys.push_key('w');
    keys.push_text("127");
    keys.push_keys({key_enter, 'e'});
    screen_colours_command(menu_bar);
    EXPECT_EQ(settings.attr_alert, 127);
    EXPECT_EQ(alert_attribute(), 127);
    set_alert_attribute(-1);
}

}  // namespace
