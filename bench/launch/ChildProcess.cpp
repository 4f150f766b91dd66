/*
 * Forks and runs a program, then watches it through a process descriptor, which lets poll() wait
 * for its end with a timeout. waitForExit() reaps the child and keeps its status, and the
 * destructor relies on that status to know whether there is still something to end.
 */
#include "ChildProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace guizzoli::bench {

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& word : command) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ < 0) {
        throw std::system_error(errno, std::generic_category(), "fork");
    }
    if (pid_ == 0) {
        execvp(argv[0], argv.data());
        // Reached only if execvp fails; _exit skips the exit handlers and stream buffers copied
        // from the parent.
        _exit(127);
    }
    exitNotice_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
    if (exitNotice_ < 0) {
        throw std::system_error(errno, std::generic_category(), "pidfd_open");
    }
}

ChildProcess::~ChildProcess() {
    using namespace std::chrono_literals;
    if (!exitStatus_) {
        kill(pid_, SIGTERM);
        if (!waitForExit(5s)) {
            kill(pid_, SIGKILL);
            waitForExit(5s);
        }
    }
    close(exitNotice_);
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
    // A reaped child cannot be waited for twice, so later calls get the stored status.
    if (exitStatus_) {
        return exitStatus_;
    }
    pollfd ended{exitNotice_, POLLIN, 0};
    int status = 0;
    if (poll(&ended, 1, static_cast<int>(timeout.count())) == 1 &&
        waitpid(pid_, &status, 0) == pid_) {
        // Death by a signal is reported as a shell does: SIGTERM, 15, gives 143.
        exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return exitStatus_;
}

bool runToEnd(const std::vector<std::string>& command, std::chrono::milliseconds timeout) {
    ChildProcess process(command);
    // On a timeout the empty result differs from 0, and the destructor then ends the program.
    return process.waitForExit(timeout) == 0;
}

} // namespace guizzoli::bench
