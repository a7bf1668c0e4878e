#pragma once

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

// Things outside a save folder that must never be opened, and ways to tell when they were.

namespace vork::test {

/// Tells whether anyone opened a file, a pipe or a device since the watch began. Looking at what kind of thing it is,
/// or opening it only as a place (`O_PATH`), is no opening.
class OpenWatch {
public:
    explicit OpenWatch(const std::filesystem::path& file) : events(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (events < 0 || ::inotify_add_watch(events, file.c_str(), IN_OPEN) < 0)
            throw std::runtime_error("cannot watch " + file.string());
    }
    ~OpenWatch() { ::close(events); }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool opened() {
        std::array<char, 4096> event{};
        wasOpened = wasOpened || ::read(events, event.data(), event.size()) > 0;
        return wasOpened;
    }

private:
    int events;
    bool wasOpened = false;
};

/// A terminal device of the test's own, whose other end it holds: no one else has a reason to open it.
class Terminal {
public:
    Terminal() : master(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
            throw std::runtime_error("no terminal to be had");
        name = ::ptsname(master);
        // Anyone may open it, so that a game run as another player could.
        ::chmod(name.c_str(), 0666);
    }
    ~Terminal() { ::close(master); }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    const std::filesystem::path& device() const { return name; }

private:
    int master;
    std::filesystem::path name;
};

/// A process that waits to write into a pipe, as a program that feeds it would. It gets through, and ends, only once
/// someone opens the pipe to read.
class WaitingWriter {
public:
    explicit WaitingWriter(const std::filesystem::path& pipe) : writer(::fork()) {
        if (writer == 0)
            ::_exit(::open(pipe.c_str(), O_WRONLY) >= 0 ? 0 : 1);
        // Until it sleeps in the open.
        using namespace std::chrono_literals;
        for (int wait = 0; wait < 5000 && state() != 'S'; ++wait)
            std::this_thread::sleep_for(1ms);
    }
    ~WaitingWriter() {
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
    }
    WaitingWriter(const WaitingWriter&) = delete;
    WaitingWriter& operator=(const WaitingWriter&) = delete;

    bool gotThrough() const { return state() != 'S'; }

private:
    /// As the system tells it: 'S' while it sleeps.
    char state() const {
        std::ifstream stat("/proc/" + std::to_string(writer) + "/stat");
        std::string skipped;
        char state = '?';
        // The name in parentheses is one word here.
        stat >> skipped >> skipped >> state;
        return state;
    }

    pid_t writer;
};

} // namespace vork::test
