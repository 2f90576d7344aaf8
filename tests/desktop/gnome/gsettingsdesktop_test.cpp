// SPDX-License-Identifier: GPL-3.0-or-later
#include <gio/gio.h>

#include "desktop/gnome/displayconfig.h"
#include "desktop/gnome/gsettingsdesktop.h"
#include "support/casename.h"
#include "support/temphome.h"

#include <QDateTime>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using test::ReadFileText;
using test::WriteFileText;

// Tests how GSettingsDesktop maps desktop keys to saved values, shows a copy of a picture and
// brings the user's wallpaper back. The keys live in a keyfile private to the test binary; the
// tests write them with SetKey and mostly read them back through the gsettings program, as another
// process would see them. Opening a second GSettingsDesktop over the same folder plays the
// program's next run, which knows the user's wallpaper from the keys and the record file alone.
// The environment must be set up before the first GSettings call, and each test starts from reset
// keys and an empty folder.
constexpr char kNarrowSchema[] = R"(<schemalist>
  <enum id="org.morvent.test.NarrowStyle"><value nick="none" value="0"/><value nick="centered" value="1"/></enum>
  <schema id="org.morvent.test.background" path="/org/morvent/test/background/">
    <key name="picture-uri" type="s"><default>''</default></key>
    <key name="picture-uri-dark" type="s"><default>''</default></key>
    <key name="picture-options" enum="org.morvent.test.NarrowStyle"><default>'centered'</default></key>
    <key name="primary-color" type="s"><default>'#000000'</default></key>
  </schema>
</schemalist>
)";

// Has GNOME's key names, but its picture-options knows only none and centered. apply sets zoom or
// spanned, so GSettings refuses that value, which gives the tests a setting that fails.
const GSettingsKeys kNarrowKeys{
    "narrow",       "org.morvent.test.background", "picture-uri", "picture-uri-dark", true, true, "picture-options",
    "primary-color"};

// GLib reads the settings backend and the schema folders once per process, so
// the whole test binary shares one keyfile in its own config folder, and the
// real schemas compiled into a folder of its own. Each test resets the keys.
class GSettingsEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // An array and not a pointer to a literal, because mkdtemp writes the name it chose into
        // it.
        char pattern[] = "/tmp/morvent-gsettings-XXXXXX";
        if (!mkdtemp(pattern))
            return;
        s_root = pattern;
        const fs::path schemas = s_root / "schemas";
        fs::create_directories(schemas);
        // Child processes inherit these three variables, so the gsettings program started by the
        // tests reads the same keyfile and schemas as this process.
        setenv("XDG_CONFIG_HOME", (s_root / "config").c_str(), 1);
        setenv("GSETTINGS_BACKEND", "keyfile", 1);
        setenv("GSETTINGS_SCHEMA_DIR", schemas.c_str(), 1);
        // The installed schemas, and one of the test's own whose picture option
        // cannot take what apply sets.
        std::error_code ec;
        // With an error code a missing folder gives no entries instead of an exception; the schema
        // check below then sets the reason for skipping. The .xml test also takes in the enum
        // files that the schemas refer to.
        for (const auto& entry : fs::directory_iterator("/usr/share/glib-2.0/schemas", ec)) {
            const auto ext = entry.path().extension();
            if (ext == ".xml" || ext == ".override")
                fs::copy_file(entry.path(), schemas / entry.path().filename(), ec);
        }
        WriteFileText(schemas / "org.morvent.test.gschema.xml", kNarrowSchema);
        const std::string compile = "glib-compile-schemas " + schemas.string() + " >/dev/null 2>&1";
        // The schema is looked up only after compiling: the lookup makes GLib load its default
        // source, and it does so once. Asked before gschemas.compiled exists, it would not see
        // this folder for the rest of the process.
        if (std::system(compile.c_str()) != 0 || !fs::exists(schemas / "gschemas.compiled"))
            s_problem = "glib-compile-schemas could not compile the installed schemas";
        else if (!HasSchema(kGnomeKeys.schema))
            s_problem = "the GNOME schemas are not installed (gsettings-desktop-schemas)";
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(s_root, ignored);
    }

    // g_settings_new ends the whole process when a schema is missing, so the callers ask here
    // first. TRUE searches the parent sources too. After the unref the pointer is compared with
    // null and not used otherwise.
    static bool HasSchema(const char* schema)
    {
        GSettingsSchemaSource* source = g_settings_schema_source_get_default();
        GSettingsSchema* found = source ? g_settings_schema_source_lookup(source, schema, TRUE) : nullptr;
        if (found)
            g_settings_schema_unref(found);
        return found != nullptr;
    }

    static inline fs::path s_root;
    static inline std::string s_problem;
};

