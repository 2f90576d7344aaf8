// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/keptwallpaperdesktop.h"
#include "support/temphome.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace morvent {
namespace {

namespace fs = std::filesystem;

// A desktop that keeps what it shows in memory, speaks of "fill" and "tile",
// and can be told to refuse.
class MemoryDesktop : public KeptWallpaperDesktop {
public:
    // Both paths hang off the given root, so two objects built on the same root share one copies
    // folder and one record file. The record test below relies on that to read a record through a
    // second object.
    explicit MemoryDesktop(const fs::path& root)
        : KeptWallpaperDesktop("memory", root / "copies", root / "state" / "memory-wallpaper.ini")
    {
    }

    // Stands in for the desktop's own settings. Tests assign it directly to play the user picking
    // a wallpaper, and read it back to see what was last written.
    Live live{"", "", "fill", {{"plugin", "image"}}};
    bool refuse = false;
    int writes = 0;
    // Mutable because readLive() is const yet has to count its calls.
    mutable int reads = 0;

    Color backgroundColor() const override { return Rgb(0, 0, 255); }
    Rect desktopRect() const override { return {0, 0, 32, 18}; }
    std::string wallpaperFolder() const override { return "/nonexistent"; }

protected:
    Live readLive() const override
    {
        ++reads;
        return live;
    }
    // The refusal comes before the counter and the assignment, so a refused write leaves both live
    // and writes exactly as they were.
    void writeLive(const Live& next) override
    {
        if (refuse)
            throw DesktopError("the desktop refused");
        ++writes;
        live = next;
    }
    // Starts from the user's values and replaces only the picture, the arrangement and the
    // "plugin" entry, so any other extra entry is carried along while a copy is shown.
    Live showing(const std::string& picture, const Live& user) const override
    {
        Live shown = user;
        shown.picture = picture;
        shown.arrangement = "fill";
        shown.extra["plugin"] = "image";
        return shown;
    }
    // Only "tile" counts as tiled. Every other word, "fill" included, becomes {false, 10}, which
    // is why the tests expect a TileWallPaper of "1" for "tile".
    SavedArrangement savedArrangement(const std::string& arrangement) const override
    {
        return arrangement == "tile" ? SavedArrangement{true, 0} : SavedArrangement{false, 10};
    }
    // The way back from savedArrangement(), decided by the tiled flag alone: {true, 0} gives
    // "tile", and anything untiled gives "fill". The second argument is ignored.
    std::string arrangementFor(const SavedArrangement& saved, const std::string&) const override
    {
        return saved.tiled ? "tile" : "fill";
    }
};

class KeptWallpaperDesktopTest : public test::TempHomeTest {
protected:
    // Saves a one-colour PNG of the same 32 by 18 size as desktopRect() and returns its full path.
    // The name may contain a folder, which must already exist because saving does not create it.
    std::string picture(const char* name, Qt::GlobalColor colour)
    {
        QImage image(32, 18, QImage::Format_RGB32);
        image.fill(colour);
        const auto path = (home.root() / name).string();
        EXPECT_TRUE(image.save(QString::fromStdString(path), "PNG"));
        return path;
    }
    // Returns full paths, so the set compares directly with live.picture. The error code makes a
    // folder that does not exist yet count as empty instead of throwing.
    std::set<std::string> copies() const
    {
        std::set<std::string> names;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(home.root() / "copies", ec))
            names.insert(entry.path().string());
        return names;
    }
};

TEST_F(KeptWallpaperDesktopTest, EachPictureUnderANewNameAndTheUsersOwnValuesMeanwhile)
{
    MemoryDesktop desktop(home.root());
    const std::string own = picture("own.png", Qt::green);
    // "tile" and "slideshow" both differ from what showing() puts in their place, so the
    // comparison at the end can tell restored values from leftovers.
    desktop.live = {own, "", "tile", {{"plugin", "slideshow"}}};
    const std::string calendar = picture("morvent.png", Qt::red);

    desktop.apply(calendar, true);
    const std::string first = desktop.live.picture;
    EXPECT_NE(first, calendar);
    EXPECT_EQ(copies(), std::set<std::string>{first});
    EXPECT_EQ(desktop.live.extra.at("plugin"), "image");
    // The saved values are still the user's.
    EXPECT_EQ(desktop.savedValue("Wallpaper"), own);
    EXPECT_EQ(desktop.savedValue("TileWallPaper"), "1");

    // The same file again: a new name, which desktops that cache by name reload;
    // the earlier copy is gone.
    desktop.apply(calendar, true);
    EXPECT_NE(desktop.live.picture, first);
    EXPECT_EQ(copies(), std::set<std::string>{desktop.live.picture});

    // The user's own wallpaper brings back everything the desktop had.
    desktop.apply(own, false);
    // Compares the whole value, so a restore that brought back only the picture and left "fill" or
    // "image" behind would fail here.
    EXPECT_EQ(desktop.live, (KeptWallpaperDesktop::Live{own, "", "tile", {{"plugin", "slideshow"}}}));
    EXPECT_TRUE(copies().empty());
}

