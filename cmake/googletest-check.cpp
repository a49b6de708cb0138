// Whether the GoogleTest found links with this toolchain.
#include <gtest/gtest.h>

TEST(GoogleTest, Links) { EXPECT_EQ(1, 1); }
