// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/layershell/wfshellconfig.h"

#include "desktop/layershell/backgroundprocess.h"
#include "platform/xdghome.h"

#include <QFile>
#include <QXmlStreamReader>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

namespace morvent {

namespace fs = std::filesystem;

namespace {

// Reads and edits single options of a file in wf-config's syntax and works out from them which
// background wf-shell shows. The parser keeps the offsets of values and lines in the original
// text, so that an edit touches only that span and leaves other comments and layout alone. A
// setting is looked up in the user's text, then in the defaults file, then in the XML
// descriptions. Further functions choose those files from a command line, list the pictures of a
// folder and find the running wf-background. Edits return new text; nothing here writes a file.
bool Space(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// A logical line of the file: its physical lines joined, comments and the
// whitespace at its end gone, with where each of its characters stands.
struct Logical {
    std::string code;            // as wf-config parses it, "\#" still escaped
    std::vector<std::size_t> at; // the offset in the text of each character of code
    std::size_t begin = 0;       // the first physical line's start
    std::size_t end = 0;         // after the last physical line's end
};

std::vector<Logical> LogicalLines(std::string_view text)
{
    std::vector<Logical> lines;
    // Whether the physical line before ended in a joining "\", so that the next one continues the
    // last Logical instead of opening a new one.
    bool joining = false;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t newline = text.find('\n', start);
        // stop leaves the line end out, next is behind it. On a last line without one both are the
        // text's size, which ends the loop.
        const std::size_t stop = newline == std::string_view::npos ? text.size() : newline;
        const std::size_t next = newline == std::string_view::npos ? text.size() : newline + 1;
        // The first "#" with no backslash before it starts a comment.
        std::size_t codeEnd = start;
        while (codeEnd < stop && !(text[codeEnd] == '#' && (codeEnd == start || text[codeEnd - 1] != '\\')))
            ++codeEnd;
        // Runs after the comment is cut, so blanks before a "#" go too, as does the "\r" of a CRLF
        // line end. A "\" followed by blanks or a comment therefore still joins.
        while (codeEnd > start && Space(text[codeEnd - 1]))
            --codeEnd;
        // A continuation only moves the end on; begin stays at the first physical line, so the
        // whole group can be erased at once.
        if (!joining)
            lines.push_back({{}, {}, start, next});
        Logical& line = lines.back();
        line.end = next;
        // code and at grow and shrink together, so that at[i] always belongs to code[i].
        for (std::size_t i = start; i < codeEnd; ++i) {
            line.code.push_back(text[i]);
            line.at.push_back(i);
        }
        // A "\" at the end joins the next line, unless it is itself escaped.
        joining = false;
        // One "\" is taken off in either case. "a\" becomes "a" and joins the next line, while
        // "a\\" becomes "a\" and ends there.
        if (!line.code.empty() && line.code.back() == '\\') {
            line.code.pop_back();
            line.at.pop_back();
            joining = line.code.empty() || line.code.back() != '\\';
        }
        start = next;
    }
    return lines;
}

std::string Trimmed(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && Space(text[first]))
        ++first;
    while (last > first && Space(text[last - 1]))
        --last;
    return std::string(text.substr(first, last - first));
}

// "\#" read as "#".
std::string Unescaped(std::string_view raw)
{
    std::string text;
    bool escape = false;
    for (const char c : raw) {
        // The "\" was already copied and is taken back: "a\#b" gives "a#b". A "\" before anything
        // else stays.
        if (c == '#' && escape)
            text.pop_back();
        text.push_back(c);
        escape = c == '\\';
    }
    return text;
}

// As wf-config writes a value: "#" escaped, a "\" at the end doubled.
std::string Escaped(std::string_view text)
{
    std::string raw;
    for (const char c : text) {
        if (c == '#')
            raw.push_back('\\');
        raw.push_back(c);
    }
    // Without it the reader would join the next line to the value. One more is enough however many
    // there are, because the reader takes exactly one off.
    if (!raw.empty() && raw.back() == '\\')
        raw.push_back('\\');
    return raw;
}

// An entry of the file: where its key stands and the span of its value.
struct Entry {
    std::size_t line = 0; // in LogicalLines
    std::string section;
    std::string key;
    // The value as read, with "\#" already turned into "#".
    std::string value;
    // Offsets into the original text of the value as written, escapes included. For an empty value
    // both are equal and mark the place to insert at.
    std::size_t valueBegin = 0;
    std::size_t valueEnd = 0;
};

// Entries keep the order of the file, with repeated keys and sections left in; the users of this
// rely on that order.
struct Parsed {
    std::vector<Logical> lines;
    std::vector<Entry> entries;
    // For each section, where a line right after its last header goes.
    std::vector<std::pair<std::string, std::size_t>> headers;
};

Parsed Parse(std::string_view text)
{
    Parsed parsed{LogicalLines(text), {}, {}};
    // Empty until the first header; keys standing before it belong to no section and are skipped.
    std::optional<std::string> section;
    for (std::size_t n = 0; n < parsed.lines.size(); ++n) {
        const Logical& line = parsed.lines[n];
        const std::string code = Trimmed(line.code);
        if (code.empty())
            continue;
        // The length check keeps a lone "[" from counting as a header. "[]" is one, with an empty
        // name.
        if (code.size() >= 2 && code.front() == '[' && code.back() == ']') {
            section = code.substr(1, code.size() - 2);
            parsed.headers.emplace_back(*section, line.end);
            continue;
        }
        // Searched in line.code and not in the trimmed copy, because the position has to fit
        // line.at. Only the first "=" splits, so "a = b=c" has the value "b=c".
        const std::size_t equals = line.code.find('=');
        if (!section || equals == std::string::npos)
            continue;
        Entry entry{n, *section, Trimmed(std::string_view(line.code).substr(0, equals)), {}, 0, 0};
        std::size_t first = equals + 1;
        while (first < line.code.size() && Space(line.code[first]))
            ++first;
        entry.value = Unescaped(line.code.substr(first));
        // The code has no whitespace at its end: the value runs to its last character.
        entry.valueBegin = first < line.code.size() ? line.at[first] : line.at[equals] + 1;
        entry.valueEnd = first < line.code.size() ? line.at.back() + 1 : entry.valueBegin;
        parsed.entries.push_back(std::move(entry));
    }
    return parsed;
}

const Entry* LastEntry(const Parsed& parsed, std::string_view section, std::string_view key)
{
    // The last match wins, also when the section appears more than once. The pointer leads into
    // parsed and is valid only as long as that is.
    const Entry* found = nullptr;
    for (const Entry& entry : parsed.entries)
        if (entry.section == section && entry.key == key)
            found = &entry;
    return found;
}

std::optional<std::string> ReadText(const fs::path& path)
{
    // Read as bytes, without any change to line ends. A file that cannot be opened gives nullopt,
    // an empty one an empty string.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An option's default in wf-shell's descriptions; nullopt when the file or
// the option is missing.
std::optional<std::string> DescribedDefault(const fs::path& metadata, std::string_view option)
{
    QFile file(QString::fromStdString(metadata.string()));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QXmlStreamReader xml(&file);
    bool inOption = false;
    // Only a default inside the named option is taken. An option without one, or an XML error
    // before it, ends in nullopt, while an empty default element gives an empty string.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("option"))
            inOption = xml.attributes().value(QLatin1String("name")) == QLatin1String(option.data(), option.size());
        else if (xml.isEndElement() && xml.name() == QLatin1String("option"))
            inOption = false;
        else if (inOption && xml.isStartElement() && xml.name() == QLatin1String("default"))
            return xml.readElementText().trimmed().toStdString();
    }
    return std::nullopt;
}

bool TrueWord(std::string value)
{
    // Only "true" in any case and "1" count, so "yes" and "on" are false.
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return value == "true" || value == "1";
}

std::string Variable(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    // An unset variable reads as empty, so its name vanishes from the expanded text.
    return value ? value : "";
}

// "~" at the start and "$NAME" or "${NAME}", as wordexp expands them.
std::string Expanded(const std::string& text)
{
    std::string out;
    std::size_t i = 0;
    // "~name" is left as it is. Only the "~" itself is skipped, so with HOME at /home/u "~/Pics"
    // becomes "/home/u/Pics".
    if (text == "~" || text.starts_with("~/")) {
        out = Variable("HOME");
        i = 1;
    }
    while (i < text.size()) {
        if (text[i] != '$') {
            out.push_back(text[i++]);
            continue;
        }
        const bool braced = i + 1 < text.size() && text[i + 1] == '{';
        std::size_t start = i + (braced ? 2 : 1);
        std::size_t stop = start;
        while (stop < text.size() && (std::isalnum(static_cast<unsigned char>(text[stop])) || text[stop] == '_'))
            ++stop;
        // A "$" with no name behind it, or with a brace that is not closed after the name, is
        // copied as plain text, and reading goes on with the next character.
        if (stop == start || (braced && (stop >= text.size() || text[stop] != '}'))) {
            out.push_back(text[i++]);
            continue;
        }
        // The variable's value goes straight to the output and is not expanded again.
        out += Variable(text.substr(start, stop - start));
        // Steps over the closing brace too: in "${D}x" the name is at 2, stop is 3, and reading
        // goes on at 4 with "x".
        i = stop + (braced ? 1 : 0);
    }
    return out;
}

} // namespace

