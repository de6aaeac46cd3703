/*
 * Runs the registered benchmarks with JUCE initialised, or returns 1 before that if an argument is
 * not recognised.
 */
#include "tools/host/DisplayErrors.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

int main (int argc, char** argv)
{
    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    const juce::ScopedJuceInitialiser_GUI juceLibrary;
    ignoreDisplayErrors();
    benchmark::RunSpecifiedBenchmarks();
}
