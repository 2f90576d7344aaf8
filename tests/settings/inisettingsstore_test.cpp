#include "settings/inisettingsstore.h"
#include "support/casename.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

#include <QSettings>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using test::ReadFileText;
using test::WriteFileText;

class IniStoreTest : public test::TempHomeTest {
protected:
    // Like /tmp, so that a child running as another user can work in it.
    void ShareTemporaryFolder() const { fs::permissions(home.tmpDir(), fs::perms(01777), fs::perm_options::replace); }

    fs::path file() const { return home.settingsFile(); }
    IniSettingsStore store{home.settingsFile()};

    // What is in the settings folder besides the settings file itself.
    std::vector<std::string> Leftovers() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(file().parent_path())) {
            if (entry.path().filename() != "Morvent.conf")
                names.push_back(entry.path().filename().string());
        }
        return names;
    }
};

// Runs check in a child process without the power to override file permissions
// (as nobody when the tests run as root) and reports whether it returned true.
bool InUnprivilegedChild(const std::function<bool()>& check)
{
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        bool ok = false;
        try {
            ok = check();
        } catch (const std::exception& e) {
            fprintf(stderr, "child: %s\n", e.what());
            _exit(2);
        }
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        ADD_FAILURE() << "child status " << status;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool FailsNaming(SettingsStore& store, const std::string& name)
{
    try {
        store.setValue(name, "12345");
    } catch (const SettingsError& e) {
        return std::string(e.what()).find("\"" + name + "\"") != std::string::npos;
    }
    return false;
}

// A managed, read-only store: reads work, and so do the writes a run makes that
// change nothing (a start removes values long gone, a drawing stores what is
// there); only a real change fails, saying why.
bool ReadOnlyStoreWorks(const fs::path& path)
{
    IniSettingsStore other(path);
    other.removeValue("CalenderStyle");
    other.setValue("CharStep", "30");
    if (ReadSetting(other, "CharStep") != "30" || !FailsNaming(other, "Shadow"))
        return false;
    try {
        other.setValue("CharStep", "31");
    } catch (const SettingsError& e) {
        return std::string(e.what()).find("Permission denied") != std::string::npos;
    }
    return false;
}

TEST_F(IniStoreTest, MissingFileReadsAsMissingAndCreatesNothing)
{
    EXPECT_EQ(store.value("CharStep"), std::nullopt);
    EXPECT_EQ(ReadSetting(store, "CharStep"), "0");
    EXPECT_FALSE(fs::exists(file().parent_path()));
}

TEST_F(IniStoreTest, EmptyTextIsAValueNotAMissingOne)
{
    WriteSetting(store, "Holiday8", "");
    EXPECT_EQ(store.value("Holiday8"), std::optional<std::string>(""));
    EXPECT_EQ(ReadSetting(store, "Holiday8"), "");
    EXPECT_EQ(ReadSetting(store, "Holiday9"), "0");
}

TEST_F(IniStoreTest, ValuesLieAtTheTopLevel)
{
    WriteSetting(store, "CharStep", "30");
    EXPECT_EQ(ReadFileText(file()), "[General]\nCharStep=30\n");
}

TEST_F(IniStoreTest, NamesMatchWithoutRegardToCase)
{
    WriteFileText(file(), "[General]\ncharstep=7\nShadow=1\n");
    EXPECT_EQ(ReadSetting(store, "CharStep"), "7");
    EXPECT_EQ(ReadSetting(store, "CHARSTEP"), "7");

    WriteSetting(store, "CharStep", "30");
    EXPECT_EQ(ReadFileText(file()), "[General]\nCharStep=30\nShadow=1\n");

    store.removeValue("SHADOW");
    EXPECT_EQ(store.value("Shadow"), std::nullopt);
    store.removeValue("NeverThere");
}

TEST_F(IniStoreTest, KeepsWhatItDoesNotKnow)
{
    WriteFileText(file(), "[General]\nSomethingElse=kept\n\n[Other]\nC=3\n");
    WriteSetting(store, "CharStep", "30");
    const std::string text = ReadFileText(file());
    EXPECT_NE(text.find("SomethingElse=kept"), std::string::npos) << text;
    EXPECT_NE(text.find("[Other]\nC=3"), std::string::npos) << text;
    EXPECT_EQ(store.value("C"), std::nullopt); // only the top level counts
}

TEST_F(IniStoreTest, SeesChangesMadeBehindItsBack)
{
    WriteSetting(store, "A", "1");
    // Same size, written at once: a cache keyed on size and time would miss it.
    WriteFileText(file(), "[General]\nA=2\n");
    EXPECT_EQ(ReadSetting(store, "A"), "2");
    WriteSetting(store, "B", "3");
    EXPECT_EQ(ReadFileText(file()), "[General]\nA=2\nB=3\n");
    // Damaged after a good read: reported, never answered from what was read before.
    WriteFileText(file(), "[General]\nA=2\nB=3\n[Other\n");
    EXPECT_THROW(store.value("A"), SettingsError);
}

TEST_F(IniStoreTest, ByteOrderMarkIsTolerated)
{
    WriteFileText(file(), "\xEF\xBB\xBF[General]\nCharStep=30\n");
    EXPECT_EQ(ReadSetting(store, "CharStep"), "30");
    WriteSetting(store, "Shadow", "1");
    EXPECT_EQ(ReadFileText(file()), "\xEF\xBB\xBF[General]\nCharStep=30\nShadow=1\n");
}

// As good as a full temporary folder: one that is missing or cannot be written.
TEST_F(IniStoreTest, ReadingNeedsNoTemporaryFolder)
{
    WriteSetting(store, "CharStep", "30");
    fs::permissions(file(), fs::perms(0644), fs::perm_options::replace);
    const fs::path locked = home.root() / "locked tmp";
    fs::create_directories(locked);
    fs::permissions(locked, fs::perms(0555), fs::perm_options::replace);
    const fs::path path = file();
    for (const fs::path& tmp : {home.root() / "no such folder", locked}) {
        setenv("TMPDIR", tmp.c_str(), 1);
        EXPECT_TRUE(InUnprivilegedChild([&] {
            IniSettingsStore reader(path);
            return ReadSetting(reader, "CharStep") == "30" && !reader.value("Shadow");
        })) << tmp;
    }
}

// A change rewrites the lines of its key and nothing else: comments, blanks,
// spacing, line ends and other sections stay byte for byte.
TEST_F(IniStoreTest, AChangeKeepsEveryOtherByte)
{
    const std::string head = "# by hand\r\n[General]\r\n  A = 1\r\n";
    const std::string tail = "\r\n; other programs\r\n[Other]\r\nC = \"x\"\r\n";
    WriteFileText(file(), head + "b=2\r\nB=3\r\n" + tail);
    EXPECT_EQ(ReadSetting(store, "B"), "3");
    WriteSetting(store, "B", "4");
    EXPECT_EQ(ReadFileText(file()), head + "B=4\r\n" + tail);
    WriteSetting(store, "D", "a;b");
    EXPECT_EQ(ReadFileText(file()), head + "B=4\r\nD=\"a;b\"\r\n" + tail);
    store.removeValue("a");
    EXPECT_EQ(ReadFileText(file()), "# by hand\r\n[General]\r\nB=4\r\nD=\"a;b\"\r\n" + tail);
}

struct TextCase {
    const char* description;
    std::string text;
};

// Any text survives the store, and the file stays one QSettings reads the same
// way, both ways: what the store writes QSettings reads, what QSettings wrote the
// store reads.
class IniStoreRoundTrip : public IniStoreTest, public ::testing::WithParamInterface<TextCase> {
protected:
    QString qtFile() const { return QString::fromStdString(file().string()); }
};

TEST_P(IniStoreRoundTrip, TextComesBackUnchanged)
{
    const std::string& text = GetParam().text;
    WriteSetting(store, "Before", "x");
    WriteSetting(store, "Value", text);
    WriteSetting(store, "After", "y");
    EXPECT_EQ(ReadSetting(store, "Value"), text);
    EXPECT_EQ(ReadSetting(store, "Before"), "x");
    EXPECT_EQ(ReadSetting(store, "After"), "y");
    {
        QSettings qt(qtFile(), QSettings::IniFormat);
        qt.allKeys();
        EXPECT_EQ(qt.status(), QSettings::NoError);
        EXPECT_EQ(qt.value("Value").toString().toStdString(), text) << ReadFileText(file());
        EXPECT_EQ(qt.value("After").toString(), QStringLiteral("y"));
    }

    fs::remove(file());
    {
        QSettings qt(qtFile(), QSettings::IniFormat);
        qt.setValue("Value", QString::fromStdString(text));
        qt.setValue("Other/Value", QStringLiteral("elsewhere"));
        qt.sync();
        ASSERT_EQ(qt.status(), QSettings::NoError);
    }
    EXPECT_EQ(ReadSetting(store, "Value"), text) << ReadFileText(file());
    WriteSetting(store, "After", "y");
    EXPECT_EQ(ReadSetting(store, "Value"), text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, IniStoreRoundTrip,
    ::testing::Values(TextCase{"InnerBlanks", "Morvent       StartUp.desktop"}, TextCase{"OuterBlanks", "  x  "},
                      TextCase{"LeadingBlanks", "  /pics/a.jpg"}, TextCase{"Comma", "1, 2"},
                      TextCase{"PathWithComma", "/pics/a,b.jpg"}, TextCase{"PathWithSemicolon", "/pics/a;b.jpg"},
                      TextCase{"LeadingAt", "@Variant(abc)"}, TextCase{"DoubleAt", "@@x"},
                      TextCase{"Semicolon", ";not a comment"}, TextCase{"Hash", "#1"},
                      TextCase{"PathWithHash", "/pics/#1 best.jpg"}, TextCase{"Equals", "a=b"},
                      TextCase{"Quotes", "\"quoted\""}, TextCase{"InnerQuote", "my \"best\" pic.jpg"},
                      TextCase{"Backslashes", "C:\\pics\\a.jpg\\"}, TextCase{"Brackets", "[General]"},
                      TextCase{"Chinese", "謝謝您抓下此軟體。"}, TextCase{"Japanese", "ＭＳ Ｐゴシック"},
                      TextCase{"NonAsciiPath", "/home/jürgen/Bilder/café ☕.png"},
                      TextCase{"Newline", "line one\nline two"}, TextCase{"Tab", "a\tb"},
                      TextCase{"ControlBeforeDigits", "a\x01"
                                                      "12"},
                      TextCase{"Nul", std::string("a\0"
                                                  "7b",
                                                  4)},
                      TextCase{"Everything", " ;a,b=c \"d\" #e\\f 新 "}, TextCase{"Empty", ""}),
    test::CaseName{});

// Hand-written values: an unquoted ";" or "," is part of the value, as a user
// who wrote a path expects, and no list.
struct HandText {
    const char* description;
    const char* line;
    const char* text;
};

class IniStoreHandWritten : public IniStoreTest, public ::testing::WithParamInterface<HandText> {};

TEST_P(IniStoreHandWritten, ReadAsWritten)
{
    WriteFileText(file(), std::string("; my settings\n# by hand\n[General]\n") + GetParam().line + "\nOther=1\n");
    EXPECT_EQ(store.value("Value"), GetParam().text);
    EXPECT_EQ(ReadSetting(store, "Other"), "1");
}

INSTANTIATE_TEST_SUITE_P(Values, IniStoreHandWritten,
                         ::testing::Values(HandText{"List", "Value=1, 2", "1, 2"},
                                           HandText{"PathWithSemicolon", "Value=/pics/a;b.jpg", "/pics/a;b.jpg"},
                                           HandText{"PathWithComma", "Value=/pics/a,b.jpg", "/pics/a,b.jpg"},
                                           HandText{"Blanks", "  value  =   /pics/my pic.jpg  \t", "/pics/my pic.jpg"},
                                           HandText{"QuotedPart", "Value=\"/pics/a;b\".jpg", "/pics/a;b.jpg"},
                                           HandText{"WindowsPath", "Value=D:\\Bilder\\pic.jpg", "D:\\Bilder\\pic.jpg"},
                                           HandText{"EscapedAt", "Value=@@home", "@home"},
                                           HandText{"StringType", "Value=@String(@x)", "@x"},
                                           HandText{"CarriageReturn", "Value=crlf\r", "crlf"}),
                         test::CaseName{});

struct HandWritten {
    const char* description;
    const char* line;
};

class IniStoreNotText : public IniStoreTest, public ::testing::WithParamInterface<HandWritten> {};

TEST_P(IniStoreNotText, ReadFailsNamingTheValue)
{
    WriteFileText(file(), std::string("[General]\n") + GetParam().line + "\nOther=1\n");
    try {
        store.value("CharStep");
        FAIL() << "no error";
    } catch (const SettingsError& e) {
        EXPECT_NE(std::string(e.what()).find("\"CharStep\""), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadSetting(store, "Other"), "1");
}

INSTANTIATE_TEST_SUITE_P(Values, IniStoreNotText,
                         ::testing::Values(HandWritten{"TypedNumber", "CharStep=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)"},
                                           HandWritten{"ByteArray", "CharStep=@ByteArray(30)"},
                                           HandWritten{"Invalid", "charstep=@Invalid()"}),
                         test::CaseName{});

class IniStoreCorrupt : public IniStoreTest, public ::testing::WithParamInterface<HandWritten> {};

TEST_P(IniStoreCorrupt, ReportedAndNeverOverwritten)
{
    const std::string damaged = std::string("[General]\nCharStep=30\n") + GetParam().line + "\nShadow=1\n";
    WriteFileText(file(), damaged);
    EXPECT_THROW(store.value("CharStep"), SettingsError);
    try {
        WriteSetting(store, "CharStep", "31");
        FAIL() << "no error";
    } catch (const SettingsError& e) {
        EXPECT_NE(std::string(e.what()).find(file().string()), std::string::npos) << e.what();
    }
    EXPECT_THROW(store.removeValue("Shadow"), SettingsError);
    EXPECT_EQ(ReadFileText(file()), damaged);
    EXPECT_TRUE(Leftovers().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, IniStoreCorrupt,
                         ::testing::Values(HandWritten{"LineWithoutEquals", "this line means nothing"},
                                           HandWritten{"UnclosedSection", "[Other"}),
                         test::CaseName{});

TEST_F(IniStoreTest, FailedWriteLeavesTheOldFileAndNoTrace)
{
    WriteSetting(store, "CharStep", "30");
    WriteSetting(store, "Shadow", "1");
    const std::string before = ReadFileText(file());

    // A file size limit makes the new file fail half-way, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tight = old;
    tight.rlim_cur = before.size();
    setrlimit(RLIMIT_FSIZE, &tight);
    bool named = false;
    try {
        WriteSetting(store, "CharStep", std::string(200, '9'));
    } catch (const SettingsError& e) {
        named = std::string(e.what()).find("\"CharStep\"") != std::string::npos;
    }
    setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_TRUE(named);
    EXPECT_EQ(ReadFileText(file()), before);
    EXPECT_TRUE(Leftovers().empty());
    // The failed value is gone for good: neither read nor written later.
    EXPECT_EQ(ReadSetting(store, "CharStep"), "30");
    WriteSetting(store, "Other", "1");
    EXPECT_EQ(ReadSetting(store, "CharStep"), "30");
}

TEST_F(IniStoreTest, ReadOnlyFolderKeepsEverything)
{
    WriteSetting(store, "CharStep", "30");
    const std::string before = ReadFileText(file());
    fs::permissions(file(), fs::perms(0644), fs::perm_options::replace);
    fs::permissions(file().parent_path(),
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::replace);
    ShareTemporaryFolder();
    const fs::path path = file();
    EXPECT_TRUE(InUnprivilegedChild([&] { return ReadOnlyStoreWorks(path); }));
    fs::permissions(file().parent_path(), fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(ReadFileText(file()), before);
}

TEST_F(IniStoreTest, ReadOnlyFileKeepsEverything)
{
    WriteSetting(store, "CharStep", "30");
    const std::string before = ReadFileText(file());
    fs::permissions(file().parent_path(), fs::perms::all, fs::perm_options::replace);
    fs::permissions(file(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::replace);
    ShareTemporaryFolder();
    const fs::path path = file();
    EXPECT_TRUE(InUnprivilegedChild([&] { return ReadOnlyStoreWorks(path); }));
    EXPECT_EQ(ReadFileText(file()), before);
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(IniStoreTest, FolderThatIsAFile)
{
    WriteFileText(home.configHome() / "Ostrelin", "not a folder");
    EXPECT_TRUE(FailsNaming(store, "CharStep"));
    EXPECT_EQ(store.value("CharStep"), std::nullopt);
}

TEST_F(IniStoreTest, ReplacingKeepsLinksAndPermissions)
{
    const fs::path real = home.root() / "dotfiles" / "Morvent.conf";
    WriteFileText(real, "[General]\nA=1\n");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    fs::create_directories(file().parent_path());
    fs::create_symlink(real, file());

    WriteSetting(store, "B", "2");
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(ReadFileText(real), "[General]\nA=1\nB=2\n");
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(IniStoreTest, NamesMustBeFlat)
{
    EXPECT_THROW(store.setValue("Group/Key", "1"), SettingsError);
    EXPECT_THROW(store.value(""), SettingsError);
}

TEST(DefaultSettingsPath, FollowsXdgConfigHome)
{
    test::TempHome home;
    EXPECT_EQ(DefaultSettingsPath(), home.configHome() / "Ostrelin" / "Morvent.conf");
    setenv("XDG_CONFIG_HOME", "relative/path", 1);
    EXPECT_EQ(DefaultSettingsPath(), home.root() / ".config" / "Ostrelin" / "Morvent.conf");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(DefaultSettingsPath(), home.root() / ".config" / "Ostrelin" / "Morvent.conf");
}

} // namespace
} // namespace morvent
