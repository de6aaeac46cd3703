# JUCE as one static library, so that it is compiled once per configuration and not once per target.

include(cmake/JucePatch.cmake)

if(CMAKE_CROSSCOMPILING)
    # JUCE comes as sources, but its package would refuse a 32-bit target for not matching the build machine.
    file(GLOB juce_config "/usr/lib/*/cmake/JUCE-*/JUCEConfig.cmake")
    include("${juce_config}")
else()
    find_package(JUCE CONFIG REQUIRED)
endif()

set(juce_modules core events data_structures graphics gui_basics gui_extra audio_basics audio_processors)
set(juce_folders "${JUCE_MODULES_DIR}")

add_library(kestrune_juce STATIC)

# Where memory runs out, JUCE's own containers and buffers (Array, MidiBuffer, the wrappers' channel lists) would
# write through the null that they got, where no catch can help. They throw std::bad_alloc instead, which the
# wrappers' boundaries catch (plugin/HostBoundary.h), and a block that cannot grow keeps what it held.
kestrune_patch_juce(juce_core memory/juce_HeapBlock.h
    [[template <class ElementType, bool throwOnFailure = false>]]
    [[template <class ElementType, bool throwOnFailure = true>]]

    [[        data = static_cast<ElementType*> (data == nullptr ? std::malloc (static_cast<size_t> (newNumElements) * elementSize)
                                                          : std::realloc (data, static_cast<size_t> (newNumElements) * elementSize));
        throwOnAllocationFailure();]]
    [[        const auto numBytes = static_cast<size_t> (newNumElements) * elementSize;
        auto* grown = static_cast<ElementType*> (data == nullptr ? std::malloc (numBytes) : std::realloc (data, numBytes));

        if (grown == nullptr && numBytes > 0 && throwOnFailure)
            throw std::bad_alloc();

        data = grown;]])

# JUCE detaches its threads, and stopping one waits only until it has cleared its handle. It then still returns
# through our code, which a host that unloads us at once would unmap under it. So each thread is joined by whoever
# stops it, ends it or starts it again, and only a thread that deletes itself, or was killed, is let go unjoined.
kestrune_patch_juce(juce_core threads/juce_Thread.h
    [[    std::atomic<ThreadID> threadId { nullptr };]]
    [[    std::atomic<ThreadID> threadId { nullptr };
    void* unjoinedThread = nullptr; // the native thread last started, until it is joined or let go; startStopLock
    void letEndedThreadGo (bool join);]])

kestrune_patch_juce(juce_core threads/juce_Thread.cpp
    [[bool Thread::startThreadInternal (Priority threadPriority)
{]]
    [[bool Thread::startThreadInternal (Priority threadPriority)
{
    letEndedThreadGo (true);]]

    [[            killThread();

            threadHandle = nullptr;
            threadId = {};
            return false;
        }
    }

    return true;]]
    [[            killThread();
            letEndedThreadGo (false);

            threadHandle = nullptr;
            threadId = {};
            return false;
        }
    }

    letEndedThreadGo (true);
    return true;]])

