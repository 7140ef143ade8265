// A window whose save area cannot be allocated: the out-of-memory DOS error
// that start-up installs is shown and the window is not opened.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "messages/messages.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "screen/screen.h"
#include "testing/headless_fixture.h"

namespace {
bool fail_next_allocation = false;
}  // namespace

// This test program's allocator fails once on request.  (GCC takes the
// replaced pair for a mismatch of malloc and delete.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    if (fail_next_allocation) {
        fail_next_allocation = false;
        throw std::bad_alloc();
    }
    void* p = std::malloc(n != 0 ? n : 1);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using WindowMemoryTest = HeadlessTest;

TEST_F(WindowMemoryTest, NoMemoryShowsDosErrorThreeAndOpensNothing) {
    bkg_screen("abc ", 2, 1);
    auto before = screen_cells();
    keys.push_keys({key_esc, key_esc});
    Window w;
    fail_next_allocation = true;
    window_dn(1, w, 5, 5, 15, 40, 0x30, true);
    fail_next_allocation = false;
    ASSERT_EQ(message_log().size(), 1u);
    EXPECT_EQ(message_log()[0].family, MessageFamily::dos_error);
    EXPECT_EQ(message_log()[0].number, 12);  // ENOMEM: DOS ERROR #3
    EXPECT_TRUE(w.save.empty());
    EXPECT_EQ(screen_cells(), before);       // no frame drawn, the message box taken down
    put_cell('Z', 6, 6, 0x07);
    auto after = screen_cells();
    window_up(w);                            // restores nothing
    EXPECT_EQ(screen_cells(), after);
}

}  // namespace
