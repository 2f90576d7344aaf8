#pragma once

namespace morvent {

// The whole program: command line, single instance, run mode. Returns the exit code.
int RunApplication(int argc, char** argv);

} // namespace morvent
