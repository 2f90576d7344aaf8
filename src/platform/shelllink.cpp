// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shelllink.h"

#include "platform/atomicfile.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <system_error>

namespace morvent {
namespace fs = std::filesystem;

namespace {

// Characters that make the Desktop Entry rules ask for a quoted argument.
constexpr std::string_view kReservedInExec = " \t\n\"'\\><~|&;$*?#()`";
// Characters that need a backslash inside a quoted argument.
constexpr std::string_view kEscapedInQuotes = "\"`$\\";

// Decides whether an Exec argument must stand in quotes. An empty one must, or it would vanish
// between the blanks around it; otherwise a control character or a reserved one asks for them.
// UTF-8 bytes from 0x80 up do not.
bool NeedsQuotes(std::string_view argument)
{
    if (argument.empty())
        return true;
    for (const char c : argument) {
        // Where char is signed, a UTF-8 byte such as 0xE3 would be negative and pass for a control
        // character.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || kReservedInExec.find(c) != std::string_view::npos)
            return true;
    }
    return false;
}

// Only text is folded, and only A to Z, so suffix must be given in lower case. The locale plays no
// part.
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix)
{
    if (text.size() < suffix.size())
        return false;
    const auto tail = text.substr(text.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        char a = tail[i];
        if (a >= 'A' && a <= 'Z')
            a = char(a - 'A' + 'a');
        if (a != suffix[i])
            return false;
    }
    return true;
}

// Takes the sequence length and the first bits from the lead byte, adds six bits for each
// continuation byte, then checks the finished code point. Plain ASCII is skipped byte by byte, and
// an empty text is valid.
bool IsValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        unsigned int code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            code = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off at the end of the text is refused here, which also keeps the reads
        // below inside it.
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by length: the smallest code point that needs that many bytes. C0 AF decodes to
        // 0x2F, below the 0x80 for two bytes, so this overlong form is refused, as are surrogates
        // and values past 0x10FFFF.
        const unsigned int smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// Throws when HOME is unset, empty or relative, so callers can append to the result without
// checking it.
fs::path HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (!home || !*home || !fs::path(home).is_absolute())
        throw ShellLinkError(
            QT_TRANSLATE_NOOP("Messages", "Cannot find the home folder: HOME is not set to an absolute path"), {});
    return home;
}

fs::path AutostartFolder()
{
    // A relative XDG_CONFIG_HOME is to be ignored.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // HOME is consulted only when this fails, so an absolute XDG_CONFIG_HOME works even without a
    // usable HOME.
    if (config && *config && fs::path(config).is_absolute())
        return fs::path(config) / "autostart";
    return HomeFolder() / ".config" / "autostart";
}

fs::path DesktopFolder()
{
    // The result is dropped; the call is made for the exception it throws when HOME is unusable.
    HomeFolder(); // the desktop folder is found relative to it
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty())
        throw ShellLinkError(QT_TRANSLATE_NOOP("Messages", "Cannot find the desktop folder"), {});
    return fs::path(desktop.toStdString());
}

// value, refused with refusal (a marked text) when it is not UTF-8.
std::string Require(const char* refusal, const std::string& value)
{
    if (!IsValidUtf8(value))
        throw ShellLinkError(refusal, {});
    return value;
}

// File managers (GNOME's desktop icons among them) start a launcher on the
// desktop only when it is executable and trusted; neither is fatal to miss.
void MarkTrusted(const fs::path& file)
{
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0) {
        // Executable for whoever may read it.
        const mode_t read = info.st_mode & (S_IRUSR | S_IRGRP | S_IROTH);
        ::chmod(file.c_str(), (info.st_mode & 07777) | (read >> 2));
    }
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty())
        return;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The arguments go to the program as a list, without a shell, so blanks or quotes in the path
    // need no escaping.
    process.start(gio, {QStringLiteral("set"), QString::fromStdString(file.string()),
                        QStringLiteral("metadata::trusted"), QStringLiteral("true")});
    if (!process.waitForStarted(2000))
        return;
    // The waits are bounded because they block the caller: two seconds to start, five to finish
    // and one more after the kill. The exit code is not looked at.
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(1000);
    }
}

} // namespace

// None has no folder of its own and throws, so callers test for it before they ask.
fs::path ShellFolderPath(ShellFolder folder)
{
    switch (folder) {
    case ShellFolder::Startup:
        return AutostartFolder();
    case ShellFolder::Desktop:
        return DesktopFolder();
    case ShellFolder::None:
        break;
    }
    throw ShellLinkError(QT_TRANSLATE_NOOP("Messages", "No special folder is chosen for the shortcut"), {});
}

// Cuts the text down to what follows the last slash and settles the extension: "a/Foo" and
// "a/Foo.DESKTOP" both give "Foo.desktop", while "a/" has nothing left and throws.
std::string LinkFileName(std::string_view text)
{
    // Checked on the whole text before it is cut, because system calls would end the path at the
    // NUL.
    if (text.find('\0') != std::string_view::npos)
        throw ShellLinkError(QT_TRANSLATE_NOOP("Messages", "The shortcut's file name holds a NUL character"), {});
    const auto slash = text.rfind('/');
    std::string name(slash == std::string_view::npos ? text : text.substr(slash + 1));
    if (name.empty())
        throw ShellLinkError(QT_TRANSLATE_NOOP("Messages", "The shortcut's file name \"%1\" has no name part"),
                             {std::string(text)});
    if (EndsWithIgnoringCase(name, kLinkExtension))
        name.replace(name.size() - kLinkExtension.size(), kLinkExtension.size(), kLinkExtension);
    else
        name += kLinkExtension;
    return name;
}

