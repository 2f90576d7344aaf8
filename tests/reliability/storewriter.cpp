// SPDX-License-Identifier: GPL-3.0-or-later
// Writes runs of values through the INI settings store for the crash tests, and
// reports each write that has returned by printing its step on standard output.
//
//   morvent_storewriter FILE steps FIRST COUNT
//       step s writes "Slot" + (s mod 5) = StepPayload(s), for s from FIRST on
//   morvent_storewriter FILE names PREFIX COUNT
//       waits for a byte on standard input, then writes PREFIX + i = "PREFIX:i"
#include "settings/inisettingsstore.h"
#include "storepayload.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

void Report(long step)
{
    const std::string line = std::to_string(step) + "\n";
    if (::write(STDOUT_FILENO, line.data(), line.size()) != ssize_t(line.size()))
        std::_Exit(4);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s FILE steps FIRST COUNT | FILE names PREFIX COUNT\n", argv[0]);
        return 2;
    }
    const std::string mode = argv[2];
    const long count = std::atol(argv[4]);
    morvent::IniSettingsStore store(argv[1]);
    try {
        if (mode == "steps") {
            const long first = std::atol(argv[3]);
            for (long step = first; step < first + count; ++step) {
                store.setValue(morvent::test::StepKey(step), morvent::test::StepPayload(step));
                Report(step);
            }
        } else if (mode == "names") {
            char go = 0;
            if (::read(STDIN_FILENO, &go, 1) != 1)
                return 3;
            const std::string prefix = argv[3];
            for (long i = 0; i < count; ++i) {
                store.setValue(prefix + std::to_string(i), prefix + ":" + std::to_string(i));
                Report(i);
            }
        } else {
            return 2;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "storewriter: %s\n", e.what());
        return 1;
    }
    return 0;
}
