// SPDX-License-Identifier: GPL-3.0-or-later
// Files made to hurt: pictures that lie, settings of random bytes, special days of
// megabytes, desktops of absurd size. Each gives the program's error or its
// default, never a crash, a hang or memory without bound.
#include "calendar/specialdays.h"
#include "desktop/emulated/emulateddesktop.h"
#include "desktop/gnome/backgroundxml.h"
#include "sanitized.h"
#include "session/reminders.h"
#include "settings/calendarsettings.h"
#include "settings/calendarstore.h"
#include "settings/inisettingsstore.h"
#include "support/casename.h"
#include "support/pictures.h"
#include "unattendedfixture.h"

#include <QImageReader>

#include <gtest/gtest.h>

#include <array>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using test::ReadFileText;
using test::WriteFileText;

// Lowest byte first, whatever the byte order of the machine: 54 in four bytes becomes 36 00 00 00
// in hexadecimal.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

// The 54-byte header of a 24-bit bitmap of width by height pixels.
std::string BmpHeader(std::int32_t width, std::int32_t height)
{
    // Rows of a bitmap are padded to a multiple of four bytes: a width of 5 needs 15 and takes 16,
    // a width of 30000 takes exactly 90000. The arithmetic is unsigned, so a negative width wraps
    // in a defined way.
    const std::uint32_t row = (std::uint32_t(width) * 3 + 3) & ~3u;
    // 90000 times 30000 is 2,700,000,000, which fits 32 bits without a sign but not a signed int.
    const std::uint32_t data = row * std::uint32_t(height);
    std::string bmp = "BM";
    // The length of the whole file, then a reserved field, then the offset of the pixels: 14 bytes
    // of file header and 40 of picture header make 54.
    PutLittleEndian(bmp, 54 + data, 4);
    PutLittleEndian(bmp, 0, 4);
    PutLittleEndian(bmp, 54, 4);
    PutLittleEndian(bmp, 40, 4);
    // A negative width is stored as its two's complement pattern, so a reader that takes the field
    // as signed sees the negative number again.
    PutLittleEndian(bmp, std::uint32_t(width), 4);
    PutLittleEndian(bmp, std::uint32_t(height), 4);
    PutLittleEndian(bmp, 1, 2);
    PutLittleEndian(bmp, 24, 2);
    PutLittleEndian(bmp, 0, 4);
    PutLittleEndian(bmp, data, 4);
    PutLittleEndian(bmp, 3780, 4);
    PutLittleEndian(bmp, 3780, 4);
    PutLittleEndian(bmp, 0, 4);
    PutLittleEndian(bmp, 0, 4);
    return bmp;
}

// ---------------------------------------------------------------------------
// Pictures

enum class Outcome {
    Error,        // the program's error; nothing drawn or applied
    Drawn,        // the calendar drawn and applied
    ErrorOrDrawn, // either, as the picture library decides
};

struct HostilePicture {
    const char* description;
    // Makes the file in folder and gives its path.
    fs::path (*make)(const fs::path& folder);
    bool asFileArgument; // else as the desktop's wallpaper setting
    Outcome outcome;
};

class HostilePictureTest : public test::UnattendedFixture, public ::testing::WithParamInterface<HostilePicture> {};