TEST_F(KeptWallpaperDesktopTest, ARefusingDesktopKeepsTheUsersWallpaperAndRecord)
{
    MemoryDesktop desktop(home.root());
    const std::string own = picture("own.png", Qt::green);
    desktop.live = {own, "", "fill", {}};
    // Set before the first apply(), so no write ever succeeds and no earlier record or copy exists
    // that could explain the results below.
    desktop.refuse = true;
    EXPECT_THROW(desktop.apply(picture("morvent.png", Qt::red), true), DesktopError);
    EXPECT_EQ(desktop.live.picture, own);
    EXPECT_TRUE(copies().empty());
    EXPECT_FALSE(fs::exists(home.root() / "state" / "memory-wallpaper.ini"));
    // With no record on disk, the answer has to come from what the desktop itself shows.
    EXPECT_EQ(desktop.savedValue("Wallpaper"), own);
}

TEST_F(KeptWallpaperDesktopTest, TheUsersNewChoiceWinsOverTheRecord)
{
    MemoryDesktop desktop(home.root());
    desktop.live = {picture("own.png", Qt::green), "", "fill", {}};
    desktop.apply(picture("morvent.png", Qt::red), true);
    const std::string chosen = picture("chosen.png", Qt::yellow);
    // Replaces live behind the object's back: the record of own.png still exists, but the desktop
    // no longer shows the copy that record was made for.
    desktop.live = {chosen, "", "tile", {}}; // chosen in the desktop's own settings

    EXPECT_EQ(desktop.savedValue("Wallpaper"), chosen);
    // Tries to put the old picture back by way of the saved values. The picture chosen since must
    // survive this, and the outdated record must be gone afterwards.
    desktop.writeSavedValue("Wallpaper", (home.root() / "own.png").string());
    EXPECT_EQ(desktop.live.picture, chosen);
    EXPECT_FALSE(fs::exists(home.root() / "state" / "memory-wallpaper.ini"));
}

TEST_F(KeptWallpaperDesktopTest, ValuesWrittenWhileACopyIsShownGoToTheRecord)
{
    MemoryDesktop desktop(home.root());
    const std::string own = picture("own.png", Qt::green);
    desktop.live = {own, "", "fill", {}};
    desktop.apply(picture("morvent.png", Qt::red), true);
    const std::string shown = desktop.live.picture;
    // Taken after apply(), which writes to the desktop itself. An unchanged count below then
    // proves that the saved value went only to the record.
    const int writes = desktop.writes;

    desktop.writeSavedValue("TileWallPaper", "1");
    EXPECT_EQ(desktop.writes, writes);
    EXPECT_EQ(desktop.live.picture, shown);
    EXPECT_EQ(desktop.savedValue("TileWallPaper"), "1");
    // A new object reads the same record: it lives in the file.
    MemoryDesktop again(home.root());
    // A new object starts with the default live, so it is handed what the first desktop shows. The
    // changed tiling is not in there, since live still says "fill"; it can reach the new object
    // only through the file.
    again.live = desktop.live;
    again.apply(own, false);
    // The user began with "fill", and the "1" written to the record turns into "tile" through
    // arrangementFor().
    EXPECT_EQ(again.live.arrangement, "tile");
}

// A drawing written straight into the name the desktop gave is shown as that
// file, without a second copy; a name given out and never shown goes with the
// desktop object.
TEST_F(KeptWallpaperDesktopTest, APictureDrawnIntoAGivenNameIsShownAsItIs)
{
    const std::string own = picture("own.png", Qt::green);
    {
        MemoryDesktop desktop(home.root());
        desktop.live = {own, "", "fill", {}};
        // No morvent.bmp exists at this point. The given path supplies the extension, while the
        // name returned lies in the copies folder.
        const std::string drawn = desktop.showingFile((home.root() / "morvent.bmp").string());
        EXPECT_EQ(fs::path(drawn).parent_path(), home.root() / "copies");
        EXPECT_EQ(fs::path(drawn).extension(), ".bmp");
        QImage calendar(32, 18, QImage::Format_RGB32);
        calendar.fill(Qt::red);
        ASSERT_TRUE(calendar.save(QString::fromStdString(drawn), "BMP"));
        desktop.apply(drawn, true);
        EXPECT_EQ(desktop.live.picture, drawn);
        EXPECT_EQ(copies(), std::set<std::string>{drawn});
        EXPECT_EQ(desktop.savedValue("Wallpaper"), own);

        // A second name is asked for while the first file is on show. It is written but never
        // applied, so it must vanish when the block ends and the desktop object is destroyed.
        const std::string unused = desktop.showingFile((home.root() / "morvent.bmp").string());
        ASSERT_TRUE(calendar.save(QString::fromStdString(unused), "BMP"));
        EXPECT_NE(unused, drawn);
    }
    // The one file left is the shown drawing, which has to outlive the object because the desktop
    // still points at it.
    EXPECT_EQ(copies().size(), 1u);
}