// Registered while static objects are initialised, so that it is in place before the tests run.
// GoogleTest owns the object and deletes it; the pointer itself is not needed.
[[maybe_unused]] auto* const g_environment = ::testing::AddGlobalTestEnvironment(new GSettingsEnvironment);

// Turns what gsettings prints into the bare value: 'zoom' with its quotes and line end becomes
// zoom. Only one outer pair is removed, and a single quote mark alone stays, as the size check
// demands two characters.
std::string Unquote(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'')
        text = text.substr(1, text.size() - 2);
    return text;
}

// Another process's view of a key, as the desktop would read it.
std::string GsettingsGet(const char* schema, const char* key)
{
    const char* argv[] = {"gsettings", "get", schema, key, nullptr};
    gchar* out = nullptr;
    gint status = 0;
    const bool ran = g_spawn_sync(nullptr, const_cast<gchar**>(argv), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr,
                                  &out, nullptr, &status, nullptr);
    std::string text = out ? out : "";
    g_free(out);
    // That the child was started says nothing about its success, so the exit status is checked as
    // well. EXPECT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(ran && g_spawn_check_wait_status(status, nullptr)) << "gsettings get " << schema << " " << key;
    return Unquote(text);
}

// The user changing the wallpaper in the desktop's own settings.
void GsettingsSet(const char* schema, const char* key, const std::string& value)
{
    const char* argv[] = {"gsettings", "set", schema, key, value.c_str(), nullptr};
    gint status = 0;
    ASSERT_TRUE(g_spawn_sync(nullptr, const_cast<gchar**>(argv), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr,
                             nullptr, nullptr, &status, nullptr) &&
                g_spawn_check_wait_status(status, nullptr));
}

std::string Key(const char* schema, const char* key)
{
    // A new object for each read, so the value comes from the backend's present state and no test
    // has to keep a settings object alive.
    GSettings* settings = g_settings_new(schema);
    gchar* value = g_settings_get_string(settings, key);
    std::string text = value;
    g_free(value);
    g_object_unref(settings);
    return text;
}

void SetKey(const char* schema, const char* key, const std::string& value)
{
    GSettings* settings = g_settings_new(schema);
    // Works for enum keys such as picture-options too, since their values are stored as the nick
    // strings. A value outside the enum is refused and makes this false.
    ASSERT_TRUE(g_settings_set_string(settings, key, value.c_str())) << key << " = " << value;
    // Waits until pending writes are done, so that a gsettings process started next reads the new
    // value.
    g_settings_sync();
    g_object_unref(settings);
}

// A change made by another process reaches this one through the main loop.
bool WaitForKey(const char* schema, const char* key, const std::string& value)
{
    // 1500 rounds with 10 ms of sleep make about 15 seconds before giving up.
    for (int i = 0; i < 1500; ++i) {
        // Handles what is already waiting without blocking; the change notice from the other
        // process is delivered here, before the key is looked at again.
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        if (Key(schema, key) == value)
            return true;
        g_usleep(10000);
    }
    return false;
}

void ResetKeys(const char* schema)
{
    // Not every desktop's schema need be installed; one that is missing has no keys to reset.
    if (!GSettingsEnvironment::HasSchema(schema))
        return;
    GSettings* settings = g_settings_new(schema);
    GSettingsSchema* described = nullptr;
    // The key names are taken from the schema itself, so keys that a test does not name are reset
    // as well. g_object_get hands out a reference, which is released below.
    g_object_get(settings, "settings-schema", &described, nullptr);
    gchar** keys = g_settings_schema_list_keys(described);
    for (gchar** k = keys; *k; ++k)
        g_settings_reset(settings, *k);
    g_strfreev(keys);
    g_settings_schema_unref(described);
    g_settings_sync();
    g_object_unref(settings);
}

std::string Uri(const fs::path& path)
{
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    std::string text = uri;
    g_free(uri);
    return text;
}

class GSettingsDesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!GSettingsEnvironment::s_problem.empty())
            GTEST_SKIP() << GSettingsEnvironment::s_problem;
        std::random_device random;
        dir = GSettingsEnvironment::s_root / ("test-" + std::to_string(random()));
        fs::create_directories(dir);
        // All tests share one keyfile, so without this a wallpaper set by one test would be the
        // starting point of the next.
        for (const GSettingsKeys* keys : {&kGnomeKeys, &kCinnamonKeys, &kMateKeys, &kNarrowKeys})
            ResetKeys(keys->schema);
    }
    void TearDown() override
    {
        std::error_code ignored;
        // TearDown also runs after a skipped SetUp, when dir was not set yet.
        if (!dir.empty())
            fs::remove_all(dir, ignored);
    }

    // Each call builds a new object over the same copies folder and record file, which is how the
    // tests play a later run of the program. The screen is fixed at 1920 by 1080; by default no
    // monitors are known and there is no shell version to ask for.
    std::unique_ptr<GSettingsDesktop> open(const GSettingsKeys& keys = kGnomeKeys,
                                           const std::vector<Monitor>& monitors = {},
                                           GSettingsDesktop::ShellVersionFunction shellVersion = {})
    {
        return std::make_unique<GSettingsDesktop>(
            keys, copies(), dir / "state" / "record.ini",
            [] {
                return Rect{0, 0, 1920, 1080};
            },
            [monitors] { return monitors; }, std::move(shellVersion));
    }

    fs::path copies() const { return dir / "wallpapers"; }

    // A folder that does not exist counts as empty, as the copies folder may not have been created
    // yet.
    std::vector<fs::path> copiesLeft() const
    {
        std::vector<fs::path> files;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(copies(), ec))
            files.push_back(entry.path());
        return files;
    }

    // Saves a picture of one colour, in the format its file name asks for, and returns the path as
    // the program would get it.
    std::string picture(const char* name, QColor colour = Qt::red, QSize size = QSize(64, 48))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const fs::path path = dir / name;
        EXPECT_TRUE(image.save(QString::fromStdString(path.string())));
        return path.string();
    }

    // How the picture key names a file on this desktop.
    static std::string Named(const GSettingsKeys& keys, const std::string& path)
    {
        return keys.pictureIsUri ? Uri(path) : path;
    }

    // The picture key's value when it names one of the copies, else empty.
    std::string shownCopy(const GSettingsKeys& keys = kGnomeKeys)
    {
        // Read through another process, so a copy counts as shown only once the setting has really
        // left this one. The user's own picture is not in the copies folder and gives an empty
        // result.
        const std::string value = GsettingsGet(keys.schema, keys.pictureKey);
        for (const auto& file : copiesLeft()) {
            if (value == Named(keys, file.string()))
                return file.string();
        }
        return {};
    }

    fs::path dir;
};

// The first two values after the description are what the keys are set to; the last three are the
// saved values expected from them.
struct ReadingRow {
    const char* description;
    const char* picture; // %D stands for the test's folder
    const char* options;
    const char* wallpaper;
    const char* tile;
    const char* style;
};

void PrintTo(const ReadingRow& row, std::ostream* out)
{
    *out << row.description;
}

std::string Expand(std::string text, const fs::path& dir)
{
    for (auto at = text.find("%D"); at != std::string::npos; at = text.find("%D"))
        text.replace(at, 2, dir.string());
    return text;
}

class GSettingsDesktopReading : public GSettingsDesktopTest, public ::testing::WithParamInterface<ReadingRow> {};

TEST_P(GSettingsDesktopReading, MapsTheKeysToTheSavedValues)
{
    const auto& row = GetParam();
    SetKey(kGnomeKeys.schema, "picture-uri", Expand(row.picture, dir));
    SetKey(kGnomeKeys.schema, "picture-options", row.options);
    const auto desktop = open();
    EXPECT_EQ(desktop->savedValue("Wallpaper"), Expand(row.wallpaper, dir));
    // Written in lower case on purpose: the name of a saved value is matched without regard to
    // case.
    EXPECT_EQ(desktop->savedValue("tilewallpaper"), row.tile);
    EXPECT_EQ(desktop->savedValue("WallpaperStyle"), row.style);
    EXPECT_EQ(desktop->savedValue("WallpaperOriginX"), "0");
    EXPECT_EQ(desktop->savedValue("WallpaperOriginY"), "0");
    // An unknown name gives no value at all, unlike the origins, which are known and read as "0".
    EXPECT_EQ(desktop->savedValue("NoSuchValue"), std::nullopt);
    EXPECT_EQ(desktop->profileWallpaper(), std::nullopt);
}

// Tile and style must be read together: tiled and centred both have style 0 and differ in the tile
// value alone. An address that names no local file gives an empty wallpaper, yet its option is
// still mapped.
INSTANTIATE_TEST_SUITE_P(
    Table, GSettingsDesktopReading,
    ::testing::Values(ReadingRow{"file URI, zoom", "file://%D/own.png", "zoom", "%D/own.png", "0", "10"},
                      ReadingRow{"escaped file URI", "file://%D/my%20own.png", "zoom", "%D/my own.png", "0", "10"},
                      ReadingRow{"plain path, tiled", "%D/own.png", "wallpaper", "%D/own.png", "1", "0"},
                      ReadingRow{"centred", "file://%D/own.png", "centered", "%D/own.png", "0", "0"},
                      ReadingRow{"scaled", "file://%D/own.png", "scaled", "%D/own.png", "0", "6"},
                      ReadingRow{"stretched", "file://%D/own.png", "stretched", "%D/own.png", "0", "2"},
                      ReadingRow{"spanned", "file://%D/own.png", "spanned", "%D/own.png", "0", "22"},
                      ReadingRow{"none: no wallpaper", "file://%D/own.png", "none", "", "0", "0"},
                      ReadingRow{"web address: no file", "https://example.org/a.png", "zoom", "", "0", "10"},
                      ReadingRow{"another host: no file", "file://server/share/a.png", "zoom", "", "0", "10"},
                      ReadingRow{"empty", "", "zoom", "", "0", "10"}),
    test::CaseName{});

