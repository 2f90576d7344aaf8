// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: the input is the arguments, separated by NUL bytes. Only the
// first counts; it asks for help, the version, the unattended run by the word or
// by naming an existing file that is no folder, or else the interactive run.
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
    FUZZ_CHECK(options.action == StartupOptions::Action::Run);
    std::error_code error;
    const bool file = !first.empty() && fs::exists(first, error) && !fs::is_directory(first, error);
    // A named picture is kept by its full path.
    const auto expected = file ? std::optional<std::string>(fs::absolute(first).lexically_normal().string())
                               : std::nullopt;
    FUZZ_CHECK(options.FileArgument == expected);
    FUZZ_CHECK(options.OnlyDrawMode == (file || Lower(first) == "-onlydraw"));
    return 0;
}
