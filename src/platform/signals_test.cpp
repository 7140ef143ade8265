/*
 * Raises real signals in the test process and checks the recorded flags and the wake pipe. The
 * fixture installs the handlers before each test and puts the old ones back afterwards. The crash
 * test does without the fixture, since its handlers are installed in the death test's child
 * process.
 */
#include "platform/signals.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>

namespace {

bool wake_fd_readable() {
    pollfd p{signal_wake_fd(), POLLIN, 0};
    return poll(&p, 1, 0) == 1 && (p.revents & POLLIN) != 0;
}

class SignalsTest : public ::testing::Test {
protected:
    void SetUp() override { signals_install(nullptr); }
    void TearDown() override {
        // signals_install() does not reset the suspended flag, so it would carry over into the
        // next test.
        signals_set_suspended(false);
        signals_remove();
    }
};

TEST_F(SignalsTest, ResizeWakesTheWait) {
    ASSERT_GE(signal_wake_fd(), 0);
    EXPECT_FALSE(take_resize());
    // raise() returns only after the handler has run, so the checks need no waiting.
    std::raise(SIGWINCH);
    EXPECT_TRUE(wake_fd_readable());
    EXPECT_TRUE(take_resize());
    EXPECT_FALSE(take_resize()) << "one batch of changes is reported once";
    signals_drain();
    EXPECT_FALSE(wake_fd_readable());
    EXPECT_EQ(pending_termination(), 0);
}

TEST_F(SignalsTest, TerminationIsRecordedNotActedOn) {
    signals_set_suspended(true);
    std::raise(SIGINT);
    std::raise(SIGQUIT);
    EXPECT_EQ(pending_termination(), 0) << "Ctrl-C in a shell started from the program is the shell's";
    signals_set_suspended(false);
    std::raise(SIGTERM);
    std::raise(SIGHUP);
    EXPECT_EQ(pending_termination(), SIGTERM) << "the first signal is the one reported";
    EXPECT_TRUE(wake_fd_readable());
}

TEST(SignalsDeathTest, CrashRestoresThenDiesOfTheSignal) {
    auto crash = [] {
        signals_install([] { [[maybe_unused]] ssize_t n = write(STDERR_FILENO, "terminal restored", 17); });
        std::raise(SIGSEGV);
    };
    // The child must both print the text on stderr and die of SIGSEGV itself; a normal exit would
    // fail.
    EXPECT_EXIT(crash(), ::testing::KilledBySignal(SIGSEGV), "terminal restored");
}

}  // namespace