TEST_F(GSettingsDesktopTest, BackgroundColourIsThePrimaryColour)
{
    // Opened before the keys are set, so the colours below also show that the object reads the key
    // at each call and does not keep the value from its start.
    const auto desktop = open();
    SetKey(kGnomeKeys.schema, "primary-color", "#102030");
    EXPECT_EQ(desktop->backgroundColor(), Rgb(0x10, 0x20, 0x30));
    SetKey(kGnomeKeys.schema, "primary-color", "rgb(1,2,3)");
    EXPECT_EQ(desktop->backgroundColor(), Rgb(1, 2, 3));
    SetKey(kGnomeKeys.schema, "primary-color", "no colour");
    EXPECT_EQ(desktop->backgroundColor(), Rgb(0, 0, 0));
    EXPECT_EQ(desktop->desktopRect(), (Rect{0, 0, 1920, 1080}));
    // Around a scaled or centred picture GNOME shows black, not the colour.
    SetKey(kGnomeKeys.schema, "primary-color", "#102030");
    SetKey(kGnomeKeys.schema, "picture-uri", Uri(picture("own.png")));
    // open() was given no way to ask for a shell version, so this is the case without a known
    // shell.
    for (const char* option : {"scaled", "centered"}) {
        SetKey(kGnomeKeys.schema, "picture-options", option);
        EXPECT_EQ(desktop->backgroundColor(), Rgb(0, 0, 0)) << option;
    }
    for (const char* option : {"zoom", "none"}) {
        SetKey(kGnomeKeys.schema, "picture-options", option);
        EXPECT_EQ(desktop->backgroundColor(), Rgb(0x10, 0x20, 0x30)) << option;
    }
}

// GNOME Shell 48 fills the bands around a scaled or centred picture with
// primary-color; before it (and with no shell to ask), black.
TEST_F(GSettingsDesktopTest, AroundAPictureTheColourIsTheOneThatShellShows)
{
    SetKey(kGnomeKeys.schema, "primary-color", "#102030");
    SetKey(kGnomeKeys.schema, "picture-uri", Uri(picture("own.png")));
    // 47 and 48 sit on both sides of the change; the case without a value stands for a shell that
    // gives no version.
    const std::pair<std::optional<int>, Color> cases[] = {
        {std::nullopt, Rgb(0, 0, 0)}, {43, Rgb(0, 0, 0)},          {47, Rgb(0, 0, 0)},
        {48, Rgb(0x10, 0x20, 0x30)},  {49, Rgb(0x10, 0x20, 0x30)},
    };
    // The capture makes a copy under the same name, because C++17 does not let a lambda capture a
    // structured binding directly.
    for (const auto& [version, expected] : cases) {
        const auto desktop = open(kGnomeKeys, {}, [version = version] { return version; });
        for (const char* option : {"scaled", "centered"}) {
            SetKey(kGnomeKeys.schema, "picture-options", option);
            EXPECT_EQ(desktop->backgroundColor(), expected) << option << " " << version.value_or(0);
        }
    }
    // Cinnamon draws its keys its own way, whatever GNOME Shell runs.
    SetKey(kCinnamonKeys.schema, "primary-color", "#405060");
    SetKey(kCinnamonKeys.schema, "picture-uri", Uri(picture("own.png")));
    SetKey(kCinnamonKeys.schema, "picture-options", "scaled");
    EXPECT_EQ(open(kCinnamonKeys, {}, [] { return std::optional(43); })->backgroundColor(), Rgb(0x40, 0x50, 0x60));
}

// Takes the digits before the first dot, so "43.beta" still has a version. Text that does not
// begin with a number gives none, and 3.38.4 counts as 3, well below 48.
TEST(ShellVersionText, MajorVersion)
{
    EXPECT_EQ(ShellMajorVersion("48.7"), 48);
    EXPECT_EQ(ShellMajorVersion("43.beta"), 43);
    EXPECT_EQ(ShellMajorVersion("3.38.4"), 3);
    EXPECT_EQ(ShellMajorVersion(""), std::nullopt);
    EXPECT_EQ(ShellMajorVersion("forty"), std::nullopt);
}

