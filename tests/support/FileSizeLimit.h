#pragma once

#include <sys/resource.h>

#include <csignal>

namespace vork::test {

/// While it lives, no file of this process may grow past a few bytes: writing more fails as it would on a full disk.
class FileSizeLimit {
public:
    FileSizeLimit() {
        ::getrlimit(RLIMIT_FSIZE, &before);
        rlimit small = before;
        small.rlim_cur = kBytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
        // The write then fails rather than ending the process.
        earlierHandler = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, earlierHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    static constexpr rlim_t kBytes = 8;
    rlimit before{};
    void (*earlierHandler)(int) = nullptr;
};

} // namespace vork::test