std::string DesktopStringValue(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        // Only a blank at the very start is escaped, as readers drop blanks after the "=". " a b"
        // becomes "\sa b".
        case ' ':
            out += i == 0 ? "\\s" : " ";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Two layers of escaping in a fixed order. The argument a b$ is first quoted as "a b\$", and the
// string escape then doubles the backslash, giving "a b\\$". A reader undoes them in reverse, so
// swapping the layers would change the arguments.
std::string DesktopExecValue(const std::vector<std::string>& arguments)
{
    std::string command;
    for (const auto& argument : arguments) {
        // An empty argument still leaves a pair of quotes, so an empty command means that no
        // argument has been written yet.
        if (!command.empty())
            command += ' ';
        const bool quoted = NeedsQuotes(argument);
        if (quoted)
            command += '"';
        for (const char c : argument) {
            if (quoted && kEscapedInQuotes.find(c) != std::string_view::npos)
                command += '\\';
            // Doubled inside and outside quotes alike; "50%" needs no quotes and becomes 50%%.
            if (c == '%')
                command += '%'; // "%%" is a literal percent, not a field code
            command += c;
        }
        if (quoted)
            command += '"';
    }
    // The quoting above is read after the string value's own escapes are undone.
    return DesktopStringValue(command);
}

// Going back to None keeps the current path. With no file name set yet, the path becomes the bare
// folder, which save() refuses until setFileName() has supplied a name.
void ShellLink::setShellFolder(ShellFolder folder)
{
    if (folder == m_shellFolder)
        return;
    // The folder is found first, so that a failure leaves the link as it was.
    if (folder != ShellFolder::None)
        m_fileName = ShellFolderPath(folder) / m_fileName.filename();
    m_shellFolder = folder;
}

// The link extension is enforced only inside a special folder; elsewhere the path is taken as it
// stands. There the folder is looked up anew on each call, and an exception leaves the old name in
// place.
void ShellLink::setFileName(std::string_view text)
{
    if (m_shellFolder == ShellFolder::None)
        m_fileName = fs::path(text);
    else
        m_fileName = ShellFolderPath(m_shellFolder) / LinkFileName(text);
}

// Builds the whole entry in memory. The strings taken from the fields pass Require before they are
// escaped, so a bad one throws and no partial entry is returned.
std::string ShellLink::contents() const
{
    if (Target.empty())
        throw ShellLinkError(QT_TRANSLATE_NOOP("Messages", "Cannot make the shortcut: it names no program"), {});
    std::vector<std::string> command{Require(
        QT_TRANSLATE_NOOP("Messages", "Cannot make the shortcut: its program path is not valid UTF-8 text"), Target)};
    for (const auto& argument : Arguments)
        command.push_back(Require(
            QT_TRANSLATE_NOOP("Messages", "Cannot make the shortcut: one of its arguments is not valid UTF-8 text"),
            argument));

    // "/x/Foo.desktop" gives the name "Foo". Without a file name the program's own is used, so
    // that "/usr/bin/foo" gives "foo".
    std::string name = m_fileName.stem().string();
    if (name.empty())
        name = fs::path(Target).filename().string();

    std::string text = "[Desktop Entry]\n"
                       "Type=Application\n"
                       "Version=1.4\n";
    text += "Name=" +
            DesktopStringValue(Require(
                QT_TRANSLATE_NOOP("Messages", "Cannot make the shortcut: its name is not valid UTF-8 text"), name)) +
            "\n";
    if (!Description.empty())
        text += "Comment=" +
                DesktopStringValue(Require(
                    QT_TRANSLATE_NOOP("Messages", "Cannot make the shortcut: its description is not valid UTF-8 text"),
                    Description)) +
                "\n";
    text += "Exec=" + DesktopExecValue(command) + "\n";
    if (!WorkingDir.empty())
        text += "Path=" +
                DesktopStringValue(
                    Require(QT_TRANSLATE_NOOP("Messages",
                                              "Cannot make the shortcut: its working folder is not valid UTF-8 text"),
                            WorkingDir)) +
                "\n";
    if (!FileIcon.FileName.empty())
        text += "Icon=" +
                DesktopStringValue(
                    Require(QT_TRANSLATE_NOOP("Messages", "Cannot make the shortcut: its icon is not valid UTF-8 text"),
                            FileIcon.FileName)) +
                "\n";
    text += "Terminal=false\n";
    return text;
}

void ShellLink::save() const
{
    if (m_fileName.empty() || m_fileName.filename().empty())
        throw ShellLinkError(QT_TRANSLATE_NOOP("Messages", "Cannot make the shortcut: it has no file name"), {});
    // Built before the disk is touched, so that an unusable field leaves no new folder behind.
    const std::string text = contents();

    const fs::path folder = m_fileName.parent_path();
    std::error_code error;
    // A bare file name has no parent path and goes to the current folder. A folder that already
    // exists is not an error.
    if (!folder.empty())
        fs::create_directories(folder, error);
    if (error)
        throw ShellLinkError(QT_TRANSLATE_NOOP("Messages", "Cannot make the folder %1 for the shortcut: %2"),
                             {folder.string(), error.message()});
    try {
        ReplaceFileAtomically(m_fileName, text);
    } catch (const FileError& e) {
        // An error without a translatable text is passed on by its plain message; otherwise text
        // and arguments stay apart, so that it can still be translated.
        if (e.text().empty())
            throw ShellLinkError(e.what());
        throw ShellLinkError(e.text(), e.arguments());
    }
    // Comes last because the mode and the trust mark are set on the file now in place.
    if (Trusted)
        MarkTrusted(m_fileName);
}

} // namespace morvent