TEST_F(GSettingsDesktopTest, ApplyShowsACopyWhileTheUsersWallpaperStaysTheSavedOne)
{
    const auto own = picture("own.png");
    SetKey(kGnomeKeys.schema, "picture-uri", Uri(own));
    SetKey(kGnomeKeys.schema, "picture-options", "centered");
    const auto calendar = picture("morvent.bmp", Qt::blue, QSize(1920, 1080));

    // The object is gone after this line; what the later ones know comes from the keys and the
    // record.
    open()->apply(calendar, true);

    const auto copy = shownCopy();
    ASSERT_FALSE(copy.empty()) << "picture-uri names no copy: " << GsettingsGet(kGnomeKeys.schema, "picture-uri");
    EXPECT_EQ(fs::path(copy).parent_path(), copies());
    // The same bytes, so the calendar file was copied and not encoded anew.
    EXPECT_EQ(ReadFileText(copy), ReadFileText(calendar));
    EXPECT_EQ(GsettingsGet(kGnomeKeys.schema, "picture-uri-dark"), Uri(copy));
    EXPECT_EQ(GsettingsGet(kGnomeKeys.schema, "picture-options"), "zoom");

    // The calendar file goes away at the end of a run; the copy stays shown.
    fs::remove(calendar);
    const auto later = open();
    // The keys now name the copy and say zoom, so the user's path and the style "0" of centered
    // can only come from what apply recorded.
    EXPECT_EQ(later->savedValue("Wallpaper"), own);
    EXPECT_EQ(later->savedValue("WallpaperStyle"), "0");
    EXPECT_EQ(later->savedValue("TileWallPaper"), "0");
}

// A 1280 by 720 monitor left of a 640 by 480 primary one, below its top.
const std::vector<Monitor> kTwoMonitors{{"Meta-1", {0, 0, 1280, 720}, false}, {"Meta-0", {1280, 100, 1920, 580}, true}};

TEST_F(GSettingsDesktopTest, OverTwoMonitorsTheCopyIsSpannedAndTheUsersOptionComesBack)
{
    const auto own = picture("own.png");
    SetKey(kGnomeKeys.schema, "picture-uri", Uri(own));
    SetKey(kGnomeKeys.schema, "picture-options", "zoom");
    const auto desktop = open(kGnomeKeys, kTwoMonitors);
    EXPECT_TRUE(desktop->spansMonitors());
    EXPECT_TRUE(desktop->stretchesSpannedPicture());
    EXPECT_EQ(desktop->monitors(), kTwoMonitors);

    // 1920 by 720 is the area around both monitors: the right edge is at 1920 and the lower one at
    // max(720, 580) = 720.
    desktop->apply(picture("morvent.bmp", Qt::blue, QSize(1920, 720)), false);
    ASSERT_FALSE(shownCopy().empty());
    EXPECT_EQ(GsettingsGet(kGnomeKeys.schema, "picture-options"), "spanned");
    // The user's own zoom is what the program reads meanwhile, also in a later run.
    EXPECT_EQ(open(kGnomeKeys, kTwoMonitors)->savedValue("WallpaperStyle"), "10");

    // Given the user's own picture, apply puts the original keys back and removes the copy instead
    // of making a new one.
    open(kGnomeKeys, kTwoMonitors)->apply(own, false);
    EXPECT_EQ(GsettingsGet(kGnomeKeys.schema, "picture-uri"), Uri(own));
    EXPECT_EQ(GsettingsGet(kGnomeKeys.schema, "picture-options"), "zoom");
    EXPECT_TRUE(copiesLeft().empty());
}

TEST_F(GSettingsDesktopTest, WithoutKnownMonitorsTheScreenIsTheOnlyOne)
{
    const auto desktop = open();
    // With an empty list the whole screen is reported as one primary monitor without a name.
    EXPECT_EQ(desktop->monitors(), (std::vector<Monitor>{{"", {0, 0, 1920, 1080}, true}}));
}

TEST_F(GSettingsDesktopTest, ASpannedWallpaperReadsAndWritesAsSpanned)
{
    SetKey(kGnomeKeys.schema, "picture-uri", Uri(picture("own.png")));
    SetKey(kGnomeKeys.schema, "picture-options", "zoom");
    const auto desktop = open(kGnomeKeys, kTwoMonitors);
    // No copy is shown here, so the value goes straight to the key: 22 is spanned and 10 is zoom,
    // the same pairs as in reading.
    desktop->writeSavedValue("WallpaperStyle", "22");
    EXPECT_EQ(GsettingsGet(kGnomeKeys.schema, "picture-options"), "spanned");
    EXPECT_EQ(desktop->savedValue("WallpaperStyle"), "22");
    desktop->writeSavedValue("WallpaperStyle", "10");
    EXPECT_EQ(GsettingsGet(kGnomeKeys.schema, "picture-options"), "zoom");
}

