#include "failing_system_calls.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "files/system_calls.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

TWriteFault armed = TWriteFault::None;
int filesToGo = 0;       // files still to open before the armed one; 0: it is being written
bool shortWriteDone = false;
int callsMade = 0;
int dieAfterCall = 0;    // 0: no death armed

// True when `fault` is armed and the file being written is the one it is meant for.
bool Strikes(TWriteFault fault)
{
    if (armed != fault || filesToGo != 0) return false;
    if (fault != TWriteFault::ShortWrites && fault != TWriteFault::ShortWriteThenFull) armed = TWriteFault::None;
    return true;
}

int Fail(int error)
{
    errno = error;
    return -1;
}

// Every system call of the writer passes its result through here once it is made.
template <typename T>
T Made(T result)
{
    ++callsMade;
    if (callsMade == dieAfterCall) ::_exit(kDiedInTheWritePath);
    return result;
}

}  // namespace

void ArmWriteFault(TWriteFault fault, int fileNumber)
{
    armed = fault;
    filesToGo = fileNumber;
    shortWriteDone = false;
}

void DisarmWriteFault() { armed = TWriteFault::None; }

void ArmDeathAfterCall(int callNumber)
{
    callsMade = 0;
    dieAfterCall = callNumber;
}

int TakeWriterCallCount()
{
    const int calls = callsMade;
    callsMade = 0;
    return calls;
}

namespace writecalls {

int OpenNew(const char* path, mode_t mode)
{
    if (filesToGo > 0) --filesToGo;
    // The file after the armed one is no concern of the fault any more.
    else if (armed == TWriteFault::ShortWriteThenFull) armed = TWriteFault::None;
    if (Strikes(TWriteFault::Open)) return Made(Fail(EACCES));
    return Made(::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
}

namespace {

ssize_t WriteOnce(int fd, const void* data, std::size_t size)
{
    if (Strikes(TWriteFault::Write)) return Fail(EIO);
    if (Strikes(TWriteFault::ShortWriteThenFull)) {
        if (shortWriteDone) {
            armed = TWriteFault::None;
            return Fail(ENOSPC);
        }
        shortWriteDone = true;
        return ::write(fd, data, std::max<std::size_t>(size / 2, 1));
    }
    if (Strikes(TWriteFault::ShortWrites)) return ::write(fd, data, std::min<std::size_t>(size, 7));
    return ::write(fd, data, size);
}

}  // namespace

ssize_t Write(int fd, const void* data, std::size_t size) { return Made(WriteOnce(fd, data, size)); }

int Fsync(int fd) { return Made(Strikes(TWriteFault::Fsync) ? Fail(EIO) : ::fsync(fd)); }

int Close(int fd)
{
    int closed = ::close(fd);
    return Made(Strikes(TWriteFault::Close) ? Fail(EIO) : closed);
}

int Rename(const char* from, const char* to)
{
    return Made(Strikes(TWriteFault::Rename) ? Fail(EXDEV) : ::rename(from, to));
}

int SyncFolder(const char* folder)
{
    if (Strikes(TWriteFault::FolderSync)) return Made(Fail(EIO));
    int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Made(-1);
    int synced = ::fsync(fd);
    ::close(fd);
    return Made(synced);
}

}  // namespace writecalls