std::optional<std::string> WfConfigValue(std::string_view text, std::string_view section, std::string_view key)
{
    const Parsed parsed = Parse(text);
    // A key that is present but empty gives an empty string; nullopt means that no line sets it.
    if (const Entry* entry = LastEntry(parsed, section, key))
        return entry->value;
    return std::nullopt;
}

std::optional<std::string> WithWfConfigValue(std::string_view text, std::string_view section, std::string_view key,
                                             std::string_view value)
{
    // Such a value could not be read back as it was: a line end would split it, and whitespace
    // around it is dropped by the parser. An empty value is allowed.
    if (value.find_first_of("\r\n") != std::string_view::npos || Trimmed(value) != value)
        return std::nullopt;
    const std::string raw = Escaped(value);
    const Parsed parsed = Parse(text);
    std::string result(text);
    // The last entry is changed because it is the one that a lookup returns; earlier duplicates
    // stay as they are.
    if (const Entry* entry = LastEntry(parsed, section, key))
        return result.replace(entry->valueBegin, entry->valueEnd - entry->valueBegin, raw);
    const std::string line = std::string(key) + " = " + raw + "\n";
    // Searched from the back to find the section's last header, so the new line goes right below
    // that one.
    const auto header = std::find_if(parsed.headers.rbegin(), parsed.headers.rend(),
                                     [&](const auto& h) { return h.first == section; });
    if (header != parsed.headers.rend()) {
        // A header on the file's last line, with no line end, gets one.
        const bool open = header->second == text.size() && !text.empty() && text.back() != '\n';
        return result.insert(header->second, (open ? "\n" : "") + line);
    }
    // Without a line end the new header would become part of the file's last line. An empty text
    // gives just the header and the line.
    if (!result.empty() && result.back() != '\n')
        result += '\n';
    return result + "[" + std::string(section) + "]\n" + line;
}

