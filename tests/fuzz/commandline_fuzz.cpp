// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: the input is the arguments, separated by NUL bytes. Only the
// first counts; it asks for help, the version, the unattended run by the word
// (in any case, with one or two dashes) or by naming a picture; any other
// option is refused with status 2, a name of no picture with status 1.
#include "fuzzsupport.h"

#include "app/commandline.h"

#include <algorithm>

namespace {

using namespace morvent;
namespace fs = std::filesystem;

bool Same(const StartupOptions& a, const StartupOptions& b)
{
    return a.action == b.action && a.OnlyDrawMode == b.OnlyDrawMode && a.FileArgument == b.FileArgument;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> arguments;
    std::string_view rest = fuzz::AsText(data, size);
    while (!rest.empty()) {
        const auto end = rest.find('\0');
        arguments.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }

    const StartupOptions options = ParseCommandLine(arguments);
    if (arguments.empty()) {
        FUZZ_CHECK(Same(options, StartupOptions{}));
        return 0;
    }
    FUZZ_CHECK(Same(options, ParseCommandLine({arguments.front()})));

    const std::string& first = arguments.front();
    if (first == "--help" || first == "--version") {
        FUZZ_CHECK(!options.OnlyDrawMode && !options.FileArgument);
        FUZZ_CHECK(options.action ==
                   (first == "--help" ? StartupOptions::Action::ShowHelp : StartupOptions::Action::ShowVersion));
        return 0;
    }
    if (first == "--remove-startup") {
        FUZZ_CHECK(!options.OnlyDrawMode && !options.FileArgument);
        FUZZ_CHECK(options.action == StartupOptions::Action::RemoveStartup);
        return 0;
    }
    const std::string lower = Lower(first);
    if (lower == "-onlydraw" || lower == "--onlydraw") {
        FUZZ_CHECK(options.action == StartupOptions::Action::Run && options.OnlyDrawMode && !options.FileArgument);
        return 0;
    }
    // Any other option is refused with the usage and status 2.
    if (!first.empty() && first.front() == '-') {
        FUZZ_CHECK(options.action == StartupOptions::Action::Refuse && options.ExitStatus == 2);
        FUZZ_CHECK(!options.Message.empty());
        return 0;
    }
    // Else a picture to draw on: one that is not there, or a folder, ends with
    // a message and status 1; a file may also be refused for what it holds.
    std::error_code error;
    const bool file = fs::exists(first, error) && !fs::is_directory(first, error);
    if (options.action == StartupOptions::Action::Refuse) {
        FUZZ_CHECK(options.ExitStatus == 1 && !options.Message.empty());
        return 0;
    }
    FUZZ_CHECK(file);
    FUZZ_CHECK(options.action == StartupOptions::Action::Run && options.OnlyDrawMode);
    // A named picture is kept by its full path.
    FUZZ_CHECK(options.FileArgument == fs::absolute(first).lexically_normal().string());
    return 0;
}
