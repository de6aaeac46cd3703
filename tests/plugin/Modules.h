/*
 * Gives the plug-in tests their two modules and one host format, 48 kHz in blocks of 64, which
 * loadAndPrepare(), play() and samplesIn() share.
 */
#pragma once

#include "tests/support/Signals.h"
#include "tools/host/HostedPlugin.h"

#include <gtest/gtest.h>

inline const juce::File vst2Module (KESTRUNE_MODULES_FOLDER "/Kestrune.so");
inline const juce::File vst3Module (KESTRUNE_MODULES_FOLDER "/Kestrune.vst3");

constexpr double hostRate = 48000.0;
constexpr int hostBlockSize = 64;

inline std::unique_ptr<HostedPlugin> loadAndPrepare (const juce::File& module)
{
    auto plugin = HostedPlugin::load (module);
    plugin->prepare (hostRate, hostBlockSize);
    return plugin;
}

/* Resets nothing first, so echoes of an earlier signal can sound in this one. */
inline StereoSignal play (HostedPlugin& plugin, const StereoSignal& input)
{
    return renderInBlocks (input, hostBlockSize, [&] (auto& block) { plugin.process (block); });
}

inline int samplesIn (double seconds)
{
    return juce::roundToInt (seconds * hostRate);
}
