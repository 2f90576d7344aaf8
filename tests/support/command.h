// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>

namespace morvent::test {

// text as one word of a POSIX shell command line, whatever it holds.
std::string ShellQuoted(const std::string& text);

// Runs a shell command line; gives back its exit status (-1 when it did not end
// normally) and what it wrote to standard output and standard error.
std::pair<int, std::string> RunCommand(const std::string& command);

// Whether a program of that name is on the PATH.
bool HaveProgram(const std::string& name);

} // namespace morvent::test
