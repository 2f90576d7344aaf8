// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/layershell/wfshellconfig.h"
#include "desktop/layershell/wfshelldesktop.h"
#include "support/temphome.h"

#include <QImage>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using test::ReadFileText;
using test::WriteFileText;

// A user's picture: two colours side by side.
QImage Halves()
{
    // The left 100 columns stay blue and the right 100 turn yellow. The fill comes first because a
    // new QImage holds uninitialised pixels.
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 200));
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() / 2; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(230, 200, 40));
    return image;
}

// A whole configuration text and the value expected from it. In the expected value nullopt means
// that the key is not set in the section, while an empty string means that it is set to nothing.
struct ReadRow {
    const char* description;
    const char* text;
    std::optional<std::string> image; // [background] image as wf-config reads it
};

TEST(WfConfig, ValuesAreReadAsWfConfigReadsThem)
{
    // Blanks around a value are dropped, but those inside it stay, so "   /b c.png  " reads as "/b
    // c.png". A backslash before a sharp makes it part of the value, and one at the end of a line
    // joins the next line to it.
    const ReadRow rows[] = {
        {"plain", "[background]\nimage = /a.png\n", "/a.png"},
        {"the last line of the section wins, over sections named again",
         "[background]\nimage=/a\n[panel]\nimage = /p\n[background]\nimage =   /b c.png  \n", "/b c.png"},
        {"a comment after the value", "[background]\nimage = /a.png # holidays\n", "/a.png"},
        {"an escaped sharp", "[background]\nimage = /a\\#1.png\n", "/a#1.png"},
        {"a line going on in the next", "[background]\nimage = /pictures/\\\nsea.png\n", "/pictures/sea.png"},
        {"Windows line ends", "[background]\r\nimage = /a.png\r\n", "/a.png"},
        {"no line end at the end", "[background]\nimage = /a.png", "/a.png"},
        {"an empty value", "[background]\nimage =\n", ""},
        {"a commented line", "[background]\n# image = /x.png\n", std::nullopt},
        {"before any section", "image = /x.png\n[background]\n", std::nullopt},
        {"another section's key", "[panel]\nimage = /x.png\n", std::nullopt},
        {"an empty file", "", std::nullopt},
    };
    for (const ReadRow& row : rows)
        EXPECT_EQ(WfConfigValue(row.text, "background", "image"), row.image) << row.description;
}

// One edit: the whole text before, the value to set for image in [background], and the whole text
// expected after. Both texts are compared in full, so a changed line end or blank shows up as
// well.
struct WriteRow {
    const char* description;
    const char* before;
    const char* value;
    const char* after;
};

// Only the value changes, and setting back the value there was gives the
// file back byte for byte.
TEST(WfConfig, SettingAValueKeepsEveryOtherByte)
{
    // An empty value has no place of its own, so the new one goes right behind the equals sign and
    // the blanks before the comment stay. A value spread over two lines is replaced as a whole and
    // ends up on one line. Where the key stands twice, only the last line changes, the one that
    // reading uses.
    const WriteRow rows[] = {
        {"comments, spacing and other sections",
         "# mine\r\n[panel]\r\nwidgets = clock # right\r\n\r\n[background]\r\nimage  =   /old.png   # sea\r\n"
         "fill_mode = fill_and_crop\r\n",
         "/new.bmp",
         "# mine\r\n[panel]\r\nwidgets = clock # right\r\n\r\n[background]\r\nimage  =   /new.bmp   # sea\r\n"
         "fill_mode = fill_and_crop\r\n"},
        {"the line that counts, of two", "[background]\nimage = /a\n[background]\nimage = /b\n", "/n",
         "[background]\nimage = /a\n[background]\nimage = /n\n"},
        {"an empty value before a comment", "[background]\nimage =   # none\n", "/n",
         "[background]\nimage =/n   # none\n"},
        {"a value going on in the next line", "[background]\nimage = /a/\\\nb.png # x\nrandomize = 1\n", "/n",
         "[background]\nimage = /n # x\nrandomize = 1\n"},
        {"a sharp in the value, escaped", "[background]\nimage = /a\n", "/b#1.png",
         "[background]\nimage = /b\\#1.png\n"},
    };
    for (const WriteRow& row : rows) {
        const auto after = WithWfConfigValue(row.before, "background", "image", row.value);
        // The result is empty when a value is refused, so it is checked before it is dereferenced.
        ASSERT_TRUE(after) << row.description;
        EXPECT_EQ(*after, row.after) << row.description;
        // Reading undoes the escaping: /b#1.png is written as /b\#1.png and must come back without
        // the backslash.
        EXPECT_EQ(WfConfigValue(*after, "background", "image"), row.value) << row.description;
    }
    // Back: the value as it was read.
    for (const WriteRow& row : {rows[0], rows[1], rows[4]}) {
        // The row with the continued value is left out: it reads as /a/b.png, which no longer
        // tells where the line was broken, so setting it back could not give the same bytes.
        const std::string old = *WfConfigValue(row.before, "background", "image");
        EXPECT_EQ(WithWfConfigValue(row.after, "background", "image", old), row.before) << row.description;
    }
}

