// Preloaded into the game by scripts/double-kill-test: counts the renames of the whole process and, just before the one
// numbered $KILL_AT_RENAME, kills the process with SIGKILL, as a power cut would strike between writing a file and
// putting it in place. With $RENAME_LOG set, each rename's number and target are appended to that file.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

static atomic_long renames;

int rename(const char* from, const char* to) {
    static int (*real)(const char*, const char*);
    if (!real) real = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    const long number = ++renames;
    const char* killAt = getenv("KILL_AT_RENAME");
    if (killAt && atol(killAt) == number) kill(getpid(), SIGKILL);
    const char* log = getenv("RENAME_LOG");
    if (log) {
        const int file = open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (file >= 0) {
            dprintf(file, "%ld %s\n", number, to);
            close(file);
        }
    }
    return real(from, to);
}
