/*
 * Finds the preset files below a root folder by a bounded walk, and skips that walk while the
 * folders look unchanged. An update first has isUnchanged compare each listed folder with its
 * state on disk, and walks only if that fails. The walk takes folders from a queue, drops those
 * that are missing, already seen or the kernel's, and gets the names of the rest through
 * readingOf, which reuses an earlier reading or calls readFolder. The list of folders and the map
 * of readings must come from the same walk, because isUnchanged looks up each folder of one in the
 * other.
 */
#include "editor/PresetFolderList.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <optional>
#include <set>

#if JUCE_WINDOWS
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#if JUCE_LINUX
#include <linux/magic.h>
#include <sys/vfs.h>
#endif

namespace
{
/** Some file systems keep a folder's time in whole seconds, FAT in two: within that a later change may leave it. */
constexpr std::int64_t coarsestTimeNs = 2'500'000'000LL;

std::int64_t nowNs()
{
    return juce::Time::currentTimeMillis() * 1'000'000;
}

// Built from wide characters on Windows, where a path made from narrow ones would be read in the
// system's code page and lose other letters.
std::filesystem::path nativePath (const juce::File& file)
{
#if JUCE_WINDOWS
    return file.getFullPathName().toWideCharPointer();
#else
    return file.getFullPathName().toRawUTF8();
#endif
}

juce::String nameOf (const std::filesystem::path& path)
{
#if JUCE_WINDOWS
    return juce::String (path.filename().wstring().c_str());
#else
    return juce::String::fromUTF8 (path.filename().c_str());
#endif
}

/** What the name leads to, links followed. */
std::optional<PresetFolderList::Status> statusOf (const juce::File& file)
{
    PresetFolderList::Status status;

#if JUCE_WINDOWS
    // Windows opens a folder this way only with the backup flag. Sharing everything lets other
    // programs write, rename or delete it meanwhile.
    const auto handle = CreateFileW (file.getFullPathName().toWideCharPointer(), FILE_READ_ATTRIBUTES,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_BACKUP_SEMANTICS, nullptr);

    if (handle == INVALID_HANDLE_VALUE)
        return {};

    BY_HANDLE_FILE_INFORMATION information {};
    const auto isKnown = GetFileInformationByHandle (handle, &information) != 0;
    CloseHandle (handle);

    if (! isKnown)
        return {};

    // In hundreds of nanoseconds since 1601.
    const auto written = (std::int64_t) information.ftLastWriteTime.dwHighDateTime << 32
                         | (std::int64_t) information.ftLastWriteTime.dwLowDateTime;
    status.identity = { information.dwVolumeSerialNumber,
                        (std::uint64_t) information.nFileIndexHigh << 32 | information.nFileIndexLow };
    // Moves the start from 1601 to 1970, from which nowNs counts, and turns the unit into
    // nanoseconds, so that isSettled can compare the two.
    status.modifiedNs = (written - 116444736000000000) * 100;
    status.isFolder = (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
#else
    struct stat found
    {
    };

    if (::stat (file.getFullPathName().toRawUTF8(), &found) != 0)
        return {};

    status.identity = { (std::uint64_t) found.st_dev, (std::uint64_t) found.st_ino };
    status.modifiedNs = (std::int64_t) found.st_mtim.tv_sec * 1'000'000'000 + found.st_mtim.tv_nsec;
    status.isFolder = S_ISDIR (found.st_mode);
#endif

    return status;
}

/** Whether the folder lies on one of the kernel's own file systems, which show processes and devices and never hold
    presets, and whose folders are new at each look.
*/
bool isOfTheKernel ([[maybe_unused]] const juce::File& folder)
{
#if JUCE_LINUX
    struct statfs found
    {
    };

    // A folder that cannot be asked about counts as an ordinary one.
    if (::statfs (folder.getFullPathName().toRawUTF8(), &found) != 0)
        return false;

    switch (found.f_type)
    {
        case PROC_SUPER_MAGIC:
        case SYSFS_MAGIC:
        case DEVPTS_SUPER_MAGIC:
        case CGROUP_SUPER_MAGIC:
        case CGROUP2_SUPER_MAGIC:
        case DEBUGFS_MAGIC:
        case TRACEFS_MAGIC:
        case SECURITYFS_MAGIC:
        case BPF_FS_MAGIC:
        case PSTOREFS_MAGIC:
        case EFIVARFS_MAGIC: return true;
        default: return false;
    }
#else
    return false;
#endif
}

bool comesFirst (const juce::File& a, const juce::File& b)
{
    return a.getFullPathName().compareIgnoreCase (b.getFullPathName()) < 0;
}

/** Reads the folder's names, no more than the given number. A folder that cannot be read holds nothing. */
PresetFolderList::Reading readFolder (const juce::File& folder, const PresetFolderList::Status& status, int mostNames)
{
    PresetFolderList::Reading reading;
    reading.status = status;
    // Taken before the folder is opened, so that a change made during the reading counts as later
    // than it.
    reading.readAtNs = nowNs();

    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator entry (nativePath (folder), fs::directory_options::skip_permission_denied, error);
    const auto ignoresCase = ! juce::File::areFileNamesCaseSensitive();

    for (; ! error && entry != fs::directory_iterator(); entry.increment (error))
    {
        // Tested before the name is counted, so a folder with exactly the allowed number is
        // complete. With 3 allowed, a fourth name marks the reading as cut and the count stays 3.
        if (reading.numNames == mostNames)
        {
            reading.isComplete = false;
            break;
        }

        ++reading.numNames;
        const auto name = nameOf (entry->path());
        const auto file = folder.getChildFile (name);
        // A name whose type cannot be found out, such as a broken link, counts as neither folder
        // nor file and is passed over.
        std::error_code ignored;

        // Links are followed: a link to a device or a pipe is neither.
        if (entry->is_directory (ignored))
        {
            if (! file.isHidden())
                reading.folders.push_back (file);
        }
        else if (name.matchesWildcard (PresetFolderList::presetPattern, ignoresCase)
                 && entry->is_regular_file (ignored))
        {
            // The hidden ones are kept with their mark, because walk leaves them out in the root
            // only.
            reading.presets.emplace_back (file, file.isHidden());
        }
    }

    // The order also matters to isUnchanged, which compares two readings entry by entry, while the
    // file system promises no order.
    std::stable_sort (reading.folders.begin(), reading.folders.end(), comesFirst);
    std::stable_sort (reading.presets.begin(), reading.presets.end(),
                      [] (const auto& a, const auto& b) { return comesFirst (a.first, b.first); });
    return reading;
}
} // namespace

bool PresetFolderList::Reading::isSettled() const noexcept
{
    // For a folder read at 10 s, a time of 7 s is settled, being before 7.5 s. A time of 8 s is
    // not: a change just after the reading might leave it the same.
    return status.modifiedNs < readAtNs - coarsestTimeNs;
}

bool PresetFolderList::update (const juce::File& root)
{
    if (hasWalked && root == lastRoot && isUnchanged())
        return false;

    walk (root);
    return true;
}

bool PresetFolderList::isUnchanged()
{
    // A root that was no folder may have become one.
    if (listed.empty())
        return false;

    for (const auto& [folder, status] : listed)
    {
        const auto now = statusOf (folder);
        const auto kept = readings.find (folder.getFullPathName());

        if (! now.has_value() || ! now->isSameAs (status) || kept == readings.end())
            return false;

        // A folder whose time was too recent to tell by is read again, one more name than before to see one added.
        if (auto& reading = kept->second; ! reading.isSettled())
        {
            // A reading that was cut is repeated at its old length, as a longer one would differ
            // even if nothing had changed.
            const auto again = readFolder (folder, *now, reading.numNames + (reading.isComplete ? 1 : 0));

            if (again.numNames != reading.numNames || again.isComplete != reading.isComplete
                || again.folders != reading.folders || again.presets != reading.presets)
                return false;

            // Lets the reading settle: a folder changed at 10 s and read at 11 s is read again at
            // 13 s, and from then on its time is enough.
            reading.readAtNs = again.readAtNs;
        }
    }

    return true;
}

const PresetFolderList::Reading& PresetFolderList::readingOf (const juce::File& folder, const Status& status,
                                                              int mostNames, Readings& kept)
{
    const auto path = folder.getFullPathName();

    if (auto node = readings.extract (path); ! node.empty())
    {
        const auto& reading = node.mapped();
        // A complete reading fits any allowance that covers its names. One cut at 100 names fits
        // only an allowance of 100: a larger one would show more, a smaller one would be exceeded.
        const auto isWhole = reading.isComplete ? reading.numNames <= mostNames : reading.numNames == mostNames;

        if (reading.status.isSameAs (status) && reading.isSettled() && isWhole)
            return kept.insert (std::move (node)).position->second;
    }

    return kept[path] = readFolder (folder, status, mostNames);
}

void PresetFolderList::walk (const juce::File& root)
{
    hasWalked = true;
    lastRoot = root;
    cut = Cut::none;
    listed.clear();
    subFolders.clear();
    rootPresets.clear();

    const auto noteCut = [this] (Cut bound)
    {
        if (cut == Cut::none)
            cut = bound;
    };

    Readings kept;
    std::set<Identity> seen;
    std::deque<std::pair<juce::File, int>> waiting { { root, 0 } };
    int namesLeft = mostNamesRead, presetsLeft = mostPresets;
    auto isFull = false;

    // Level by level, so that a folder is listed under the shortest way to it and the bounds leave out the deepest.
    while (! waiting.empty() && ! isFull)
    {
        // Copied, since pop_front destroys the entry.
        const auto [folder, level] = waiting.front();
        waiting.pop_front();
        const auto status = statusOf (folder);

        // A link back to a folder higher up ends here, which keeps the walk from going round in
        // circles.
        if (! status.has_value() || ! status->isFolder || ! seen.insert (status->identity).second)
            continue;

        const auto device = status->identity.device;
        auto known = kernelDevices.find (device);

        if (known == kernelDevices.end())
            known = kernelDevices.emplace (device, isOfTheKernel (folder)).first;

        if (known->second)
            continue;

        // The root is level 0, so level 16 is still listed. Coming after the tests above, this
        // notes a cut only for a folder that would otherwise have been listed.
        if (level > deepestLevel)
        {
            noteCut (Cut::depth);
            continue;
        }

        if (level > 0 && (int) subFolders.size() == mostFolders)
        {
            noteCut (Cut::folders);
            break;
        }

        if (namesLeft == 0)
        {
            noteCut (Cut::names);
            break;
        }

        const auto& reading = readingOf (folder, *status, namesLeft, kept);
        // A reused reading costs as many names as a new one, so the bound falls in the same place
        // either way.
        namesLeft -= reading.numNames;
        listed.emplace_back (folder, *status);

        if (! reading.isComplete)
            noteCut (Cut::names);

        juce::Array<juce::File> presets;

        for (const auto& [preset, isHidden] : reading.presets)
        {
            if (level == 0 && isHidden)
                continue;

            // Tested only with a further preset at hand, so that exactly mostPresets of them is no
            // cut. What this folder has gathered so far is still stored below.
            if (presetsLeft == 0)
            {
                noteCut (Cut::presets);
                isFull = true;
                break;
            }

            presets.add (preset);
            --presetsLeft;
        }

        if (level == 0)
            rootPresets = std::move (presets);
        else
            subFolders.push_back ({ folder, std::move (presets) });

        for (const auto& subFolder : reading.folders)
            waiting.emplace_back (subFolder, level + 1);
    }

    // Readings of folders that this walk did not reach are dropped here.
    readings = std::move (kept);

    // Sorted as comesFirst sorts, each path put in capitals once.
    std::vector<std::pair<juce::String, size_t>> order;
    order.reserve (subFolders.size());

    for (size_t i = 0; i < subFolders.size(); ++i)
        order.emplace_back (subFolders[i].file.getFullPathName().toUpperCase(), i);

    std::stable_sort (order.begin(), order.end(), [] (const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Folder> sorted;
    sorted.reserve (subFolders.size());

    for (const auto& [key, i] : order)
        sorted.push_back (std::move (subFolders[i]));

    subFolders = std::move (sorted);
}