if(WIN32)
    kestrune_patch_juce(juce_core native/juce_win32_Threads.cpp
        [[        if (setPriorityInternal (isRealtime(), threadHandle, priority))
        {]]
        [[        // Nothing can end before it is resumed.
        DuplicateHandle (GetCurrentProcess(), threadHandle, GetCurrentProcess(), &unjoinedThread, SYNCHRONIZE, FALSE, 0);

        if (deleteOnThreadEnd)
            letEndedThreadGo (false);

        if (setPriorityInternal (isRealtime(), threadHandle, priority))
        {]]

        [[        killThread();
        closeThreadHandle();]]
        [[        killThread();
        closeThreadHandle();
        letEndedThreadGo (false);]]

        [[void Thread::closeThreadHandle()
{]]
        [[void Thread::letEndedThreadGo (bool join)
{
    if (auto* thread = std::exchange (unjoinedThread, nullptr))
    {
        if (join && GetThreadId (thread) != GetCurrentThreadId())
            WaitForSingleObject (thread, INFINITE);

        CloseHandle (thread);
    }
}

void Thread::closeThreadHandle()
{]])
else()
    # A program that hosts us may define kestrune_thread_leaves_module(), which each thread then calls as the last
    # thing that it does in our code: the tests hold a thread there to show that nothing is unloaded under it.
    kestrune_patch_juce(juce_core native/juce_posix_SharedCode.h
        [[    pthread_detach (handle);
    return (void*) handle;]]
        [[    return (void*) handle;]])

    kestrune_patch_juce(juce_core native/juce_linux_Threads.cpp
        [[bool Thread::createNativeThread (Priority)
{]]
        [[extern "C" void kestrune_thread_leaves_module() __attribute__ ((weak));

bool Thread::createNativeThread (Priority)
{]]

        [[        juce_threadEntryPoint (myself);

        return nullptr;
    });

    return threadId != nullptr;]]
        [[        juce_threadEntryPoint (myself);

        if (kestrune_thread_leaves_module != nullptr)
            kestrune_thread_leaves_module();

        return nullptr;
    });

    // Nothing can end before startThreadInternal lets it run.
    unjoinedThread = threadHandle.load();

    if (deleteOnThreadEnd)
        letEndedThreadGo (false);

    return threadId != nullptr;]]

        [[void Thread::killThread()
{]]
        [[void Thread::letEndedThreadGo (bool join)
{
    const auto thread = (pthread_t) std::exchange (unjoinedThread, nullptr);

    if (thread == pthread_t{})
        return;

    if (join && ! pthread_equal (thread, pthread_self()))
        pthread_join (thread, nullptr);
    else
        pthread_detach (thread);
}

void Thread::killThread()
{]])
endif()

# A thread's first use of a thread-local value makes its entry, and the wrapper sets one as it makes an instance: where
# that finds no memory, the instance is refused rather than the host ended in a function that JUCE declares noexcept.
kestrune_patch_juce(juce_core threads/juce_ThreadLocalValue.h
    [[    Type& get() const noexcept]]
    [[    Type& get() const]])

# A smaller block for an array is only an economy, which many a destructor makes as it takes itself out of a list:
# where it finds no memory, the array keeps the block that it has.
kestrune_patch_juce(juce_core containers/juce_ArrayBase.h
    [[        if (maxNumElements < numAllocated)
            setAllocatedSize (maxNumElements);]]
    [[        if (maxNumElements < numAllocated)
        {
            try
            {
                setAllocatedSize (maxNumElements);
            }
            catch (const std::bad_alloc&)
            {
            }
        }]])

# MultiTimer makes a timer's callback at the timer's first start, in a function that JUCE declares noexcept, where a
# failed allocation would end the host. It may throw, and then holds no callback that is not in its list.
kestrune_patch_juce(juce_events timers/juce_MultiTimer.h
    [[void startTimer (int timerID, int intervalInMilliseconds) noexcept;]]
    [[void startTimer (int timerID, int intervalInMilliseconds);]])
kestrune_patch_juce(juce_events timers/juce_MultiTimer.cpp
    [[void MultiTimer::startTimer (const int timerID, const int intervalInMilliseconds) noexcept]]
    [[void MultiTimer::startTimer (const int timerID, const int intervalInMilliseconds)]]

    [[        timers.add (timer = new MultiTimerCallback (timerID, *this));]]
    [[    {
        auto callback = std::make_unique<MultiTimerCallback> (timerID, *this);
        timers.add (callback.get());
        timer = callback.release();
    }]])

# A parameter is owned once, whatever finds no memory as it is registered: the processor's list has room for it before
# its tree takes it over, and the value tree state lets go of it before it hands it over, and only then gives it an
# adapter that points to it.
kestrune_patch_juce(juce_audio_processors processors/juce_AudioProcessor.cpp
    [[    jassert (param != nullptr);
    parameterTree.addChild (std::unique_ptr<AudioProcessorParameter> (param));]]
    [[    jassert (param != nullptr);
    flatParameterList.ensureStorageAllocated (flatParameterList.size() + 1);
    parameterTree.addChild (std::unique_ptr<AudioProcessorParameter> (param));]])

# The value tree state's flush, which reads every parameter's adapter on the message thread, starts only once the state
# has its tree, which is after the last parameter has been added on the instance's thread.
kestrune_patch_juce(juce_audio_processors utilities/juce_AudioProcessorValueTreeState.cpp
    [[    startTimerHz (10);
    state.addListener (this);]]
    [[    state.addListener (this);]]

    [[    if (v == state)
        updateParameterConnectionsToChildTrees();]]
    [[    if (v == state)
        updateParameterConnectionsToChildTrees();

    if (! isTimerRunning())
        startTimerHz (10);]]

    [[    addParameterAdapter (*param);

    processor.addParameter (param.get());

    return param.release();]]
    [[    auto& added = *param;
    processor.addParameter (param.release());
    addParameterAdapter (added);
    return &added;]])

# Where JUCE's start-up finds no memory for the message queue, it would leave a message manager without one, and the
# next wait for the message thread would last for ever. It leaves none instead, and counts no start-up that failed.
kestrune_patch_juce(juce_events messages/juce_MessageManager.cpp
    [[        instance = new MessageManager();
        doPlatformSpecificInitialisation();]]
    [[        instance = new MessageManager();

        try
        {
            doPlatformSpecificInitialisation();
        }
        catch (...)
        {
            delete instance;
            throw;
        }]]

    # The message thread may still be signalling a lock that it has just granted: the owner waits until it has left
    # the lock before it lets the lock go.
    [[        if (blockingMessage != nullptr)
        {
            blockingMessage->releaseEvent.signal();]]
    [[        if (blockingMessage != nullptr)
        {
            {
                const ScopedLock lock (blockingMessage->ownerCriticalSection);
                blockingMessage->owner.set (nullptr);
            }

            blockingMessage->releaseEvent.signal();]]

    [[ScopedJuceInitialiser_GUI::ScopedJuceInitialiser_GUI()  { if (numScopedInitInstances++ == 0) initialiseJuce_GUI(); }]]
    [[ScopedJuceInitialiser_GUI::ScopedJuceInitialiser_GUI()
{
    if (numScopedInitInstances++ == 0)
    {
        try
        {
            initialiseJuce_GUI();
        }
        catch (...)
        {
            --numScopedInitInstances;
            throw;
        }
    }
}]])

# Starting a timer may need memory for the timer thread or a longer list of timers, in functions that JUCE declares
# noexcept, where a failure would end the host. A timer that finds none stays stopped, as if it had not been started.
kestrune_patch_juce(juce_events timers/juce_Timer.cpp
    [[    static void add (Timer* tim) noexcept
    {
        if (instance == nullptr)
            instance = new TimerThread();

        instance->addTimer (tim);
    }]]
    [[    static bool add (Timer* tim) noexcept
    {
        try
        {
            if (instance == nullptr)
                instance = new TimerThread();

            instance->addTimer (tim);
            return true;
        }
        catch (const std::bad_alloc&)
        {
            return false;
        }
    }]]

    [[    if (wasStopped)
        TimerThread::add (this);
    else]]
    [[    if (wasStopped)
    {
        if (! TimerThread::add (this))
            timerPeriodMs = 0;
    }
    else]])

# The VST3 wrapper makes strings and channel sets in functions that JUCE declares noexcept, where a failed allocation
# would end the host. They may throw, so that the wrapper's boundaries can answer instead.
kestrune_patch_juce(juce_audio_processors format_types/juce_VST3Common.h
    [[inline juce::String toString (const Steinberg::char8* string) noexcept ]]
    [[inline juce::String toString (const Steinberg::char8* string) ]]
    [[inline juce::String toString (const Steinberg::char16* string) noexcept ]]
    [[inline juce::String toString (const Steinberg::char16* string) ]]
    [[inline juce::String toString (const Steinberg::UString128& string) noexcept ]]
    [[inline juce::String toString (const Steinberg::UString128& string) ]]
    [[inline juce::String toString (const Steinberg::UString256& string) noexcept ]]
    [[inline juce::String toString (const Steinberg::UString256& string) ]]
    [[inline Steinberg::Vst::TChar* toString (const juce::String& source) noexcept ]]
    [[inline Steinberg::Vst::TChar* toString (const juce::String& source) ]]
    [[getVst3SpeakerArrangement (const AudioChannelSet& channels) noexcept]]
    [[getVst3SpeakerArrangement (const AudioChannelSet& channels)]]
    [[getChannelSetForSpeakerArrangement (Steinberg::Vst::SpeakerArrangement arr) noexcept]]
    [[getChannelSetForSpeakerArrangement (Steinberg::Vst::SpeakerArrangement arr)]])

if(WIN32)
    # JUCE's own stand-in for __uuidof does not compile with 32-bit MinGW, whose own one does.
    kestrune_patch_juce(juce_core native/juce_win32_ComSmartPtr.h "(JUCE_MINGW && JUCE_32BIT) || " " ")

    kestrune_patch_juce(juce_gui_basics native/juce_win32_Windowing.cpp
        # Without a graphics adapter, opening the editor would crash the host.
        [[while (factory->EnumAdapters]]
        [[while (factory != nullptr && factory->EnumAdapters]]

        # Where the adapter reports no vertical blank, as under Wine, the editor would never be repainted.
        [[if (output->WaitForVBlank() == S_OK)]]
        [[if (output->WaitForVBlank() == S_OK || ! wait (16))]])

    find_package(JPEG REQUIRED)
    find_package(PNG REQUIRED)
    target_link_libraries(kestrune_juce PRIVATE JPEG::JPEG PNG::PNG ZLIB::ZLIB
        comdlg32 dxgi imm32 ole32 oleaut32 rpcrt4 shlwapi uuid version wininet winmm ws2_32 wsock32)

    # The window code treats keys and focus differently inside a host's window.
    target_compile_definitions(kestrune_juce PRIVATE JUCE_MODULE_AVAILABLE_juce_audio_plugin_client=1)
    target_compile_options(kestrune_juce PRIVATE -Wno-cpp) # JUCE's note that it draws text without DirectWrite
else()
    # A plug-in must not fork its host: under the sanitizers the child hangs before it can run anything. So the scale
    # comes from XSETTINGS or the screen's DPI, and the dark mode, which our look never reads, from XSETTINGS alone.
    kestrune_patch_juce(juce_gui_basics native/x11/juce_linux_XWindowSystem.cpp
        [[File ("/usr/bin/dconf").existsAsFile()]] [[false]]
        [[File ("/usr/bin/gsettings").existsAsFile()]] [[false]])

    find_package(PkgConfig REQUIRED)
    find_package(Threads REQUIRED)
    pkg_check_modules(JUCE_SYSTEM REQUIRED IMPORTED_TARGET freetype2 libjpeg libpng zlib)
    target_link_libraries(kestrune_juce PRIVATE PkgConfig::JUCE_SYSTEM Threads::Threads ${CMAKE_DL_LIBS})
endif()

include(cmake/JuceAtRest.cmake)
include(cmake/JuceEditorMemory.cmake)
list(PREPEND juce_folders "${KESTRUNE_PATCHED_JUCE}")

foreach(module IN LISTS juce_modules)
    find_file(source "juce_${module}/juce_${module}.cpp" PATHS ${juce_folders}
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH NO_CACHE REQUIRED)
    target_sources(kestrune_juce PRIVATE "${source}")
    target_compile_definitions(kestrune_juce PUBLIC JUCE_MODULE_AVAILABLE_juce_${module}=1)
    unset(source)
endforeach()

if(KESTRUNE_SANITIZERS)
    # Assigning an empty MemoryBlock copies no bytes between null pointers.
    set_source_files_properties("${KESTRUNE_PATCHED_JUCE}/juce_core/juce_core.cpp"
        PROPERTIES COMPILE_OPTIONS -fno-sanitize=nonnull-attribute)
endif()

target_include_directories(kestrune_juce SYSTEM PUBLIC ${juce_folders})

target_compile_definitions(kestrune_juce PUBLIC
    JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
    JUCE_STANDALONE_APPLICATION=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_USE_CURL=0
    JUCE_WEB_BROWSER=0
    JUCE_MODAL_LOOPS_PERMITTED=1 # for the tests and tools, which pump messages; the plug-in runs no modal loop
    $<$<CONFIG:Debug>:_DEBUG=1>) # turns on the assertions and the leak detectors

# WAV files, for the tools alone.
add_library(kestrune_juce_audio_formats STATIC "${JUCE_MODULES_DIR}/juce_audio_formats/juce_audio_formats.cpp")
target_link_libraries(kestrune_juce_audio_formats PUBLIC kestrune_juce)
target_compile_definitions(kestrune_juce_audio_formats PUBLIC
    JUCE_USE_FLAC=0 JUCE_USE_OGGVORBIS=0 JUCE_USE_WINDOWS_MEDIA_FORMAT=0)

add_library(kestrune_vst3_sdk INTERFACE)
target_include_directories(kestrune_vst3_sdk SYSTEM INTERFACE
    "${JUCE_MODULES_DIR}/juce_audio_processors/format_types/VST3_SDK")