// The five saved values come from one question to the desktop, and say what
// the values one by one say, with a copy shown and without.
TEST_F(KeptWallpaperDesktopTest, AllSavedValuesFromOneReading)
{
    MemoryDesktop desktop(home.root());
    desktop.live = {picture("own.png", Qt::green), "", "tile", {}};
    for (const bool copyShown : {false, true}) {
        SCOPED_TRACE(copyShown ? "a copy shown" : "the user's picture shown");
        if (copyShown)
            desktop.apply(picture("morvent.png", Qt::red), true);
        // Cleared after apply(), so that only the readings made by savedValues() are counted.
        desktop.reads = 0;
        const SavedWallpaperValues values = desktop.savedValues();
        // Checked before the loop, whose calls to savedValue() may read the desktop again and
        // raise the count.
        EXPECT_EQ(desktop.reads, 1);
        for (const auto& [name, field] : SavedValueFields())
            EXPECT_EQ(values.*field, desktop.savedValue(name)) << name;
        // The same path is expected in both passes: with a copy shown, the saved value must still
        // name the user's picture and not the copy.
        EXPECT_EQ(values.Wallpaper, (home.root() / "own.png").string());
        EXPECT_EQ(values.TileWallPaper, "1");
    }
}

using Live = KeptWallpaperDesktop::Live;

// A record as the earlier key file form left it, with GLib's escapes, while
// the desktop still shows the copy: read as the user's wallpaper and mended
// whole.
TEST_F(KeptWallpaperDesktopTest, ARecordInTheEarlierKeyFileFormIsStillMended)
{
    MemoryDesktop desktop(home.root());
    const std::string own = picture("own.png", Qt::green);
    // The folder is made by hand because picture() saves straight into it and no apply() has run
    // to create it.
    fs::create_directories(home.root() / "copies");
    const std::string copy = picture("copies/memory-20240101-000000-000-1.png", Qt::red);
    desktop.live = {copy, "", "fill", {{"plugin", "image"}}};
    fs::create_directories(home.root() / "state");
    // After the C++ escapes, the file holds slide\\show and \s#3f%41\n. Reading those gives a
    // single backslash, a leading space and a closing newline, while %41 stays as it is. The path
    // under [Shown] equals live.picture, which ties the record to the copy on show.
    test::WriteFileText(home.root() / "state" / "memory-wallpaper.ini",
                        "# The wallpaper the user chose, kept while Morvent shows a picture of its own\n"
                        "[User]\nPicture=" +
                            own +
                            "\nDarkPicture=\nOptions=tile\nExtra.plugin=slide\\\\show\nExtra.color=\\s#3f%41\\n\n\n"
                            "[Shown]\nPicture=" +
                            copy + "\n");

    EXPECT_EQ(desktop.savedValue("Wallpaper"), own);
    EXPECT_EQ(desktop.savedValue("TileWallPaper"), "1");
    desktop.apply(own, false);
    EXPECT_EQ(desktop.live, (Live{own, "", "tile", {{"plugin", "slide\\show"}, {"color", " #3f%41\n"}}}));
    EXPECT_FALSE(fs::exists(home.root() / "state" / "memory-wallpaper.ini"));
    EXPECT_TRUE(copies().empty());
}

// Two monitors, each with its own picture; the chosen one is read and shown.
class TwoMonitorDesktop : public MemoryDesktop {
public:
    using MemoryDesktop::MemoryDesktop;
    // The entry of the chosen monitor can be out of date, since its current state is in live until
    // another monitor is pinned. Use shown() for a view that is right for every monitor.
    std::map<std::string, Live> lives;
    std::string chosen;
    bool several = true;