TEST(WfConfig, AMissingKeyOrSectionIsAddedAndRemovedAgain)
{
    // A new key goes directly below the section's header, ahead of the keys already there. Where
    // the last line has no line end, one is added first, as "[background]" shows; otherwise the
    // key would run into the header. A missing section is appended after everything else.
    const WriteRow rows[] = {
        {"below the section's header", "[panel]\nx = 1\n[background]\ncycle_timeout = 60\n[dock]\n", "/n",
         "[panel]\nx = 1\n[background]\nimage = /n\ncycle_timeout = 60\n[dock]\n"},
        {"a header on the last line", "[background]", "/n", "[background]\nimage = /n\n"},
        {"no section: one at the end", "[panel]\nx = 1", "/n", "[panel]\nx = 1\n[background]\nimage = /n\n"},
        {"an empty file", "", "/n", "[background]\nimage = /n\n"},
    };
    for (const WriteRow& row : rows) {
        const auto after = WithWfConfigValue(row.before, "background", "image", row.value);
        ASSERT_TRUE(after) << row.description;
        EXPECT_EQ(*after, row.after) << row.description;
    }
    // Adding put in one line and nothing more, so taking that line out must give the first text
    // again.
    EXPECT_EQ(WithoutWfConfigValue(rows[0].after, "background", "image"), rows[0].before);
    // The value runs over two lines and both have to go, or "/b" would be left behind as a line of
    // its own. The key of the same name in [panel] stays.
    EXPECT_EQ(
        WithoutWfConfigValue("[background]\nimage = /a\\\n/b\n# kept\n[panel]\nimage = /p\n", "background", "image"),
        "[background]\n# kept\n[panel]\nimage = /p\n");
}

TEST(WfConfig, ValuesWfConfigCannotReadBackAreRefused)
{
    // A line break would start a second image line, and a carriage return or blank at either end
    // would be lost when the value is read. Such values give an empty result and not a text that
    // reads differently.
    for (const char* value : {"/a\nimage = /b", "/a\r", " /a", "/a "})
        EXPECT_FALSE(WithWfConfigValue("[background]\nimage = /x\n", "background", "image", value)) << value;
}

// wf-shell's option descriptions: 0.9 and later have the fill mode, earlier
// versions the preserve_aspect flag.
constexpr char kDescriptions09[] = R"(<?xml version="1.0"?>
<wf-shell><plugin name="background">
  <option name="image" type="string"><default>/usr/share/wayfire/wallpaper.jpg</default></option>
  <option name="randomize" type="bool"><default>false</default></option>
  <option name="fill_mode" type="string"><default>stretch</default></option>
</plugin></wf-shell>
)";
constexpr char kDescriptions08[] = R"(<?xml version="1.0"?>
<wf-shell><plugin name="background">
  <option name="image" type="string"><default>/usr/share/wayfire/wallpaper.jpg</default></option>
  <option name="preserve_aspect" type="bool"><default>false</default></option>