TEST_P(HostilePictureTest, UnattendedRunGivesTheErrorOrTheBackground)
{
    const auto& row = GetParam();
    const fs::path picture = row.make(home.root());
    std::string argument;
    if (row.asFileArgument) {
        userWallpaper();
        argument = picture.string();
    } else {
        // The picture comes in as the user's wallpaper here, so being unable to read it is no
        // reason to refuse the drawing: the rows that take this way expect Drawn.
        desktop.set("Wallpaper", picture.string());
        desktop.set("TileWallPaper", "1");
    }

    bool drawn = false;
    {
        // Lives in a block of its own, so it covers the run and not the checks. Opening a pipe
        // nobody writes to can block for ever, and reading /dev/zero has no end.
        test::Watchdog watchdog(std::string("the unattended run on ") + row.description, std::chrono::seconds(60));
        drawn = create(true, argument);
    }
    // The two results exclude each other but do not cover everything. A run that fails silently,
    // shows two errors, or draws and also complains is neither, so even ErrorOrDrawn rejects it.
    const bool failed = !drawn && prompts.errors().size() == 1 && desktop.applied.empty();
    const bool succeeded = drawn && prompts.errors().empty() && desktop.applied.size() == 1;
    switch (row.outcome) {
    case Outcome::Error:
        EXPECT_TRUE(failed) << "drawn " << drawn << ", errors " << prompts.errors().size();
        break;
    case Outcome::Drawn:
        EXPECT_TRUE(succeeded) << "drawn " << drawn << ", errors " << prompts.errors().size();
        break;
    case Outcome::ErrorOrDrawn:
        EXPECT_TRUE(failed || succeeded) << "drawn " << drawn << ", errors " << prompts.errors().size();
        break;
    }
    // Success or failure, an unattended run has to ask to quit exactly once and leave no bitmap
    // behind.
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(fs::exists(bitmapPath()));
}

// Gives the path back so that a row can create its file and return it in one expression.
fs::path Write(const fs::path& path, const std::string& bytes)
{
    WriteFileText(path, bytes);
    return path;
}

fs::path Fifo(const fs::path& folder)
{
    const fs::path path = folder / "pipe.bmp";
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that gives a path.
    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
    return path;
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostilePictureTest,
    ::testing::Values(
        HostilePicture{"png_claiming_100000_by_100000",
                       [](const fs::path& f) { return Write(f / "huge.png", test::PngClaiming(100000, 100000)); }, true,
                       Outcome::Error},
        HostilePicture{"jpeg_claiming_65500_by_65500",
                       [](const fs::path& f) { return Write(f / "huge.jpg", test::JpegClaiming(65500, 65500)); }, true,
                       Outcome::Error},
        // The file is as long as its header says (sparse, so it costs no disk).
        HostilePicture{"bmp_of_30000_by_30000_as_long_as_it_claims",
                       [](const fs::path& f) {
                           const auto path = Write(f / "huge.bmp", BmpHeader(30000, 30000));
                           // Lengthens the file without writing any pixels. 90000 is the row of
                           // 30000 pixels at three bytes, and LL keeps the product of
                           // 2,700,000,000 from overflowing an int.
                           EXPECT_EQ(truncate(path.c_str(), 54 + 90000LL * 30000), 0);
                           return path;
                       },
                       true, Outcome::Error},
        HostilePicture{"bmp_with_half_its_pixels",
                       [](const fs::path& f) {
                           // A row of 64 pixels is 192 bytes and needs no padding, so the whole
                           // picture would be 12288 bytes; 6144 are there.
                           return Write(f / "half.bmp", BmpHeader(64, 64) + std::string(64 * 64 * 3 / 2, '\x7f'));
                       },
                       true, Outcome::ErrorOrDrawn},
        HostilePicture{"bmp_of_zero_width", [](const fs::path& f) { return Write(f / "zero.bmp", BmpHeader(0, 64)); },
                       true, Outcome::ErrorOrDrawn},
        HostilePicture{
            "bmp_of_negative_width",
            [](const fs::path& f) { return Write(f / "negative.bmp", BmpHeader(-64, 64) + std::string(4096, 'x')); },
            true, Outcome::Error},
        // Pictures as cameras, editors and cut-off downloads leave them.
        HostilePicture{"jpeg_cut_off_in_its_pixels",
                       [](const fs::path& f) {
                           const std::string whole = test::JpegBytes(test::Gradient(640, 400), 50);
                           // Half the bytes still hold the header and some of the pixels. The row
                           // expects such a picture to be used, unlike the next one, whose 100
                           // bytes end inside the header.
                           return Write(f / "cut.jpg", whole.substr(0, whole.size() / 2));
                       },
                       true, Outcome::Drawn},
        HostilePicture{"jpeg_cut_off_in_its_header",
                       [](const fs::path& f) {
                           return Write(f / "cut.jpg", test::JpegBytes(test::Gradient(64, 64)).substr(0, 100));
                       },
                       true, Outcome::Error},
        HostilePicture{"jpeg_header_claiming_20000_by_20000_over_small_data",
                       [](const fs::path& f) {
                           // The claimed size and the data disagree: the pixels are those of a 64
                           // by 64 picture, so a small file asks for the memory of a huge one.
                           return Write(f / "bomb.jpg",
                                        test::WithClaimedSize(test::JpegBytes(test::Gradient(64, 64)), 20000, 20000));
                       },
                       true, Outcome::Error},
        HostilePicture{"progressive_jpeg",
                       [](const fs::path& f) {
                           return Write(f / "progressive.jpg", test::JpegBytes(test::Gradient(640, 400), 80, true));
                       },
                       true, Outcome::Drawn},
        HostilePicture{"camera_jpeg_turned_by_its_orientation_tag",
                       [](const fs::path& f) {
                           return Write(f / "camera.jpg",
                                        test::WithOrientation(test::JpegBytes(test::Gradient(640, 400)), 6));
                       },
                       true, Outcome::Drawn},
        HostilePicture{"png_of_16_bits_a_channel",
                       [](const fs::path& f) {
                           const fs::path path = f / "deep.png";
                           EXPECT_TRUE(test::Gradient(640, 400)
                                           .convertToFormat(QImage::Format_RGBA64)
                                           .save(QString::fromStdString(path.string()), "PNG"));
                           return path;
                       },
                       true, Outcome::Drawn},
        HostilePicture{"named_pipe_as_file_argument", Fifo, true, Outcome::Error},
        HostilePicture{"endless_device_as_file_argument", [](const fs::path&) { return fs::path("/dev/zero"); }, true,
                       Outcome::Error},
        HostilePicture{"named_pipe_as_wallpaper_setting", Fifo, false, Outcome::Drawn},
        HostilePicture{"endless_device_as_wallpaper_setting", [](const fs::path&) { return fs::path("/dev/zero"); },
                       false, Outcome::Drawn}),
    test::CaseName{});

