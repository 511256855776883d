/*
 * Passes each write step straight to its POSIX call, returning its result and leaving errno as
 * set.
 */
#include "files/system_calls.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace writecalls {

int OpenNew(const char* path, mode_t mode) { return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode); }

ssize_t Write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }

int Fsync(int fd) { return ::fsync(fd); }

int Close(int fd) { return ::close(fd); }

int Rename(const char* from, const char* to) { return ::rename(from, to); }

int SyncFolder(const char* folder)
{
    int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    int synced = ::fsync(fd);
    // Close could overwrite errno, so the value that fsync left is restored for the caller.
    int saved = errno;
    ::close(fd);
    errno = saved;
    return synced;
}

}  // namespace writecalls