</plugin></wf-shell>
)";

// The texts of the three sources and the background expected from them. An empty descriptions text
// means that the file is not installed. The last part of the expected background is true in just
// those rows whose user text sets an image.
struct BackgroundRow {
    const char* description;
    std::optional<std::string> user; // nullopt: no file
    const char* defaults;
    const char* descriptions;
    WfShellBackground read;
};

class WfShellFilesTest : public test::TempHomeTest {
protected:
    // All three paths lie in the temporary home, in the order user's file, system defaults, option
    // descriptions. Nothing is created here; a test writes the files it needs.
    WfShellFiles files() const
    {
        return {home.configHome() / "wf-shell.ini", home.root() / "etc" / "wf-shell-defaults.ini",
                home.root() / "metadata" / "background.xml"};
    }
};

TEST_F(WfShellFilesTest, BackgroundComesFromTheUserTheSystemAndTheDescriptions)
{
    // The same path as in both description texts, so a row expecting it shows that neither the
    // user nor the system set a picture.
    constexpr char kDefault[] = "/usr/share/wayfire/wallpaper.jpg";
    // The user's value goes before the system's, and the system's before the description's
    // default, for each key on its own: in the third row the mode is the user's and the picture
    // the system's. With the older descriptions fill_mode is ignored even where the user wrote it,
    // and the flag chooses between preserve_aspect and stretch.
    const BackgroundRow rows[] = {
        {"the user's picture and mode",
         "[background]\nimage = /sea.png\nfill_mode = fill_and_crop\n",
         "",
         kDescriptions09,
         {"/sea.png", "fill_and_crop", true}},
        {"no file: the descriptions' defaults", std::nullopt, "", kDescriptions09, {kDefault, "stretch", false}},
        {"the system's defaults under the user's",
         "[background]\nfill_mode = preserve_aspect\n",
         "[background]\nimage = /usr/share/backgrounds/\nfill_mode = fill_and_crop\n",
         kDescriptions09,
         {"/usr/share/backgrounds/", "preserve_aspect", false}},
        {"before 0.9 the flag counts, and fill_mode does not",
         "[background]\nimage = /sea.png\nfill_mode = fill_and_crop\npreserve_aspect = True\n",
         "",
         kDescriptions08,
         {"/sea.png", "preserve_aspect", true}},
        {"the flag off", "[background]\npreserve_aspect = 0\n", "", kDescriptions08, {kDefault, "stretch", false}},
        {"no descriptions installed: the mode, else the flag",
         "[background]\npreserve_aspect = 1\n",
         "",
         "",
         {"", "preserve_aspect", false}},
    };
    for (const BackgroundRow& row : rows) {
        WriteFileText(files().defaults, row.defaults);
        // The rows share one home, so descriptions written for an earlier row must be removed for
        // the row that has none.
        if (*row.descriptions)
            WriteFileText(files().metadata, row.descriptions);
        else
            fs::remove(files().metadata);
        // The user's text is handed over directly and not written to the user's path; only the
        // other two sources are read from files.
        EXPECT_EQ(ReadWfShellBackground(files(), row.user), row.read) << row.description;
    }
}

TEST_F(WfShellFilesTest, TheRunningWfBackgroundsConfigOptionNamesTheFile)
{
    const fs::path standard = home.configHome() / "wf-shell.ini";
    // Without an option the standard path is used. The short form, the long form with an equals
    // sign and the long form with a separate word must all be understood, also with other options
    // behind them.
    EXPECT_EQ(WfShellFiles::ForCommandLine({"wf-background"}).user, standard);
    EXPECT_EQ(WfShellFiles::ForCommandLine({"wf-background", "-c", "/x/a.ini"}).user, "/x/a.ini");
    EXPECT_EQ(WfShellFiles::ForCommandLine({"wf-background", "--config=/x/b.ini"}).user, "/x/b.ini");
    EXPECT_EQ(WfShellFiles::ForCommandLine({"wf-background", "--config", "/x/c.ini", "-s", "/css"}).user, "/x/c.ini");
}

