// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzzsupport.h"

#include <fstream>
#include <iterator>

namespace morvent::fuzz {

// Writes and reads whole files in binary mode, so fuzz input keeps its exact bytes; a file that
// cannot be opened for writing aborts the process.
void WriteBytes(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::abort();
    }
}

// A file that cannot be opened reads as an empty string.
std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace morvent::fuzz
