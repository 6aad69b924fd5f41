#pragma once
// Kills the game at a chosen moment of what it is doing, as a player's machine may: the game runs in a child process
// that tells the test each time it reaches a moment and waits for its word to go on to the next; at the chosen one
// the test kills it with SIGKILL, so nothing of the game's own shutdown runs.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <functional>

namespace test {

/// What the child calls at each moment it reaches; it returns when the test lets it go on.
using Reached = std::function<void()>;

/// Runs `play` in a child process and kills it once it has reached moment `killAt` (counting from 0). `play` must
/// never return before that; a child that ends early fails the test.
inline void killAtMoment(int killAt, const std::function<void(const Reached& reached)>& play) {
    int told[2], word[2];
    ASSERT_EQ(::pipe(told), 0);
    ASSERT_EQ(::pipe(word), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(told[0]);
        ::close(word[1]);
        const Reached reached = [&] {
            char byte = 1;
            if (::write(told[1], &byte, 1) != 1 || ::read(word[0], &byte, 1) != 1) ::_exit(2);
        };
        play(reached);
        ::_exit(0);
    }
    ::close(told[1]);
    ::close(word[0]);
    char byte = 0;
    for (int moment = 0;; ++moment) {
        ASSERT_EQ(::read(told[0], &byte, 1), 1) << "the game ended before it was killed";
        if (moment == killAt) break;
        ASSERT_EQ(::write(word[1], &byte, 1), 1);
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(told[0]);
    ::close(word[1]);
    ASSERT_TRUE(WIFSIGNALED(status));
}

}  // namespace test
