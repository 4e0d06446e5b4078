/*
 * Runs RealProgramEnd in a forked child to show three things: end(status) flushes stdio buffers,
 * exits with that status, and skips atexit handlers. It also checks that RealRandom draws fall in
 * [0, 1) and come near both ends.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/real_services.h"

namespace {

// Write end of the pipe that the child's exit handler reports to. It stays −1 in the parent.
int atExitPipe = -1;

// Any bytes read from this pipe would mean the exit handler ran, so the test expects none.
void reportAtExit() {
    (void)!::write(atExitPipe, "atexit", 6);
}

// The child prints without a newline (so the text sits in the stdio buffer), registers an exit
// handler, then ends through RealProgramEnd.
TEST(RealProgramEnd, FlushesOutputAndEndsAtOnceWithTheStatus) {
    int out[2];
    int handler[2];
    ASSERT_EQ(::pipe(out), 0);
    ASSERT_EQ(::pipe(handler), 0);
    std::fflush(nullptr);  // nothing of the test runner's output may reach the child's buffer
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // In the child, stdout goes into the pipe with full buffering, so "buffered" stays in the
    // stdio buffer until end flushes it.
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(handler[0]);
        atExitPipe = handler[1];
        std::atexit(reportAtExit);
        std::setvbuf(stdout, nullptr, _IOFBF, 4096);
        std::fputs("buffered", stdout);
        platform::RealProgramEnd().end(7);
    }
    ::close(out[1]);
    ::close(handler[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7);

    // Reads until end of file. That comes only once every write end is closed, which is why the
    // parent closed its copies first.
    auto readAll = [](int fd) {
        std::string text;
        char buffer[64];
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, n);
        ::close(fd);
        return text;
    };
    EXPECT_EQ(readAll(out[0]), "buffered");
    EXPECT_EQ(readAll(handler[0]), "");
}

TEST(RealRandom, DrawsLieInTheHalfOpenUnitInterval) {
    platform::RealRandom random;
    double low = 1.0;
    double high = 0.0;
    for (int i = 0; i < 100000; ++i) {
        const double value = random.next();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // Over 100000 draws, a minimum below 0.001 and a maximum above 0.999 show the values spread
    // across the whole interval.
    EXPECT_LT(low, 0.001);
    EXPECT_GT(high, 0.999);
}

}  // namespace
