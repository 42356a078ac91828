/*
 * Starts a program with its output joined to a pipe, reads that pipe line by line, and collects
 * the exit status. The process id doubles as the mark of a child not yet waited for.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace test {

Process::Process(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    // The spawn call finds the end of the arguments by this null.
    arguments.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps the pipe's own descriptors out of the program; the copies made by dup2
    // lose that flag and stay open.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const int status = posix_spawnp(&_id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the writing end, reading would never reach the end of the output.
    close(ends[1]);
    if (status != 0) throw std::runtime_error("cannot start " + command[0]);
    _output = fdopen(ends[0], "r");
}

Process::~Process() {
    if (_id != 0) {
        Signal(SIGKILL);
        Wait();
    }
    std::fclose(_output);
}

std::optional<std::string> Process::ReadLine() {
    std::string line;
    for (int c = std::fgetc(_output); c != EOF; c = std::fgetc(_output)) {
        if (c == '\n') return line;
        line += static_cast<char>(c);
    }
    return std::nullopt;
}

std::string Process::ReadRest() {
    std::string text;
    while (const auto line = ReadLine()) text += *line + "\n";
    return text;
}

void Process::Signal(int signal) const {
    kill(_id, signal);
}

int Process::Wait() {
    int status = 0;
    // Clearing the id tells the destructor that there is nothing left to kill or wait for.
    waitpid(std::exchange(_id, 0), &status, 0);
    // An exit with 3 gives 3, and an end by SIGKILL gives -9.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

void BecomeOrdinaryUser() {
    constexpr uid_t Nobody = 65534;
    // The group goes first, because the right to change it is lost with the root user.
    if (geteuid() == 0 && (setegid(Nobody) != 0 || seteuid(Nobody) != 0)) std::_Exit(3);
}

}  // namespace test
