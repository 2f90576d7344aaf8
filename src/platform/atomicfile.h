#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace morvent {

// A file that could not be read or written; the message names it.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes data to path through a temporary file in the same folder, fsync and a
// rename: readers see the old or the new file, never a torn one, and a link
// planted at path is replaced rather than followed. FileError on failure, with
// the old file left whole.
void ReplaceFileAtomically(const std::filesystem::path& path, std::string_view data);

} // namespace morvent
