// A link planted where the program writes its calendar bitmap: the program
// replaces the link with its own file and never writes what the link points to,
// whether that exists or not.
#include "unattendedfixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using test::ReadFileText;
using test::WriteFileText;

struct PlantedLink {
    const char* description;
    bool unattended;    // else drawn from the window and the window closed
    bool targetExists;  // else the link dangles
};

class PlantedLinkTest : public test::SessionFixture, public ::testing::WithParamInterface<PlantedLink> {};

TEST_P(PlantedLinkTest, TheLinksTargetIsNeverWritten)
{
    const auto& row = GetParam();
    UserWallpaper();
    const fs::path target = home.root() / "victim";
    if (row.targetExists)
        WriteFileText(target, "keep me");
    ASSERT_EQ(symlink(target.c_str(), bitmapPath().c_str()), 0);

    if (row.unattended) {
        ASSERT_TRUE(Create(true));
    } else {
        ASSERT_TRUE(Create(false));
        ASSERT_TRUE(session->DrawButtonClick(false));
        EXPECT_FALSE(fs::is_symlink(bitmapPath()));
        session->DeleteCalendarBitmap();
    }
    ASSERT_FALSE(fake.applied.empty());
    EXPECT_EQ(fake.applied.back().path, bitmapPath().string());
    EXPECT_FALSE(fs::exists(fs::symlink_status(bitmapPath())));
    if (row.targetExists)
        EXPECT_EQ(ReadFileText(target), "keep me");
    else
        EXPECT_FALSE(fs::exists(target));
}

INSTANTIATE_TEST_SUITE_P(Table, PlantedLinkTest, ::testing::Values(
    PlantedLink{"unattended_link_to_a_file", true, true},
    PlantedLink{"unattended_dangling_link", true, false},
    PlantedLink{"window_link_to_a_file", false, true},
    PlantedLink{"window_dangling_link", false, false}),
    [](const auto& info) { return std::string(info.param.description); });

} // namespace
} // namespace morvent