TEST_F(WfShellFilesTest, AFolderIsListedAsWfBackgroundCyclesThroughIt)
{
    const fs::path folder = home.root() / "pictures";
    // Subfolders are searched too, and names starting with a dot are left out at both levels. The
    // files hold no real picture, so the listing goes by more than what an image reader accepts.
    for (const char* name : {"a.png", "sub/b.png", ".hidden.png", "sub/.c.png"})
        WriteFileText(folder / name, "x");
    std::vector<fs::path> listed = WfShellFolderFiles(folder);
    // A directory gives its entries in no fixed order, so they are sorted before comparing.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<fs::path>{folder / "a.png", folder / "sub" / "b.png"}));
    // It expands "~" and variables for a folder only.
    setenv("HOME", home.root().c_str(), 1);
    // A path counts as a folder only if it is one after expanding: ~/pictures was made above,
    // while ~/pictures/a.png is a file and gives nullopt, as does an empty path.
    EXPECT_EQ(WfShellFolder("~/pictures"), home.root() / "pictures");
    EXPECT_EQ(WfShellFolder("${HOME}/pictures/sub"), home.root() / "pictures" / "sub");
    EXPECT_EQ(WfShellFolder("~/pictures/a.png"), std::nullopt);
    EXPECT_EQ(WfShellFolder(""), std::nullopt);
}

TEST_F(WfShellFilesTest, OnlyAWfBackgroundOfThisDisplayIsFound)
{
    const fs::path proc = home.root() / "proc";
    // Writes just the command line and the environment, the two things that tell the processes of
    // this test apart.
    const auto process = [&](pid_t pid, const std::vector<std::string>& command, const std::string& display) {
        const fs::path folder = proc / std::to_string(pid);
        fs::create_directories(folder);
        std::ofstream cmdline(folder / "cmdline", std::ios::binary);
        for (const std::string& word : command)
            cmdline << word << '\0';
        std::ofstream(folder / "environ", std::ios::binary) << "WAYLAND_DISPLAY=" << display << '\0';
    };
    process(10, {"/usr/bin/wf-panel"}, "wayland-1");
    process(11, {"/usr/bin/wf-background", "-c", "/x.ini"}, "wayland-2");
    // Process 10 has the right display but is another program, and 11 is the right program on
    // another display, so neither may be found.
    EXPECT_FALSE(FindWfBackground("wayland-1", proc));
    process(12, {"/usr/bin/wf-background"}, "wayland-1");
    const auto found = FindWfBackground("wayland-1", proc);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->pid, 12);
}

// The desktop over the user's own files: the calendar's copy goes into the
// image line, Restore gives the file back as it was.
class WfShellDesktopTest : public WfShellFilesTest {
protected:
    // The descriptions with fill_mode are installed, so that key decides the arrangement in all
    // tests of this fixture. The calendar differs from the user's picture in size and colour.
    void SetUp() override
    {
        WriteFileText(files().metadata, kDescriptions09);
        picture = (home.root() / "sea.png").string();
        ASSERT_TRUE(Halves().save(QString::fromStdString(picture)));
        calendar = (home.root() / "calendar.png").string();
        QImage drawn(320, 200, QImage::Format_RGB32);
        drawn.fill(Qt::red);
        ASSERT_TRUE(drawn.save(QString::fromStdString(calendar)));
    }

    // Each call builds a new object, as if the program had been started again. What one step must
    // know of an earlier one can therefore come only from the user's file, the copies folder and
    // the record.
    WfShellDesktop desktop() const
    {
        return WfShellDesktop("wayland-test", files(), home.dataHome() / "copies", home.stateHome() / "record.ini");
    }

    // The picture of the copy the file now names.
    std::string shownCopy() const
    {
        const auto image = WfConfigValue(ReadFileText(files().user), "background", "image");
        return image ? *image : std::string();
    }

    // Full path of the user's own picture, which the tests write into the image line.
    std::string picture;
    // Full path of the picture that the tests apply over the user's.
    std::string calendar;
};