    // One monitor per picture kept, the first the primary.
    std::vector<Monitor> monitors() const override
    {
        std::vector<Monitor> all;
        // The map is ordered by name, so "A" comes first and is the primary: all.empty() is true
        // only while the first entry is being built.
        for (const auto& entry : lives)
            all.push_back({entry.first, desktopRect(), all.empty()});
        // Leaves the first monitor only. The tests fill lives beforehand; with an empty map this
        // would add a blank monitor instead.
        if (!several)
            all.resize(1);
        return all;
    }
    // What every monitor shows now.
    std::map<std::string, Live> shown()
    {
        // Works on a copy and lays live over the chosen entry, so looking does not disturb the
        // stored states. A monitor must have been chosen, or an entry with an empty name appears.
        auto all = lives;
        all[chosen] = live;
        return all;
    }

protected:
    void pinMonitor(const std::string& name) override
    {
        // The state of the monitor being left is stored before the new one is loaded, otherwise
        // its last write would be lost. On the first call nothing is chosen yet, and the default
        // live is not stored.
        if (!chosen.empty())
            lives[chosen] = live;
        chosen = name;
        live = lives[chosen];
    }
};

TEST_F(KeptWallpaperDesktopTest, EachMonitorKeepsItsOwnPictureAndRecord)
{
    TwoMonitorDesktop desktop(home.root());
    const std::string ownA = picture("a.png", Qt::green);
    const std::string ownB = picture("b.png", Qt::yellow);
    const Live userA{ownA, "", "tile", {{"plugin", "image"}}};
    const Live userB{ownB, "", "fill", {{"plugin", "slideshow"}}};
    // Must come before chooseMonitor(), because pinMonitor() loads live from this map.
    desktop.lives = {{"A", userA}, {"B", userB}};
    const std::string calendar = picture("morvent.png", Qt::red);

    desktop.chooseMonitor("A");
    desktop.apply(calendar, true);
    const std::string copyA = desktop.live.picture;
    desktop.chooseMonitor("B");
    EXPECT_EQ(desktop.savedValue("Wallpaper"), ownB);
    desktop.apply(calendar, true);
    EXPECT_TRUE(fs::exists(copyA)) << "B's copies are B's own";
    EXPECT_EQ(desktop.shown().at("A").picture, copyA);

    desktop.chooseMonitor("A");
    EXPECT_EQ(desktop.savedValue("Wallpaper"), ownA);
    EXPECT_EQ(desktop.savedValue("TileWallPaper"), "1");
    desktop.apply(ownA, false);
    EXPECT_EQ(desktop.live, userA);
    // Restoring A must not touch B, so exactly one copy, the one B shows, remains in the folder.
    EXPECT_NE(desktop.shown().at("B").picture, ownB) << "B still shows its calendar";
    EXPECT_EQ(copies().size(), 1u);

    desktop.chooseMonitor("B");
    desktop.apply(ownB, false);
    EXPECT_EQ(desktop.shown(), (std::map<std::string, Live>{{"A", userA}, {"B", userB}}));
    EXPECT_TRUE(copies().empty());
}

TEST_F(KeptWallpaperDesktopTest, ARecordFromOneMonitorBelongsToTheMonitorShowingItsCopy)
{
    TwoMonitorDesktop desktop(home.root());
    const std::string ownA = picture("a.png", Qt::green);
    const std::string ownB = picture("b.png", Qt::yellow);
    desktop.lives = {{"A", {ownA, "", "tile", {}}}, {"B", {ownB, "", "fill", {}}}};
    // With a single monitor reported, apply() leaves its record in memory-wallpaper.ini, the file
    // checked further down once there are two monitors.
    desktop.several = false;
    desktop.chooseMonitor("A");
    desktop.apply(picture("morvent.png", Qt::red), true);

    // A second monitor came since: the old record is A's, not B's.
    desktop.several = true;
    desktop.chooseMonitor("B");
    EXPECT_EQ(desktop.savedValue("Wallpaper"), ownB);
    // B shows its own picture, so this write has no claim on the old record. Were the file dropped
    // here, A could no longer get its picture and tiling back.
    desktop.writeSavedValue("Wallpaper", ownB);
    EXPECT_TRUE(fs::exists(home.root() / "state" / "memory-wallpaper.ini"));
    desktop.chooseMonitor("A");
    EXPECT_EQ(desktop.savedValue("Wallpaper"), ownA);
    EXPECT_EQ(desktop.savedValue("TileWallPaper"), "1");
    desktop.apply(ownA, false);
    EXPECT_EQ(desktop.live, (KeptWallpaperDesktop::Live{ownA, "", "tile", {}}));
    EXPECT_FALSE(fs::exists(home.root() / "state" / "memory-wallpaper.ini"));
    EXPECT_TRUE(copies().empty());
}

} // namespace
} // namespace morvent