// ---------------------------------------------------------------------------
// The settings file and the special days

class HostileStoreTest : public test::TempHomeTest {
protected:
    fs::path file() const { return home.settingsFile(); }
};

TEST_F(HostileStoreTest, RandomBytesGiveTheStoresErrorOrValuesAndAreNeverRewrittenWhenDamaged)
{
    // The fixed seed and the generator's standardised sequence give the same bytes on each run, so
    // a failing round can be repeated.
    std::mt19937 random(20240115);
    int damaged = 0;
    for (int round = 0; round < 24; ++round) {
        std::string bytes(1 + random() % 4096, '\0');
        for (char& c : bytes)
            c = char(random());
        // Odd rounds begin with a proper section and key, so that the damage comes after a value
        // that could be found.
        if (round % 2)
            bytes = "[General]\nCharStep=30\n" + bytes;
        WriteFileText(file(), bytes);
        IniSettingsStore store(file());

        // The read is tried first and its result kept, to be held against the write: a store that
        // cannot read the file must not accept a new value, because saving it would throw away
        // what the user had.
        bool readable = true;
        try {
            store.value("CharStep");
        } catch (const SettingsError&) {
            readable = false;
        }
        try {
            store.setValue("CharStep", "31");
            EXPECT_TRUE(readable) << "round " << round << ": a damaged file was rewritten";
            EXPECT_EQ(store.value("CharStep"), "31") << "round " << round;
        } catch (const SettingsError&) {
            ++damaged;
            // After a refused write the file must still hold the same bytes, not a shortened or
            // partly written version.
            EXPECT_EQ(ReadFileText(file()), bytes) << "round " << round;
        }
    }
    // For information; how many files count as damaged is not a condition of the test.
    std::cout << "random settings files: " << damaged << " of 24 reported as damaged\n";
}

