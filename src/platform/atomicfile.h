// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/translatable.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace morvent {

// A file that could not be read or written; the message names it.
class FileError : public TranslatableError {
public:
    using TranslatableError::TranslatableError;
};

// Writes a file through a temporary file in the same folder, fsync and a rename:
// readers see the old or the new file, never a torn one, and a link planted at
// the path is replaced rather than followed. Without commit() nothing changes.
class AtomicFileWriter {
public:
    // Temporary files (a picture deleted again within the session) skip the flush
    // to disk: they need the atomic rename, not durability across a power cut.
    enum class Durability { Flushed, Temporary };

    explicit AtomicFileWriter(std::filesystem::path path, Durability durability = Durability::Flushed);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void write(const void* data, std::size_t size);
    void write(std::string_view data) { write(data.data(), data.size()); }
    // Appends the whole of the file at source, copied by the kernel where it can.
    // FileError names source when it cannot be read.
    void copyFrom(const std::filesystem::path& source);
    // FileError on failure, with the old file left whole.
    void commit();

private:
    [[noreturn]] void fail(int err);

    std::filesystem::path m_path;
    Durability m_durability;
    std::string m_temporary;
    int m_fd = -1;
};

// The whole of data in one go, as above.
void ReplaceFileAtomically(const std::filesystem::path& path, std::string_view data);

// Puts the file at source at path too, as a second name of the same file (a
// link renamed into place), so nothing is copied: readers of path see the old
// or the new file. Sound only while both names are replaced, never written in
// place. False, with nothing changed, where the two cannot share the file
// (another file system, one without links); FileError when the rename fails.
bool LinkFileAtomically(const std::filesystem::path& source, const std::filesystem::path& path);

} // namespace morvent
