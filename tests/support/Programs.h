#pragma once

#include <juce_core/juce_core.h>

#include <iostream>

struct ProgramResult
{
    int exitCode;
    juce::String output; // standard output and standard error
};

/** Runs a program to its end. A crash gives an exit code above 128, as in a shell. */
inline ProgramResult runProgram (juce::StringArray command)
{
    // JUCE itself reports 0 for a program that a signal ended.
    const juce::StringArray shell { "/bin/sh", "-c", "\"$@\"; exit $?", "sh" };
    command.strings.insertArray (0, shell.begin(), shell.size());

    juce::ChildProcess process;
    process.start (command);
    const auto output = process.readAllProcessOutput();
    process.waitForProcessToFinish (-1);
    std::cout << output << std::flush; // where CTest can see a failed assertion
    return { (int) process.getExitCode(), output };
}

/** A path in the test's temporary home folder. */
inline juce::String scratchPath (const juce::String& name)
{
    return juce::File ("~").getChildFile (name).getFullPathName();
}