TEST_F(HostileStoreTest, StartOnASettingsFileOfRandomBytesShowsAnErrorOrRuns)
{
    std::mt19937 random(42);
    for (int round = 0; round < 6; ++round) {
        std::string bytes(1 + random() % 2048, '\0');
        for (char& c : bytes)
            c = char(random());
        WriteFileText(file(), bytes);
        IniSettingsStore store(file());
        test::ScriptedPrompts prompts;
        test::FakeDesktop desktop;
        desktop.rect = {0, 0, 160, 100};
        test::FixedClock clock(Date{2024, 1, 15});
        // Store, prompts, desktop and session are new in each round, so errors and drawings of an
        // earlier round cannot be counted here.
        MorventSession session(SessionServices{store, prompts, desktop, clock, home.runtimeDir(), [] {}, {}, {}});
        session.OnlyDrawMode = true;
        // Either result is accepted. A start that fails has to show at least one error and must
        // leave the wallpaper alone.
        if (!session.FormCreate()) {
            EXPECT_FALSE(prompts.errors().empty()) << "round " << round;
            EXPECT_TRUE(desktop.applied.empty()) << "round " << round;
        }
    }
}

// Appends whole pieces until the length is reached, so a character of several bytes is never cut
// and the text may come out slightly longer: 許 takes three bytes, and asking for 1048576 gives
// 1048578. The piece must not be empty, or the loop would not end.
std::string Repeated(std::string_view piece, std::size_t bytes)
{
    std::string text;
    text.reserve(bytes + piece.size());
    while (text.size() < bytes)
        text += piece;
    return text;
}

TEST_F(HostileStoreTest, SpecialDaysOfMegabytesLoadSaveRemindAndColour)
{
    IniSettingsStore store(file());
    // Qt writes text that is not ASCII into its INI file a character at a time,
    // which under the sanitizers (every growth of a buffer a full copy) takes
    // minutes for a megabyte: there the values are smaller and plain.
    const std::size_t size = test::kSanitized ? 256 << 10 : 1 << 20;
    const std::string comment = Repeated(test::kSanitized ? "memo " : "記念日 ", 2 * size);
    const std::string name = Repeated(test::kSanitized ? "x" : "許", size);
    store.setValue("Special0", "big\\1/15\\1\\$00FFFF\\" + comment + "\\1");
    // A value without any separator is all name, which is why the date of the second record is
    // expected to be empty.
    store.setValue("Special1", name);

    TSpecialDayTable table;
    LoadSpecialDays(store, table);
    ASSERT_EQ(SpecialDayCount(table), 2);
    EXPECT_EQ(table[0].Comment, comment);
    EXPECT_EQ(table[0].DialogFlag, "1");
    EXPECT_EQ(table[1].Name, name);
    EXPECT_EQ(table[1].Date, "");

    test::ScriptedPrompts prompts;
    // The clock stands on 15 January, the date of the first record. The second has no date, so
    // exactly one reminder is due, and it must carry the comment at full length.
    ShowSpecialDayReminders(table, prompts, test::FixedClock(Date{2024, 1, 15}));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_NE(prompts.shown[0].request.text.find(comment), std::string::npos);
    EXPECT_EQ(SpecialDayColor(table, 1, 15, ChoiceColors(TCalendarSettings{})), Color(0x00FFFF));

    SaveSpecialDays(store, table);
    TSpecialDayTable again;
    // Loaded into a new table, so the comparison shows what came back from the store and not what
    // was still in memory.
    LoadSpecialDays(store, again);
    EXPECT_EQ(again, table);
}

TEST(HostileSpecialDay, MegabytesOfDoubleByteCharactersAreSteppedOverToTheEnd)
{
    // 許 in Big5 ends in the separator's byte; a lead byte without its trail
    // byte ends the value.
    const std::string name = Repeated("\xB3\x5C", 2 << 20);
    // The empty field between the last two separators is kept as a field, so the final 1 still
    // lands in DialogFlag.
    const TSpecialDay record = CutSpecialDay(name + "\\4/8\\1\\clRed\\\\1", CodePage::Big5);
    EXPECT_EQ(record.Name, name);
    EXPECT_EQ(record.Date, "4/8");
    EXPECT_EQ(record.DialogFlag, "1");

    // An even number of lead bytes, which pair off as characters of two bytes. The extra one in
    // the next line has no trail byte, and it must stay in the name without a read past the end.
    const std::string leads(4 << 20, '\x81');
    EXPECT_EQ(CutSpecialDay(leads + "\x81", CodePage::ShiftJis).Name, leads + "\x81");
    // With all lead bytes paired, the backslash after them is a character of its own. The expected
    // position counts from one.
    EXPECT_EQ(DbcsCharPos(leads + "\\", '\\', CodePage::Big5), int(leads.size()) + 1);
}

