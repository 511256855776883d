// The system calls by which a text file is replaced, behind a link-time seam: the program links
// system_calls.cpp, which makes them; the fault tests link their own set, which fails on demand.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace writecalls {

// open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode)
int OpenNew(const char* path, mode_t mode);
ssize_t Write(int fd, const void* data, std::size_t size);
int Fsync(int fd);
int Close(int fd);
int Rename(const char* from, const char* to);
// Makes the folder's entries durable: opens the folder, fsyncs it and closes it.
int SyncFolder(const char* folder);

}  // namespace writecalls
