#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

/** The preset files below a folder, as the preset menu lists them, kept from one look to the next.

    The walk goes down level by level, following links, and lists each real folder once (by its device and inode, or
    its volume and file index), under the first name that leads to it, and passes over the kernel's own file systems
    (such as /proc and /sys). It stops at the bounds below, so that a preset folder that holds much else, such as a
    home folder or a link to the root of the disk, is listed in a time that does not grow with what lies beyond them.

    Each folder read is kept with its modification time. A look finds the list as it was where every listed folder
    has its time and, where that time was too recent when the folder was read to tell a later change by (some file
    systems count in whole seconds), holds the same names when it is read again. Otherwise it walks again, reading
    only those folders whose time changed or was too recent.

    Message thread only.
*/
class PresetFolderList
{
public:
    static constexpr auto presetPattern = "*.vnpreset";

    /** The bounds of a walk: the levels of folders below the preset folder, the folders listed, the presets listed,
        and the names read in all folders together, whatever they are.
    */
    static constexpr int deepestLevel = 16, mostFolders = 512, mostPresets = 4096, mostNamesRead = 32768;

    /** The first bound that the walk met, if any. */
    enum class Cut
    {
        none,
        depth,
        folders,
        presets,
        names
    };

    struct Folder
    {
        juce::File file;                 // by the name that first led to it
        juce::Array<juce::File> presets; // sorted by path
    };

    /** Looks at the folder again, and says whether the list may have changed. */
    bool update (const juce::File& root);

    /** The folders below the root, of every depth, sorted by path. */
    const std::vector<Folder>& getSubFolders() const noexcept { return subFolders; }

    /** The root's own presets, hidden ones left out, sorted by path. */
    const juce::Array<juce::File>& getRootPresets() const noexcept { return rootPresets; }

    Cut getCut() const noexcept { return cut; }

    struct Identity
    {
        std::uint64_t device = 0, node = 0;

        bool operator<(const Identity& other) const noexcept
        {
            return device != other.device ? device < other.device : node < other.node;
        }
    };

    struct Status
    {
        Identity identity;
        std::int64_t modifiedNs = 0;
        bool isFolder = false;

        bool isSameAs (const Status& other) const noexcept
        {
            return ! (identity < other.identity) && ! (other.identity < identity) && modifiedNs == other.modifiedNs
                   && isFolder == other.isFolder;
        }
    };

    /** What one reading of a folder found. */
    struct Reading
    {
        Status status;
        std::int64_t readAtNs = 0;
        int numNames = 0;
        bool isComplete = true;
        std::vector<juce::File> folders;                  // not hidden, sorted by path
        std::vector<std::pair<juce::File, bool>> presets; // regular files, whether hidden, sorted by path

        /** Whether a later change would show in the folder's time. */
        bool isSettled() const noexcept;
    };

private:
    struct PathHash
    {
        size_t operator() (const juce::String& path) const noexcept { return (size_t) path.hash(); }
    };

    using Readings = std::unordered_map<juce::String, Reading, PathHash>;

    bool isUnchanged();
    void walk (const juce::File& root);

    /** The folder's reading, moved from those kept since the last walk where it is still whole, or made anew. */
    const Reading& readingOf (const juce::File& folder, const Status&, int mostNames, Readings& kept);

    juce::File lastRoot;
    bool hasWalked = false;
    std::vector<std::pair<juce::File, Status>> listed; // the root and every listed folder, as the walk found them
    Readings readings;                                 // by the path of each listed folder
    std::map<std::uint64_t, bool> kernelDevices;       // whether each device met is one of the kernel's file systems
    std::vector<Folder> subFolders;
    juce::Array<juce::File> rootPresets;
    Cut cut = Cut::none;
};
