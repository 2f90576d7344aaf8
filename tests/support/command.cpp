// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/command.h"

#include <cstdio>
#include <sys/wait.h>

namespace morvent::test {

std::string ShellQuoted(const std::string& text)
{
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so a quote closes the word, stands escaped and
    // opens it again: it's becomes 'it'\''s'.
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::pair<int, std::string> RunCommand(const std::string& command)
{
    std::string output;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return {-1, output};
    char buffer[512];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    const int status = ::pclose(pipe);
    // A shell killed by a signal gives -1, as a failed popen does, but keeps the output read so
    // far.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

bool HaveProgram(const std::string& name)
{
    return RunCommand("command -v " + ShellQuoted(name)).first == 0;
}

} // namespace morvent::test
