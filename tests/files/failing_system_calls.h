// The file writer's system calls for the fault tests: real ones, except for the one fault armed,
// which strikes the named call while the n-th file since arming is being written.
#pragma once

enum class TWriteFault {
    None,
    Open,                // creating the temporary fails (EACCES)
    Write,               // the first write fails (EIO)
    ShortWriteThenFull,  // the first write takes half, the next finds the disk full (ENOSPC)
    Fsync,               // syncing the temporary fails (EIO)
    Close,               // closing reports EIO (the descriptor is closed all the same)
    Rename,              // the rename fails (EXDEV) and nothing is renamed
    FolderSync,          // the rename took place; syncing the folder fails (EIO)
    ShortWrites,         // no fault: every write takes at most 7 bytes
};

// Arms `fault` for the `fileNumber`-th file written from now on (1 = the next one). The fault
// strikes once; ShortWrites holds until disarmed.
void ArmWriteFault(TWriteFault fault, int fileNumber = 1);
void DisarmWriteFault();

// Ends the process with exit status kDiedInTheWritePath right after the `callNumber`-th system
// call of the file writer from now on (1 = the next one), whatever that call did: as a kill at
// that moment would, nothing after it runs, no buffer is flushed, no destructor cleans up.
inline constexpr int kDiedInTheWritePath = 86;
void ArmDeathAfterCall(int callNumber);

// System calls of the file writer since the last call of this function.
int TakeWriterCallCount();