std::string WithoutWfConfigValue(std::string_view text, std::string_view section, std::string_view key)
{
    const Parsed parsed = Parse(text);
    std::string result(text);
    // From the back, so that the offsets before stay right.
    for (auto entry = parsed.entries.rbegin(); entry != parsed.entries.rend(); ++entry) {
        if (entry->section != section || entry->key != key)
            continue;
        const Logical& line = parsed.lines[entry->line];
        // Takes the whole logical line with its line end, its continuation lines and the comments
        // on them.
        result.erase(line.begin, line.end - line.begin);
    }
    return result;
}

WfShellFiles WfShellFiles::ForCommandLine(const std::vector<std::string>& command)
{
    WfShellFiles files{XdgHome("XDG_CONFIG_HOME", ".config") / "wf-shell.ini", "/etc/wayfire/wf-shell-defaults.ini",
                       "/usr/share/wayfire/metadata/wf-shell/background.xml"};
    // Starts behind the program's name. "-c F", "--config F", "--config=F" and "-cF" are all
    // understood, and the last one given wins. A "-c" with nothing after it changes nothing.
    for (std::size_t i = 1; i < command.size(); ++i) {
        const std::string& word = command[i];
        if ((word == "-c" || word == "--config") && i + 1 < command.size())
            files.user = command[i + 1];
        else if (word.starts_with("--config="))
            files.user = word.substr(std::string_view("--config=").size());
        else if (word.starts_with("-c") && word.size() > 2)
            files.user = word.substr(2);
    }
    return files;
}