class GSettingsDesktopRoundTrip : public GSettingsDesktopTest,
                                  public ::testing::WithParamInterface<const GSettingsKeys*> {};

TEST_P(GSettingsDesktopRoundTrip, UsersWallpaperComesBackAfterApplyAndRestore)
{
    const GSettingsKeys& keys = *GetParam();
    // SetKey would end the process on a missing schema, so this must come before the first key is
    // touched.
    if (!GSettingsEnvironment::HasSchema(keys.schema))
        GTEST_SKIP() << keys.schema << " is not installed";
    const auto own = picture("own.png");
    // Differs from the light picture, so that the checks at the end notice if the dark key got the
    // light picture's path back.
    const auto ownDark = picture("own-dark.png", Qt::black);
    SetKey(keys.schema, keys.pictureKey, Named(keys, own));
    if (keys.darkPictureKey)
        SetKey(keys.schema, keys.darkPictureKey, Named(keys, ownDark));
    // The tiled option is one that apply does not set itself, so finding it again proves that it
    // was restored.
    SetKey(keys.schema, keys.optionsKey, "wallpaper");

    // Drawing, then writing the user's wallpaper back as the program does.
    const auto desktop = open(keys);
    const std::string wallpaper = *desktop->savedValue("Wallpaper");
    EXPECT_EQ(wallpaper, own);
    desktop->apply(picture("morvent.bmp", Qt::blue, QSize(1920, 1080)), true);
    ASSERT_FALSE(shownCopy(keys).empty());
    desktop->writeSavedValue("Wallpaper", wallpaper);
    EXPECT_FALSE(shownCopy(keys).empty()) << "writing the saved wallpaper must not change what is shown";

    // The next start reads the user's wallpaper and shows it again.
    const auto next = open(keys);
    EXPECT_EQ(next->savedValue("Wallpaper"), own);
    EXPECT_EQ(next->savedValue("TileWallPaper"), "1");
    next->apply(own, false);
    // All three keys must be back as the user had them, the dark one with its own picture, and no
    // copy may be left on disk.
    EXPECT_EQ(GsettingsGet(keys.schema, keys.pictureKey), Named(keys, own));
    if (keys.darkPictureKey) {
        EXPECT_EQ(GsettingsGet(keys.schema, keys.darkPictureKey), Named(keys, ownDark));
    }
    EXPECT_EQ(GsettingsGet(keys.schema, keys.optionsKey), "wallpaper");
    EXPECT_TRUE(copiesLeft().empty());
}

TEST_P(GSettingsDesktopRoundTrip, WritingTheWallpaperWhileACopyIsShownChangesTheRecordOnly)
{
    const GSettingsKeys& keys = *GetParam();
    if (!GSettingsEnvironment::HasSchema(keys.schema))
        GTEST_SKIP() << keys.schema << " is not installed";
    SetKey(keys.schema, keys.pictureKey, Named(keys, picture("own.png")));
    const auto argument = picture("argument.png", Qt::green);

    // An unattended run on a picture given on the command line.
    open(keys)->apply(picture("morvent.bmp", Qt::blue, QSize(1920, 1080)), true);
    const auto copy = shownCopy(keys);
    // While a copy is shown, a written wallpaper goes to the record: the screen keeps the copy,
    // and the next run takes the new path for the user's wallpaper.
    open(keys)->writeSavedValue("Wallpaper", argument);
    EXPECT_EQ(shownCopy(keys), copy);

    const auto next = open(keys);
    EXPECT_EQ(next->savedValue("Wallpaper"), argument);
    next->apply(argument, false);
    EXPECT_EQ(GsettingsGet(keys.schema, keys.pictureKey), Named(keys, argument));
    if (keys.darkPictureKey) {
        // Unlike in the round trip above, the user's wallpaper was replaced in between, so the new
        // picture goes to both variants.
        EXPECT_EQ(GsettingsGet(keys.schema, keys.darkPictureKey), Named(keys, argument));
    }
}

INSTANTIATE_TEST_SUITE_P(Desktops, GSettingsDesktopRoundTrip,
                         ::testing::Values(&kGnomeKeys, &kCinnamonKeys, &kMateKeys), test::CaseName{});

