#pragma once

/*  What both modules tell a host about themselves; the build includes this ahead of JUCE's wrappers.
    Projects find the plug-in and its automation by the name, the code and the parameter IDs, so those never change.
*/

#define JucePlugin_Name "Kestrune"
#define JucePlugin_Manufacturer "Vornkel"
#define JucePlugin_ManufacturerWebsite "https://vornkel.example"
#define JucePlugin_ManufacturerEmail "contact@vornkel.example"
#define JucePlugin_VersionString KESTRUNE_VERSION
#define JucePlugin_VersionCode KESTRUNE_VERSION_CODE

#define JucePlugin_ManufacturerCode 0x566f726e // 'Vorn'
#define JucePlugin_PluginCode 0x566e3138       // 'Vn18'

#define JucePlugin_IsSynth 0
#define JucePlugin_IsMidiEffect 0
#define JucePlugin_WantsMidiInput 1
#define JucePlugin_ProducesMidiOutput 0
#define JucePlugin_EditorRequiresKeyboardFocus 0

#define JucePlugin_VSTUniqueID JucePlugin_PluginCode
#define JucePlugin_VSTCategory kPlugCategEffect

#define JucePlugin_Vst3Category "Fx"
#define kVstVersionString "VST 3.6.7"

// The VST3 class IDs derive from the VST2 ID, and each module's state suits the other's projects.
#define JUCE_VST3_CAN_REPLACE_VST2 1

// A VST3 parameter's ID is the hash of its string ID with bit 31 cleared: hosts keep the negative IDs for themselves.
#define JUCE_USE_STUDIO_ONE_COMPATIBLE_PARAMETERS 1
