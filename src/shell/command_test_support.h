// Test support for the menu commands: the main screen with the idle menu
// bar, and the real main loop run on queued keys.
#pragma once

#include <initializer_list>

#include "messages/messages.h"
#include "record/calculation_record.h"
#include "shell/main_loop.h"
#include "shell/main_screen.h"
#include "testing/headless_fixture.h"

class CommandTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        keys.clear_keys();
        running = 1;
        create_menu_bar();
        draw_main_frame();
        message_log_clear();
    }

    // Runs the main loop on the queued keys until it waits for a key after
    // the last one (the loop never ends by itself in these tests).
    void run(std::initializer_list<int> codes) {
        keys.push_keys(codes);
        try {
            run_main_loop();
        } catch (const HeadlessKeysExhausted&) {
        }
    }

    // The numbers of the messages raised, in order.
    static std::vector<int> raised_numbers() {
        std::vector<int> n;
        for (const RaisedMessage& m : message_log()) n.push_back(m.number);
        return n;
    }
};

inline constexpr int pause_key = HeadlessBackend::pause;
