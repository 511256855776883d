#include "files/atomic_text_file.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/system_calls.h"

namespace {

// No write of these small files takes this long: a temporary older than this is abandoned even
// when its process number has since been given to a live process.
constexpr auto kAbandonedAfter = std::chrono::minutes(10);

bool WriteAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        ssize_t written = writecalls::Write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        // A write that takes nothing would be asked again for ever: a full disk says so this way.
        if (written <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::filesystem::path FolderOf(const std::filesystem::path& target)
{
    std::filesystem::path folder = target.parent_path();
    return folder.empty() ? "." : folder;
}

// ".<name>." : what every temporary of `target` begins with; the process number and a serial follow.
std::string TemporaryPrefix(const std::filesystem::path& target)
{
    return "." + target.filename().string() + ".";
}

// The process number of a temporary's name ".<name>.<pid>.<serial>", 0 when the name has another form.
pid_t WriterOf(const std::string& name, const std::string& prefix)
{
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    pid_t pid = 0;
    auto [afterPid, error] = std::from_chars(first, last, pid);
    if (error != std::errc{} || afterPid == first || pid <= 0 || afterPid == last || *afterPid != '.') return 0;
    unsigned long serial = 0;
    auto [end, serialError] = std::from_chars(afterPid + 1, last, serial);
    if (serialError != std::errc{} || end == afterPid + 1 || end != last) return 0;
    return pid;
}

bool ProcessIsGone(pid_t pid)
{
    return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Removes the temporaries of `target` that a killed writer left behind: those whose process is
// gone, and those older than any write takes. A temporary of a writer still at work stays.
void RemoveAbandonedTemporaries(const std::filesystem::path& target)
{
    const std::string prefix = TemporaryPrefix(target);
    std::error_code error;
    std::filesystem::directory_iterator entries(FolderOf(target), error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::filesystem::path& temporary = entries->path();
        const pid_t writer = WriterOf(temporary.filename().string(), prefix);
        if (writer == 0) continue;
        struct stat info {};
        if (::lstat(temporary.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        const auto age = std::chrono::system_clock::now() -
                         std::chrono::system_clock::from_time_t(info.st_mtim.tv_sec);
        if (ProcessIsGone(writer) || age > kAbandonedAfter) ::unlink(temporary.c_str());
    }
}

// A folder this process may not open for reading, or a file system without a sync for folders:
// the rename has happened and there is nothing more this process could do to make it durable.
bool NothingToSync(int error) { return error == EACCES || error == EINVAL || error == ENOTSUP || error == EROFS; }

// Opens a fresh file named after `target` in the same folder, so that the rename stays within one
// file system. Mode 0666 lets the umask decide, as for any newly created file.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary)
{
    static std::atomic<unsigned> serial = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target;
        temporary.replace_filename(TemporaryPrefix(target) + std::to_string(::getpid()) + "." +
                                   std::to_string(serial++));
        int fd = writecalls::OpenNew(temporary.c_str(), 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The new content reaches the disk before the rename, and the rename before the return: after a
// crash or a power loss the name holds the old file or the complete new one.
bool WriteThenRename(const std::filesystem::path& target, std::string_view content)
{
    struct stat targetStat {};
    bool targetExists = ::stat(target.c_str(), &targetStat) == 0;
    // Only a regular file is replaced: a rename over /dev/null or a FIFO would put a plain file
    // where the device or the pipe was.
    if (targetExists && (!S_ISREG(targetStat.st_mode) || ::access(target.c_str(), W_OK) != 0)) return false;

    RemoveAbandonedTemporaries(target);
    std::filesystem::path temporary;
    int fd = CreateTemporary(target, temporary);
    if (fd < 0) return false;

    bool written = (!targetExists || ::fchmod(fd, targetStat.st_mode & 07777) == 0) &&
                   WriteAll(fd, content) && writecalls::Fsync(fd) == 0;
    bool closed = writecalls::Close(fd) == 0;
    if (!written || !closed || writecalls::Rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename lives in the folder: until the folder is synced, a power loss may undo it.
    return writecalls::SyncFolder(FolderOf(target).c_str()) == 0 || NothingToSync(errno);
}

}  // namespace

bool ReplaceTextFile(const std::filesystem::path& target, std::string_view content,
                     const LineSink& figuresMemo)
{
    if (WriteThenRename(target, content)) return true;
    if (figuresMemo) figuresMemo("File not found");
    return false;
}
