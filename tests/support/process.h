#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace test {

/// A running program whose standard output and error are read together. It is killed if it outlives this object.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Without its line end; nothing once the program has closed its output.
    std::optional<std::string> ReadLine();
    std::string ReadRest();
    void Signal(int signal) const;
    /// The exit status, or minus the signal that ended it.
    int Wait();

private:
    pid_t _id = 0;
    std::FILE* _output = nullptr;
};

/// In a child process that a test has forked: takes on an ordinary user's rights when the test runs as root, who may
/// enter any folder. Ends the child with status 3 if it cannot.
void BecomeOrdinaryUser();

}  // namespace test