WfShellBackground ReadWfShellBackground(const WfShellFiles& files, const std::optional<std::string>& userText)
{
    // The user's text comes from the caller and not from files.user. A missing text is treated
    // like an empty one.
    const std::string user = userText.value_or(std::string());
    const std::string defaults = ReadText(files.defaults).value_or(std::string());
    // The first source that has the key decides, even with an empty value.
    const auto value = [&](std::string_view key) -> std::optional<std::string> {
        if (auto set = WfConfigValue(user, "background", key))
            return set;
        if (auto set = WfConfigValue(defaults, "background", key))
            return set;
        return DescribedDefault(files.metadata, key);
    };
    WfShellBackground background;
    // Records whether the user's own text names the image, which the looked-up value alone would
    // not show.
    background.imageInUserFile = WfConfigValue(user, "background", "image").has_value();
    background.image = value("image").value_or(std::string());
    // wf-shell 0.9 replaced the flag by a mode; the installed descriptions
    // say which one the running wf-background reads.
    const bool hasMode = DescribedDefault(files.metadata, "fill_mode").has_value();
    const bool hasFlag = DescribedDefault(files.metadata, "preserve_aspect").has_value();
    // A fill_mode in the ini files is ignored when only the old flag is described, and used when
    // neither is. When fill_mode is described, its default is found at the least, so the flag is
    // never asked.
    if (const auto mode = value("fill_mode"); mode && (hasMode || !hasFlag))
        background.fillMode = *mode;
    else if (TrueWord(value("preserve_aspect").value_or("false")))
        background.fillMode = "preserve_aspect";
    return background;
}

std::optional<fs::path> WfShellFolder(const std::string& image)
{
    const fs::path folder = Expanded(image);
    std::error_code error;
    // A picture file, a path that does not exist and an empty setting all give nullopt; only an
    // existing folder passes.
    if (folder.empty() || !fs::is_directory(folder, error))
        return std::nullopt;
    return folder;
}

std::vector<fs::path> WfShellFolderFiles(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code error;
    // The error code ends the loop instead of throwing, so a folder that cannot be read adds no
    // files. The order is the one the file system gives; nothing is sorted.
    for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator(); it.increment(error)) {
        const fs::path path = it->path();
        // Tested before the folder check, so a hidden folder is left out with all it contains.
        if (path.filename().string().starts_with('.'))
            continue;
        // Kept apart from error, so that one entry that cannot be examined does not end the whole
        // listing.
        std::error_code kind;
        if (fs::is_directory(path, kind)) {
            const auto inner = WfShellFolderFiles(path);
            files.insert(files.end(), inner.begin(), inner.end());
        } else if (fs::exists(path, kind)) {
            // Reached only by what exists, so a link that leads nowhere is left out.
            files.push_back(path);
        }
    }
    return files;
}

std::optional<WfBackgroundProcess> FindWfBackground(const std::string& display, const fs::path& proc)
{
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(proc, error)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        struct stat info {};
        // The owner of the proc entry tells whose process it is; those of other users are passed
        // over, as is one that ended meanwhile.
        if (::stat(entry.path().c_str(), &info) != 0 || info.st_uid != ::getuid())
            continue;
        const auto pid = static_cast<pid_t>(std::stol(name));
        std::vector<std::string> command = CommandLineOf(pid, proc);
        // Only the file name is compared, so a start with a full path matches too.
        if (command.empty() || fs::path(command[0]).filename() != "wf-background")
            continue;
        // An empty display means "wayland-0" here as well, so a wf-background of another session
        // is not taken.
        if (WaylandDisplayOf(entry.path()) != (display.empty() ? "wayland-0" : display))
            continue;
        // The first match in directory order is returned with its full command line, which
        // ForCommandLine can read for the config file.
        return WfBackgroundProcess{pid, std::move(command)};
    }
    return std::nullopt;
}

} // namespace morvent
