#include "app/application.h"
#include "app/version.h"

#include <cstdio>
#include <cstring>

namespace morvent {

int RunApplication(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("morvent %s\n", kVersion);
        return 0;
    }
    return 0;
}

} // namespace morvent
