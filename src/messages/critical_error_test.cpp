#include "messages/critical_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <utility>
#include <vector>

#include "config/settings.h"
#include "messages/file_errors.h"
#include "messages/message_collector.h"
#include "messages/messages.h"
#include "messages/screen_snapshots_test.h"

namespace {

using CriticalErrorTest = DialogTest;

TEST_F(CriticalErrorTest, AbortRetryPromptIgnoresEveryOtherKey) {
    fill_pattern();
    const auto before = screen_cells();
    keys.push_keys({'x', key_esc, key_enter, 'q', 'b', key_f1, ' ', 'r'});
    // Drive 3 gives 'A' + 3 = 'D', the letter checked below. The first seven keys must leave the
    // loop running; the final 'r' ends it.
    EXPECT_EQ(critical_error_handler(3, critical_not_ready), CriticalAnswer::retry);
    EXPECT_EQ(keys.keys_left(), 0u);
    EXPECT_EQ(snap.shots.size(), 8u);  // one read per key, the window up all along
    EXPECT_EQ(shown_as(12, 31, "Drive D: not ready!", 7), "Drive D: not ready!");
    EXPECT_EQ(shown_as(13, 33, "A)BORT, R)ETRY", 7), "A)BORT, R)ETRY");
    EXPECT_EQ(screen_cells(), before);
    EXPECT_TRUE(keys.tones().empty());
    EXPECT_EQ(keys.now_ms(), 0u);  // no tone, no time limit

    // Upper case must answer too. The log still holds the first dialog, so this one's entry is at
    // index 1.
    keys.push_key('R');
    EXPECT_EQ(critical_error_handler(0, critical_write_fault), CriticalAnswer::retry);
    ASSERT_EQ(message_log().size(), 2u);
    EXPECT_EQ(message_log()[1].family, MessageFamily::system_error);
    EXPECT_EQ(message_log()[1].number, 4);
}

TEST_F(CriticalErrorTest, WindowsAndTexts) {
    struct Case {
        int code, drive;
        const char* title;
        const char* message;
        int left, right;
        bool abort_retry;
    };
    const Case cases[] = {
        {critical_write_protected, 0, "SYSTEM ERROR #1", "Disk write-protected!", 26, 55, false},
        {critical_not_ready, 0, "SYSTEM ERROR #2", "Drive A: not ready!", 27, 53, true},
        {critical_unknown_media, 1, "SYSTEM ERROR #3", "Unknown disk media!", 26, 55, false},
        {critical_write_fault, 0, "SYSTEM ERROR #4", "Printer not ready!", 26, 55, true},
        {critical_general_failure, 2, "SYSTEM ERROR #5", "General failure reading drive C:!", 22, 58, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        snap.shots.clear();
        keys.push_key('r');
        // The high byte must be masked away: 0x0702 & 0xFF is 2, drive C. The queued 'r' suits
        // both kinds of dialog, as an any-key prompt accepts it as well.
        EXPECT_EQ(critical_error_handler(0x0700 | c.drive, c.code), CriticalAnswer::retry);
        ASSERT_EQ(snap.shots.size(), 1u);
        // Single frame on rows 10 to 14.
        EXPECT_EQ(shown_char(10, c.left), 0xDA);
        EXPECT_EQ(shown_char(14, c.right), 0xD9);
        EXPECT_NE(shown(10, c.left, c.right).find(std::string(" ") + c.title + " "), std::string::npos);
        const std::string message = c.message;
        // The same sum as the dialog's own centring: the 19 characters of "Drive A: not ready!"
        // start at (80 - 19) / 2 + 1 = 31.
        const int col = (80 - static_cast<int>(message.size())) / 2 + 1;
        EXPECT_EQ(shown_as(12, col, message), message);
        if (c.abort_retry) {
            EXPECT_EQ(shown_as(13, 33, "A)BORT, R)ETRY"), "A)BORT, R)ETRY");
        } else {
            EXPECT_EQ(shown_as(13, 28, "HIT ANY KEY TO CONTINUE =>"), "HIT ANY KEY TO CONTINUE =>");
        }
        EXPECT_EQ(shown_attr(12, col), settings.attr_alert);
    }
}

TEST_F(CriticalErrorTest, AnyKeyAnswersRetryAndUnknownCodesAreHandedBack) {
    keys.push_key(key_esc);
    EXPECT_EQ(critical_error_handler(0, critical_unknown_media), CriticalAnswer::retry);
    fill_pattern();
    const auto before = screen_cells();
    // Codes 1 and 9 have no row in the dialog's table, so the call returns before it draws or
    // reads a key.
    EXPECT_EQ(critical_error_handler(0, 1), CriticalAnswer::fail);
    EXPECT_EQ(critical_error_handler(0, 9), CriticalAnswer::fail);
    EXPECT_EQ(screen_cells(), before);
}

TEST_F(CriticalErrorTest, ErrnoOfAFailedOperationReachesTheDialog) {
    struct Case {
        int err;
        int key;          // 0: no dialog expected
        int number;
        bool retry;
    };
    const Case cases[] = {
        {EIO, 'r', 5, true},
        {EPIPE, 'R', 4, true},
        {EROFS, 'x', 1, false},  // shown, but nothing a key press can clear
        {ENOENT, 0, 0, false},
        {ENOSPC, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        // Cleared for each case, so that the entry checked below is at index 0.
        message_log_clear();
        if (c.key != 0) keys.push_key(c.key);
        EXPECT_EQ(critical_error_for_errno(c.err), c.retry);
        EXPECT_EQ(keys.keys_left(), 0u);
        if (c.number == 0) {
            EXPECT_TRUE(message_log().empty());  // not a device error: nothing shown
        } else {
            ASSERT_EQ(message_log().size(), 1u);
            EXPECT_EQ(message_log()[0].number, c.number);
        }
    }
}

// A file operation through retry_or_report: a device error always reaches
// the user (a read-only disk as SYSTEM ERROR #1, which no retry clears; an
// I/O error as SYSTEM ERROR #5, repeated on R), any other error as its DOS
// ERROR; the result is the errno the user was shown.
TEST_F(CriticalErrorTest, RetryOrReportShowsEveryFailureOnce) {
    struct Case {
        std::vector<int> results;  // of the operation, call by call
        std::vector<int> keys;
        int returned;
        std::vector<std::pair<MessageFamily, int>> shown;
    };
    const Case cases[] = {
        {{0}, {}, 0, {}},
        {{EROFS}, {'x'}, EROFS, {{MessageFamily::system_error, 1}}},
        {{EIO, 0}, {'r'}, 0, {{MessageFamily::system_error, 5}}},
        {{EIO, ENOSPC}, {'R', HeadlessBackend::pause}, ENOSPC, {{MessageFamily::system_error, 5}, {MessageFamily::dos_error, ENOSPC}}},
        {{EACCES}, {HeadlessBackend::pause}, EACCES, {{MessageFamily::dos_error, EACCES}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.results.front());
        message_log_clear();
        for (const int k : c.keys) keys.push_key(k);
        std::size_t calls = 0;
        EXPECT_EQ(retry_or_report([&] { return c.results.at(calls++); }), c.returned);
        EXPECT_EQ(calls, c.results.size());
        EXPECT_EQ(keys.keys_left(), 0u);
        std::vector<std::pair<MessageFamily, int>> shown;
        for (const RaisedMessage& m : message_log()) shown.emplace_back(m.family, m.number);
        EXPECT_EQ(shown, c.shown);
    }
}

void report_screen_on_exit() {
    bool blank = true;
    // A cleared cell holds attribute 0x07 in its high byte and a blank, 0x20, in its low byte.
    for (uint16_t cell : video.cells) blank = blank && cell == 0x0720;
    std::fprintf(stderr, blank ? "restored on a clear screen, cursor %d-%d\n" : "screen not cleared\n",
                 video.cursor_begin, video.cursor_end);
}

// A command for scripts has nobody to answer: the SYSTEM ERROR is kept with
// the other messages, the operation fails, and no key is waited for (none is
// queued: a read would fail the test).
TEST_F(CriticalErrorTest, WhileMessagesAreCollectedNothingIsAskedAndTheOperationFails) {
    const auto before = screen_cells();
    {
        MessageCollector collector;
        EXPECT_FALSE(critical_error_for_errno(EIO));
        EXPECT_FALSE(critical_error_for_errno(EROFS));
        ASSERT_EQ(collector.messages().size(), 2u);
        EXPECT_EQ(collector.messages()[0].title, "SYSTEM ERROR #5");
        EXPECT_EQ(collector.messages()[1].title + ": " + collector.messages()[1].text(),
                  "SYSTEM ERROR #1: Disk write-protected!");
    }
    EXPECT_EQ(screen_cells(), before);
    // The same as one line of text, for a report on standard error.
    EXPECT_EQ(file_error_text(EROFS), "SYSTEM ERROR #1: Disk write-protected!");
    EXPECT_EQ(file_error_text(ENOSPC),
              "DOS ERROR #6: No space left on storage device! -----> ABORTING OPERATION <-----");
}

// In the threadsafe style the child runs this test afresh up to the call, so the hook and the keys
// must be set before it. The hook's line on stderr is what the parent matches.
TEST_F(CriticalErrorTest, AbortClearsTheScreenAndEndsLikeANormalExit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    fill_pattern();
    set_terminal_restore(report_screen_on_exit);
    keys.push_keys({'x', 'a'});
    EXPECT_EXIT(critical_error_handler(1, critical_general_failure), testing::ExitedWithCode(1),
                "restored on a clear screen, cursor 11-12");
    // The parent never makes the call itself, so its hook is still set and has to be taken out.
    set_terminal_restore(nullptr);
}

}  // namespace