TEST_F(GSettingsDesktopTest, AWallpaperChosenInTheDesktopMeanwhileWins)
{
    const auto own = picture("own.png");
    SetKey(kGnomeKeys.schema, "picture-uri", Uri(own));
    const auto desktop = open();
    desktop->apply(picture("morvent.bmp", Qt::blue, QSize(1920, 1080)), true);
    ASSERT_FALSE(shownCopy().empty());

    // As GNOME's settings panel does it: both variants.
    const auto chosen = picture("chosen.png", Qt::green);
    // The dark key is written first, so once the light one has arrived below, both are in place.
    GsettingsSet(kGnomeKeys.schema, "picture-uri-dark", Uri(chosen));
    GsettingsSet(kGnomeKeys.schema, "picture-uri", Uri(chosen));
    // The desktop object lives in this process and can only notice the choice after the main loop
    // has delivered it.
    ASSERT_TRUE(WaitForKey(kGnomeKeys.schema, "picture-uri", Uri(chosen)));

    EXPECT_EQ(desktop->savedValue("Wallpaper"), chosen);
    // The program closing writes back the wallpaper it read at its start.
    desktop->writeSavedValue("Wallpaper", own);
    // The copy is no longer shown, so a plain write would set the keys. It must not do so here, or
    // closing the program would undo what the user has just chosen.
    EXPECT_EQ(GsettingsGet(kGnomeKeys.schema, "picture-uri"), Uri(chosen));
    EXPECT_EQ(open()->savedValue("Wallpaper"), chosen);
    EXPECT_TRUE(copiesLeft().empty()) << "the copy no longer shown is left behind";
}

TEST_F(GSettingsDesktopTest, AtMostOneCopyIsLeft)
{
    SetKey(kGnomeKeys.schema, "picture-uri", Uri(picture("own.png")));
    SetKey(kGnomeKeys.schema, "primary-color", "#00ff00");
    const auto desktop = open();
    // The list ends with an empty path, so the copy left after the loop is the one made from the
    // background colour.
    const std::string pictures[] = {picture("a.bmp", Qt::blue, QSize(1920, 1080)),
                                    picture("b.png", Qt::yellow, QSize(1920, 1080)), ""};
    for (const auto& path : pictures) {
        desktop->apply(path, false);
        const auto left = copiesLeft();
        // Checked after each step, since every apply must remove the copy of the one before,
        // whatever its format.
        ASSERT_EQ(left.size(), 1u) << "after showing '" << path << "'";
        EXPECT_EQ(shownCopy(), left.front().string());
    }
    // An empty path shows the background colour.
    const QImage shown(QString::fromStdString(copiesLeft().front().string()));
    // The picture made for an empty path has the size of the desktop, and its pixels have the
    // primary-color #00ff00, that is 0, 255, 0.
    EXPECT_EQ(shown.size(), QSize(1920, 1080));
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(0, 255, 0));
    EXPECT_EQ(desktop->savedValue("Wallpaper"), (dir / "own.png").string());
}

TEST_F(GSettingsDesktopTest, AnUnreadablePictureChangesNothing)
{
    const auto own = Uri(picture("own.png"));
    SetKey(kGnomeKeys.schema, "picture-uri", own);
    const auto junk = dir / "calendar.jxl";
    WriteFileText(junk, "not a picture Qt can decode");
    // The picture has to be found unreadable before anything is written. A record left behind here
    // would let a later run take it that a copy is being shown.
    EXPECT_THROW(open()->apply(junk.string(), true), DesktopError);
    EXPECT_EQ(GsettingsGet(kGnomeKeys.schema, "picture-uri"), own);
    EXPECT_TRUE(copiesLeft().empty());
    EXPECT_FALSE(fs::exists(dir / "state" / "record.ini"));
}

TEST_F(GSettingsDesktopTest, WritingTheWallpaperWithoutACopyShownSetsTheKeys)
{
    const auto desktop = open();
    const auto other = picture("other.png");
    desktop->writeSavedValue("Wallpaper", other);
    EXPECT_EQ(GsettingsGet(kGnomeKeys.schema, "picture-uri"), Uri(other));
    EXPECT_EQ(GsettingsGet(kGnomeKeys.schema, "picture-uri-dark"), Uri(other));
    // An empty wallpaper is expressed through the option none, as that is also what reads back as
    // empty.
    desktop->writeSavedValue("Wallpaper", "");
    EXPECT_EQ(GsettingsGet(kGnomeKeys.schema, "picture-options"), "none");
    EXPECT_EQ(desktop->savedValue("Wallpaper"), "");
    desktop->writeSavedValue("Wallpaper", other);
    // Left at none, the picture just written would stay hidden, so writing one has to bring back
    // an option that shows it.
    EXPECT_EQ(GsettingsGet(kGnomeKeys.schema, "picture-options"), "zoom");
    // Origins have no place in these desktops.
    desktop->writeSavedValue("WallpaperOriginX", "30");
    EXPECT_EQ(desktop->savedValue("WallpaperOriginX"), "0");
}