// ---------------------------------------------------------------------------
// GNOME's background XML

TEST_F(HostileStoreTest, SlideshowStartingAtNoTimeAnIntCanHoldShowsItsFirstPicture)
{
    const QDateTime now(QDate(2024, 1, 15), QTime(9, 30));
    // The first two are numbers outside the range of an int, the others no finite number at all.
    // Converting such a double to int is undefined in C++, so the range has to be checked before
    // the conversion.
    for (const char* field : {"<year>1e10</year>", "<hour>-3e9</hour>", "<second>inf</second>", "<day>nan</day>"}) {
        const fs::path file = home.root() / "show.xml";
        WriteFileText(file, std::string("<background><starttime>") + field +
                                "</starttime><static><duration>60</duration><file>/one.png</file></static>"
                                "<static><duration>60</duration><file>/two.png</file></static></background>");
        // Neither picture exists. The result is the path as the XML gives it, and with an unusable
        // start time it must be the first one, whatever the time in now.
        EXPECT_EQ(ResolveBackgroundXml(file, now, QSize(1920, 1080)), "/one.png") << field;
    }
}

// ---------------------------------------------------------------------------
// The emulated desktop's screen

struct AbsurdScreen {
    const char* description;
    // Kept as text because it goes into the file unchanged, and some of the values are not
    // integers or fit no integer type.
    const char* width;
    const char* height;
};

class AbsurdScreenTest : public test::UnattendedFixture, public ::testing::WithParamInterface<AbsurdScreen> {};

TEST_P(AbsurdScreenTest, CalendarIsDrawnOnTheDefaultScreen)
{
    const fs::path folder = home.stateHome() / "desktop";
    fs::create_directories(folder);
    WriteFileText(folder / "desktop.conf", "[desktop]\nWallpaper=\nTileWallPaper=0\nWallpaperStyle=0\n"
                                           "[Screen]\nWidth=" +
                                               std::string(GetParam().width) + "\nHeight=" + GetParam().height + "\n");
    // Built after desktop.conf is written, so the absurd size is there from the start. It is then
    // passed to create for this run.
    EmulatedDesktop emulated(folder);
    ASSERT_TRUE(create(true, {}, &emulated)) << testing::PrintToString(prompts.texts());
    // Both the bitmap that was drawn on and the picture the desktop shows must have the default
    // size, so the two cannot disagree about the screen.
    EXPECT_EQ(session().workingBitmap.size(), QSize(1920, 1080));
    EXPECT_EQ(QImageReader(QString::fromStdString(emulated.shownPicture().string())).size(), QSize(1920, 1080));
}

// One bad side discards both: 768 would be a fine height, yet the result is 1920 by 1080. The
// second width is 2 to the power of 32 plus 1024, so cutting it to 32 bits would pass it off as an
// ordinary 1024. The exponent and hexadecimal rows ask that numbers be read as plain decimal
// digits and not as 10000 or 1024.
INSTANTIATE_TEST_SUITE_P(Table, AbsurdScreenTest,
                         ::testing::Values(AbsurdScreen{"beyond_64_bits", "99999999999999999999", "1080"},
                                           AbsurdScreen{"wraps_to_1024_in_32_bits", "4294968320", "768"},
                                           AbsurdScreen{"one_past_the_largest_side", "16385", "16385"},
                                           AbsurdScreen{"smallest_integer", "-2147483648", "1"},
                                           AbsurdScreen{"exponent", "1e4", "1e4"},
                                           AbsurdScreen{"hexadecimal", "0x400", "0x300"},
                                           AbsurdScreen{"both_sides_in_one_value", "\"1920, 1080\"", "1080"}),
                         test::CaseName{});

} // namespace
} // namespace morvent
