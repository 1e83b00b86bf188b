/*
 * POSIX and filesystem helpers that share no state: a save that swaps a finished temporary file
 * into place, a time query that reports failure as a value, and a bounded read of regular files.
 * Each one that opens a descriptor closes it before returning.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace platform {

bool writeFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::path temporary = path;
    // The temporary stays in the target's folder because rename cannot cross filesystems; the
    // process id keeps two processes from writing into the same one.
    temporary += ".writing-" + std::to_string(::getpid());
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    // Without the fsync, a crash after the rename could leave the new name on data that never
    // reached the disk.
    bool ok = written == bytes.size() && ::fsync(fd) == 0;
    // close stands first in the condition so that it runs even when a write or the fsync has
    // failed.
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(temporary.c_str());
    return ok;
}

std::filesystem::file_time_type lastChanged(const std::filesystem::path& path) {
    std::error_code ec;
    auto time = std::filesystem::last_write_time(path, ec);
    return ec ? std::filesystem::file_time_type::min() : time;
}

std::optional<std::string> readFileStart(const std::filesystem::path& path, std::size_t limit) {
    // Non-blocking, so that opening a pipe returns at once; fstat then tells what was opened.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::string> out;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        std::string bytes(limit, '\0');
        std::size_t got = 0;
        while (got < limit) {
            ssize_t n = ::read(fd, bytes.data() + got, limit - got);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        // A 10-byte file read with limit 30 leaves got at 10, so the zero padding is cut; an empty
        // file gives an empty string, not nullopt.
        bytes.resize(got);
        out = std::move(bytes);
    }
    ::close(fd);
    return out;
}

}  // namespace platform