TEST_F(GSettingsDesktopTest, ASlideshowReadsAsThePictureShownNowAndStaysASlideshow)
{
    // The show began 100 seconds ago and its first picture lasts 3600, so about 3500 seconds
    // remain before the transition and the day picture is the current one throughout the test.
    const auto start = QDateTime::currentDateTime().addSecs(-100);
    // The file names have no folder and are looked up beside the XML file. Of the three sizes the
    // 1920 by 1080 one fits the screen that open() reports.
    const std::string xml =
        "<background><starttime><year>" + std::to_string(start.date().year()) + "</year><month>" +
        std::to_string(start.date().month()) + "</month><day>" + std::to_string(start.date().day()) + "</day><hour>" +
        std::to_string(start.time().hour()) + "</hour><minute>" + std::to_string(start.time().minute()) +
        "</minute><second>" + std::to_string(start.time().second()) +
        "</second></starttime>"
        "<static><duration>3600</duration><file>"
        "<size width=\"1280\" height=\"720\">day-720.png</size>"
        "<size width=\"1920\" height=\"1080\">day-1080.png</size>"
        "<size width=\"3840\" height=\"2160\">day-2160.png</size></file></static>"
        "<transition type=\"overlay\"><duration>60</duration><from>day-1080.png</from><to>night.png</to></transition>"
        "<static><duration>3600</duration><file>night.png</file></static></background>";
    const auto show = dir / "timed.xml";
    WriteFileText(show, xml);
    SetKey(kGnomeKeys.schema, "picture-uri", Uri(show));
    // Only the picture expected to be chosen is created; the other names in the show have no file
    // behind them.
    const auto day = picture("day-1080.png");

    const auto desktop = open();
    EXPECT_EQ(desktop->savedValue("Wallpaper"), day);
    // Writing back what was read leaves the slideshow in place.
    desktop->writeSavedValue("Wallpaper", day);
    // The key must still name the XML file: setting it to the day picture would turn the slideshow
    // into a still wallpaper.
    EXPECT_EQ(GsettingsGet(kGnomeKeys.schema, "picture-uri"), Uri(show));
    // So does a picture read before the show moved on to the next one.
    desktop->writeSavedValue("Wallpaper", (dir / "night.png").string());
    EXPECT_EQ(GsettingsGet(kGnomeKeys.schema, "picture-uri"), Uri(show));

    desktop->apply(picture("morvent.bmp", Qt::blue, QSize(1920, 1080)), true);
    // Read by a new object while the copy is shown, so the record must lead back to the show and
    // from there to its current picture.
    EXPECT_EQ(open()->savedValue("Wallpaper"), day);
    // Any picture of the show stands for the show itself, so applying the night picture restores
    // the XML file and not that single image.
    desktop->apply((dir / "night.png").string(), false);
    EXPECT_EQ(GsettingsGet(kGnomeKeys.schema, "picture-uri"), Uri(show));
    EXPECT_TRUE(copiesLeft().empty());
}

TEST_F(GSettingsDesktopTest, ARefusedSettingChangesNoKeyAndLeavesNoCopy)
{
    const auto own = Uri(picture("own.png"));
    SetKey(kNarrowKeys.schema, "picture-uri", own);
    const auto desktop = open(kNarrowKeys);
    // Caught by hand and not with EXPECT_THROW, because the message has to be looked at: it must
    // name the key that was refused.
    try {
        desktop->apply(picture("morvent.bmp", Qt::blue, QSize(1920, 1080)), true);
        FAIL() << "a refused setting was taken for success";
    } catch (const DesktopError& e) {
        EXPECT_NE(std::string(e.what()).find("picture-options"), std::string::npos) << e.what();
    }
    // One refused key must hold back the others too. Otherwise the desktop would show a copy with
    // the wrong option, and the user's own path would be lost from the key.
    EXPECT_EQ(GsettingsGet(kNarrowKeys.schema, "picture-uri"), own);
    EXPECT_EQ(GsettingsGet(kNarrowKeys.schema, "picture-uri-dark"), "");
    EXPECT_TRUE(copiesLeft().empty());
    EXPECT_FALSE(fs::exists(dir / "state" / "record.ini"));
    EXPECT_EQ(desktop->savedValue("Wallpaper"), (dir / "own.png").string());
}

TEST_F(GSettingsDesktopTest, AMissingSchemaIsAnErrorNamingIt)
{
    GSettingsKeys missing = kGnomeKeys;
    // The other keys stay GNOME's, so the schema's name is the one thing that can make the
    // constructor fail.
    missing.schema = "org.example.nowhere.background";
    try {
        // The constructor has to look the schema up itself and throw, since g_settings_new on a
        // missing schema would end the test process instead of raising an error.
        GSettingsDesktop desktop(missing, copies(), dir / "record.ini", [] { return Rect{}; });
        FAIL() << "a missing schema was accepted";
    } catch (const DesktopError& e) {
        EXPECT_NE(std::string(e.what()).find("org.example.nowhere.background"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace morvent
