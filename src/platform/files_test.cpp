// Path helpers of the files module.
#include "platform/files.h"

#include <gtest/gtest.h>

namespace {

TEST(Paths, JoinWithOneSlash) {
    EXPECT_EQ(join_path("", "quorvel.ini"), "quorvel.ini");
    EXPECT_EQ(join_path("/srv/q", "quorvel.ini"), "/srv/q/quorvel.ini");
    EXPECT_EQ(join_path("/srv/q/", "quorvel.net"), "/srv/q/quorvel.net");
    EXPECT_EQ(join_path("/Srv/Q", "quorvel.ini"), "/Srv/Q/quorvel.ini");  // never upper- or lower-cased
}

TEST(DirExists, DirectoriesOnly) {
    EXPECT_TRUE(dir_exists("/tmp"));
    EXPECT_TRUE(dir_exists("/tmp/"));
    EXPECT_FALSE(dir_exists(""));
    EXPECT_FALSE(dir_exists("/no/such/place"));
    EXPECT_FALSE(dir_exists("/proc/self/status"));
}

}  // namespace
