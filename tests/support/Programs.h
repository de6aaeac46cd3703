#pragma once

#include <juce_core/juce_core.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

/** A program started with `posix_spawnp`, its standard output, and its standard error if asked, coming through a
    pipe. Not `fork`: under ThreadSanitizer, a child forked from a process of many threads may spin for ever on a lock
    of the sanitizer's that another thread held, before it starts the program.
*/
class StartedProgram
{
public:
    StartedProgram (const juce::StringArray& command, bool withStandardError)
    {
        int ends[2];

        if (pipe2 (ends, O_CLOEXEC) != 0)
            throw std::runtime_error ("no pipe for " + command[0].toStdString());

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init (&actions);
        posix_spawn_file_actions_adddup2 (&actions, ends[1], STDOUT_FILENO);

        if (withStandardError)
            posix_spawn_file_actions_adddup2 (&actions, ends[1], STDERR_FILENO);

        std::vector<std::string> words;
        std::vector<char*> arguments;

        for (const auto& word : command)
            words.push_back (word.toStdString());

        for (auto& word : words)
            arguments.push_back (word.data());

        arguments.push_back (nullptr);
        const auto failure = posix_spawnp (&id, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy (&actions);
        close (ends[1]);
        output = ends[0];

        if (failure != 0)
        {
            close (output);
            throw std::runtime_error ("cannot start " + words[0] + ": " + std::strerror (failure));
        }
    }

    ~StartedProgram() { close (output); }

    StartedProgram (const StartedProgram&) = delete;
    StartedProgram& operator= (const StartedProgram&) = delete;

    /** Reads what the program has written, and returns how much: 0 once it has closed its end. */
    size_t read (char* buffer, size_t size)
    {
        for (;;)
            if (const auto count = ::read (output, buffer, size); count >= 0 || errno != EINTR)
                return count > 0 ? (size_t) count : 0;
    }

    /** Waits until the program ends, and returns its exit code: above 128 if a signal ended it, as in a shell. */
    int wait()
    {
        int status = 0;

        while (waitpid (id, &status, 0) < 0)
            if (errno != EINTR)
                throw std::runtime_error ("lost a child process");

        return WIFSIGNALED (status) ? 128 + WTERMSIG (status) : WEXITSTATUS (status);
    }

private:
    pid_t id = 0;
    int output = -1;
};

struct ProgramResult
{
    int exitCode;
    juce::String output; // standard output and standard error
};

/** Runs a program to its end. */
inline ProgramResult runProgram (const juce::StringArray& command)
{
    StartedProgram program (command, true);
    juce::MemoryOutputStream output;
    char buffer[4096];

    while (const auto count = program.read (buffer, sizeof (buffer)))
        output.write (buffer, count);

    const auto text = output.toString();
    std::cout << text << std::flush; // where CTest can see a failed assertion
    return { program.wait(), text };
}

/** A path in the test's temporary home folder. */
inline juce::String scratchPath (const juce::String& name)
{
    return juce::File ("~").getChildFile (name).getFullPathName();
}
