// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/gnome/backgroundxml.h"
#include "support/casename.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using test::WriteFileText;

// Starts 1 January 2024 08:00 local time and lasts 2100 seconds a round.
constexpr char kShow[] = R"(<?xml version="1.0"?>
<background>
  <starttime><year>2024</year><month>1</month><day>1</day><hour>8</hour><minute>00</minute><second>00</second></starttime>
  <static>
    <duration>1000.0</duration>
    <file>
      <size width="1280" height="720">day-720.jpg</size>
      <size width="1920" height="1080">day-1080.jpg</size>
      <size width="3840" height="2160">day-2160.jpg</size>
    </file>
  </static>
  <transition type="overlay"><duration>100.0</duration><from>day-1080.jpg</from><to>/pictures/night.jpg</to></transition>
  <static><duration>900.0</duration><file>/pictures/night.jpg</file></static>
  <transition type="overlay"><duration>100.0</duration><from>/pictures/night.jpg</from><to>day-1080.jpg</to></transition>
</background>
)";

// A moment in the show above and the picture due then. One round is 1000 + 100 + 900 + 100 = 2100
// seconds.
struct SlideRow {
    const char* description;
    // May be negative, for a time before the show starts, or longer than a round.
    int secondsAfterStart;
    QSize screen;
    const char* expected; // relative names are in the XML file's folder
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SlideRow. Without it a failing row would be printed as raw bytes.
void PrintTo(const SlideRow& row, std::ostream* out)
{
    *out << row.description;
}

class BackgroundXmlTable : public test::TempHomeTest, public ::testing::WithParamInterface<SlideRow> {};

TEST_P(BackgroundXmlTable, ResolvesThePictureShownNow)
{
    const auto& row = GetParam();
    const auto file = home.root() / "shows" / "timed.xml";
    WriteFileText(file, kShow);
    // Built in local time, as the start time in the XML is meant; a UTC value would shift the rows
    // by the zone's offset.
    const QDateTime start(QDate(2024, 1, 1), QTime(8, 0));
    const auto shown = ResolveBackgroundXml(file, start.addSecs(row.secondsAfterStart), row.screen);
    // Relative names count from the folder of the XML file, not from the working directory.
    const fs::path expected = fs::path(row.expected).is_absolute() ? fs::path(row.expected)
                                                                   : file.parent_path() / row.expected;
    EXPECT_EQ(shown, expected.string());
}

const QSize kHd(1920, 1080);

// A transition shows its first picture up to the middle and its second after it: the one from 1000
// to 1100 turns at 1050, so 1030 still gives the day and 1080 the night. Times wrap around the
// round: 2100 * 30 + 10 is second 10 of a later round, and -100 counts as second 2000, where the
// last transition begins with the night picture. The 1366 by 768 screen gets the 1280 by 720 file.
INSTANTIATE_TEST_SUITE_P(Table, BackgroundXmlTable,
                         ::testing::Values(SlideRow{"first picture, HD screen", 10, kHd, "day-1080.jpg"},
                                           SlideRow{"first picture, small screen", 10, QSize(1366, 768), "day-720.jpg"},
                                           SlideRow{"first picture, 4K screen", 10, QSize(3840, 2160), "day-2160.jpg"},
                                           SlideRow{"first half of a transition", 1030, kHd, "day-1080.jpg"},
                                           SlideRow{"second half of a transition", 1080, kHd, "/pictures/night.jpg"},
                                           SlideRow{"second picture", 1500, kHd, "/pictures/night.jpg"},
                                           SlideRow{"last transition, second half", 2090, kHd, "day-1080.jpg"},
                                           SlideRow{"a later round", 2100 * 30 + 10, kHd, "day-1080.jpg"},
                                           SlideRow{"before the start", -100, kHd, "/pictures/night.jpg"}),
                         test::CaseName{});

class BackgroundXmlTest : public test::TempHomeTest {};

TEST_F(BackgroundXmlTest, StillPictureAndFilesThatAreNoSlideshow)
{
    const QDateTime now = QDateTime::currentDateTime();
    const auto still = home.root() / "still.xml";
    // Neither a start time nor a duration is given, so the one picture has to hold for whatever
    // time is asked.
    WriteFileText(still, "<background><static><file>/pictures/one.png</file></static></background>");
    EXPECT_EQ(ResolveBackgroundXml(still, now, kHd), "/pictures/one.png");

    const auto other = home.root() / "other.xml";
    // Well-formed XML with a different root element, to tell this case from the broken file below.
    WriteFileText(other, "<wallpapers><wallpaper/></wallpapers>");
    EXPECT_EQ(ResolveBackgroundXml(other, now, kHd), std::nullopt);

    const auto broken = home.root() / "broken.xml";
    // The text breaks off inside a closing tag, after the picture's name was already complete. The
    // name must not be returned from a file that does not parse to its end.
    WriteFileText(broken, "<background><static><file>/pictures/one.png</fi");
    EXPECT_EQ(ResolveBackgroundXml(broken, now, kHd), std::nullopt);

    EXPECT_EQ(ResolveBackgroundXml(home.root() / "missing.xml", now, kHd), std::nullopt);
    EXPECT_TRUE(BackgroundXmlPictures(other).empty());
}

TEST_F(BackgroundXmlTest, ListsEveryPictureOfAShow)
{
    const auto file = home.root() / "timed.xml";
    WriteFileText(file, kShow);
    const auto pictures = BackgroundXmlPictures(file);
    // All sizes of a picture are listed, not just the one a certain screen would use, and relative
    // names come back as full paths.
    for (const std::string name : {"day-720.jpg", "day-1080.jpg", "day-2160.jpg"})
        EXPECT_NE(std::find(pictures.begin(), pictures.end(), (home.root() / name).string()), pictures.end()) << name;
    EXPECT_NE(std::find(pictures.begin(), pictures.end(), "/pictures/night.jpg"), pictures.end());
}

} // namespace
} // namespace morvent