struct FileRow {
    const char* description;
    std::string text;
};

// Each row goes through one full round: note the user's picture, show the calendar, then apply the
// noted picture again. That last step is the restore, and it must also delete the copy.
TEST_F(WfShellDesktopTest, RestoreGivesTheFileBackByteForByte)
{
    const fs::path folder = home.root() / "pictures";
    // An empty file with a picture's name, so the folder also holds something that cannot be
    // loaded.
    WriteFileText(folder / "1.png", "");
    ASSERT_TRUE(Halves().save(QString::fromStdString((folder / "2.png").string())));
    const FileRow rows[] = {
        {"the picture set, among comments and other sections",
         "# by hand\n[panel]\nwidgets_left = menu # left\n\n[background]\nimage = " + picture +
             "  # sea\nfill_mode = preserve_aspect\n[dock]\n"},
        {"no picture set: the system's", "[panel]\nposition = top\n[background]\ncycle_timeout = 60"},
        {"no section", "[panel]\nposition = top\n"},
        {"a folder of pictures", "[background]\r\nimage = " + folder.string() + "\r\nrandomize = false\r\n"},
    };
    for (const FileRow& row : rows) {
        WriteFileText(files().user, row.text);
        struct stat before {};
        ASSERT_EQ(::stat(files().user.c_str(), &before), 0);
        // Taken before the calendar is applied, as this is the value that is handed back below.
        // For the folder row it is one picture inside the folder, yet the restore must bring back
        // the line naming the folder.
        const std::string users = *desktop().savedValue("Wallpaper");

        desktop().apply(calendar, false);
        const std::string copy = shownCopy();
        EXPECT_EQ(fs::path(copy).parent_path(), home.dataHome() / "copies") << row.description;
        // The expected text is built from the row by setting just the image, which also covers the
        // rows where the line or the whole section has to be added.
        EXPECT_EQ(WithWfConfigValue(row.text, "background", "image", copy), ReadFileText(files().user))
            << row.description << ": more than the picture changed";
        // The same file, changed in place: wf-background watches it.
        struct stat after {};
        ASSERT_EQ(::stat(files().user.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << row.description;
        // The user's picture is still the saved one.
        EXPECT_EQ(desktop().savedValue("Wallpaper"), users) << row.description;

        desktop().apply(users, false);
        // For the row without a section, the added header has to disappear along with the image
        // line; for the row without a last line end, none may be left over.
        EXPECT_EQ(ReadFileText(files().user), row.text) << row.description;
        EXPECT_FALSE(fs::exists(copy)) << row.description;
    }
    // A folder's picture is one wf-background may show from it.
    EXPECT_EQ(fs::path(*desktop().savedValue("Wallpaper")).parent_path(), folder);
}

TEST_F(WfShellDesktopTest, FillModeIsTheArrangement)
{
    // Pairs each fill mode with the WallpaperStyle text it is read as. TileWallPaper stays "0" for
    // all three.
    const struct {
        const char* mode;
        const char* style;
    } rows[] = {{"stretch", "2"}, {"preserve_aspect", "6"}, {"fill_and_crop", "10"}};
    for (const auto& row : rows) {
        WriteFileText(files().user, "[background]\nimage = " + picture + "\nfill_mode = " + row.mode + "\n");
        EXPECT_EQ(desktop().savedValue("WallpaperStyle"), row.style) << row.mode;
        EXPECT_EQ(desktop().savedValue("TileWallPaper"), "0") << row.mode;
    }
    // A mode chosen in the program goes into the file, the rest stays.
    WriteFileText(files().user, "[background]\nimage = " + picture + "\n# mode\nfill_mode = stretch\n");
    // The same pairing backwards: "10" is written as fill_and_crop over the old stretch, and the
    // comment line above the key stays.
    desktop().writeSavedValue("WallpaperStyle", "10");
    EXPECT_EQ(ReadFileText(files().user), "[background]\nimage = " + picture + "\n# mode\nfill_mode = fill_and_crop\n");
}

TEST_F(WfShellDesktopTest, WhatElseChangedMeanwhileIsKept)
{
    const std::string text = "[background]\nimage = " + picture + "\n[panel]\nposition = top\n";
    WriteFileText(files().user, text);
    desktop().apply(calendar, false);
    // The panel moved while the calendar showed: only the picture goes back.
    WriteFileText(files().user,
                  *WithWfConfigValue(ReadFileText(files().user), "panel", "position", std::string("bottom")));
    // Writing back a stored copy of the whole file would undo the panel's move, so the restore has
    // to edit the file as it is now.
    desktop().apply(picture, false);
    EXPECT_EQ(ReadFileText(files().user), "[background]\nimage = " + picture + "\n[panel]\nposition = bottom\n");

    // The user chose another picture meanwhile: that choice stays.
    desktop().apply(calendar, false);
    const std::string other = (home.root() / "other.png").string();
    WriteFileText(files().user, "[background]\nimage = " + other + "\n[panel]\nposition = bottom\n");
    // The image line no longer names the program's copy, so the saved value must come from the
    // file and not from what was recorded when the calendar was applied.
    EXPECT_EQ(desktop().savedValue("Wallpaper"), other);
    // Writing the earlier picture must now leave the file alone, or it would overwrite the newer
    // choice.
    desktop().writeSavedValue("Wallpaper", picture);
    EXPECT_EQ(ReadFileText(files().user), "[background]\nimage = " + other + "\n[panel]\nposition = bottom\n");
}

// As root could write anywhere, the check runs as nobody.
bool AsNobody(const std::function<bool()>& check)
{
    // The check runs in a child because giving up root cannot be taken back, and the parent still
    // needs its rights for the tests that follow.
    const pid_t child = fork();
    if (child == 0) {
        // The group has to change first, since after setuid the process may no longer change it.
        // If either call fails, the code 3 makes the result false. Started without root, the check
        // keeps the user it has.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        // _exit leaves without unwinding or exit handlers, so the child neither deletes the shared
        // temporary home nor goes on with the remaining tests.
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Only a normal exit with code 0 counts as success; a child ended by a signal gives false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(WfShellDesktopTest, AFileThatCannotBeWrittenIsAnErrorAndStaysAsItWas)
{
    const std::string text = "[background]\nimage = " + picture + "\n";
    WriteFileText(files().user, text);
    // Everyone may read and go through the home; nobody may write the file.
    for (fs::path folder = files().user.parent_path(); folder != home.root().parent_path();
         folder = folder.parent_path())
        fs::permissions(folder, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    // The owner loses the right to write as well, so the file is also read-only when the tests run
    // as an ordinary user and the check keeps that user.
    fs::permissions(files().user, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::replace);
    fs::permissions(home.root() / "sea.png", fs::perms::others_read, fs::perm_options::add);
    fs::permissions(calendar, fs::perms::others_read, fs::perm_options::add);
    // The copies and the record get a folder open to everyone, so that the user's file is what
    // stops the apply and not the places written besides it.
    const fs::path copies = home.root() / "nobody-copies";
    fs::create_directories(copies);
    fs::permissions(copies, fs::perms::all, fs::perm_options::replace);
    fs::permissions(home.root(), fs::perms::others_all, fs::perm_options::add);
    EXPECT_TRUE(AsNobody([&] {
        WfShellDesktop nobody("wayland-test", files(), copies, home.root() / "nobody-copies" / "record.ini");
        try {
            nobody.apply(calendar, false);
        } catch (const DesktopError& e) {
            // The error must name the file that could not be written; a message without its path
            // fails the check.
            return std::string(e.what()).find(files().user.string()) != std::string::npos;
        }
        // Reached when apply() reports no error, which is a failure here.
        return false;
    }));
    // Read in the parent after the child has ended: the failed attempt must not have emptied or
    // shortened the file.
    EXPECT_EQ(ReadFileText(files().user), text);
}

} // namespace
} // namespace morvent
