/*
 * Plays the host to the built plug-in, in either VST2 or VST3 form, so that one script can drive
 * both through the same interface. Calls that the host starts on the plug-in pass through enter(),
 * which makes their allocations count and ends the process when an exception comes out. load()
 * opens the module, make() creates the plug-in, and prepare() switches it on for process().
 * Parameter changes wait in pendingChanges until a block or flushParameters() takes them, while
 * rate and samplePosition feed the time information that the plug-in reads. close() may be
 * repeated, and make() begins with it.
 */
#include "tests/allocation/HostedInstance.h"

#include "core/parameters/ParamDefinitionTable.h"
#include "tests/allocation/AllocationSeam.h"

#include <cxxabi.h>
#include <map>
#include <pluginterfaces/base/ibstream.h>
#include <pluginterfaces/gui/iplugview.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivstmessage.h>
#include <pluginterfaces/vst/ivstparameterchanges.h>
#include <pluginterfaces/vst/ivstprocesscontext.h>
#include <thread>
#include <unistd.h>

namespace Vst2
{
#include "plugin/vst2/pluginterfaces/vst2.x/aeffectx.h"
}

using namespace Steinberg;

namespace
{
// What the host was doing last, for the report of an escaped exception. One text serves all
// instances, so it has to be set before each step, or the report names an earlier one.
juce::String currentStep;

const juce::File modulesFolder (KESTRUNE_MODULES_FOLDER);
} // namespace

void describeStep (const juce::String& step)
{
    currentStep = step;
}

// Runs one call into the module and hands back its result, also where that is void. The counting
// flag is restored when this returns, so the host's own work between two calls stays out of the
// count. Arguments that cost the host memory must be ready before the call, since whatever the
// lambda itself allocates counts as the module's.
template <typename Call>
auto HostedInstance::enter (const char* entryPoint, Call&& call) -> decltype (call())
{
    const AllocationSeam::ModuleCall counting;

    try
    {
        return call();
    }
    catch (...)
    {
        // No value is returned on this path, as reportEscape() ends the process. It has to be
        // called from inside the handler, because it looks at the exception being handled.
        reportEscape (entryPoint);
    }
}

void HostedInstance::reportEscape (const char* entryPoint)
{
    // The caller's ModuleCall is still alive here. Without this, the strings made for the report
    // would count as the module's and could meet the failure themselves.
    const AllocationSeam::HostCode reporting;
    juce::String what;

    try
    {
        // Throws the exception that enter() caught once more, only to sort it: a std::exception
        // gives its text, and anything else leaves the text empty.
        throw;
    }
    catch (const std::exception& exception)
    {
        what = exception.what();
    }
    catch (...)
    {
    }

    // The inner handlers have ended, but the one in enter() has not, so the runtime still knows
    // the exception and can name its type, even one that is no std::exception.
    const auto* type = abi::__cxa_current_exception_type();
    int status = 0;
    auto* name = type != nullptr ? abi::__cxa_demangle (type->name(), nullptr, nullptr, &status) : nullptr;

    std::fprintf (stderr, "An exception %s (%s) left %s while %s\n", name != nullptr ? name : "of unknown type",
                  what.toRawUTF8(), entryPoint, currentStep.toRawUTF8());
    // _exit() runs no destructors and flushes no streams, so the message is pushed out first. The
    // exit status tells the parent process what ended the trial.
    std::fflush (stderr);
    _exit (exceptionLeftTheModule);
}

namespace
{
//==============================================================================
class Vst2Instance final : public HostedInstance
{
public:
    // Opens the module and finds its entry point, but creates no effect; that is left to make(),
    // which may run many times on one loaded module.
    Vst2Instance()
    {
        if (! library.open (modulesFolder.getChildFile ("Kestrune.so").getFullPathName()))
            throw std::runtime_error ("cannot load the VST2 module");

        entry =
            reinterpret_cast<Vst2::AEffect* (*) (Vst2::audioMasterCallback)> (library.getFunction ("VSTPluginMain"));
        // The plug-in may call back while VSTPluginMain still runs, before there is an effect to
        // recognise it by, so the callback finds its instance here. The instance constructed last
        // is the one that answers.
        current = this;
    }

    ~Vst2Instance() override { close(); }

    // Replaces an effect that is already there. Returns false when the entry point gives none, and
    // then the other methods do nothing or return an empty result.
    bool make() override
    {
        close();
        effect = enter ("VSTPluginMain", [&] { return entry (answer); });

        if (effect == nullptr)
            return false;

        dispatch ("effOpen", Vst2::effOpen);
        return made = true;
    }

    // The editor goes first and processing stops before effClose. The effect frees itself in
    // effClose, so the pointer is only forgotten here, and clearing it makes a second close() do
    // nothing.
    void close() override
    {
        if (effect == nullptr)
            return;

        closeEditor();
        dispatch ("effMainsChanged", Vst2::effMainsChanged, 0, 0);
        dispatch ("effClose", Vst2::effClose);
        effect = nullptr;
        made = false;
    }

    // Switches the effect off, tells it the rate and the block size, and switches it on again, as
    // both may change only while it is off. The rate travels as a float here, so 44055.944 arrives
    // as 44055.9453125, while the time information keeps the double.
    void prepare (double sampleRate, int blockSize) override
    {
        if (effect == nullptr)
            return;

        rate = sampleRate;
        dispatch ("effMainsChanged", Vst2::effMainsChanged, 0, 0);
        dispatch ("effSetSampleRate", Vst2::effSetSampleRate, 0, 0, nullptr, (float) sampleRate);
        dispatch ("effSetBlockSize", Vst2::effSetBlockSize, 0, blockSize);
        dispatch ("effMainsChanged", Vst2::effMainsChanged, 0, 1);
    }

    void process (float* left, float* right, int numSamples) override
    {
        // Changes queued before a block reach the effect ahead of it. This comes before the test
        // for an effect, so that changes meant for a missing one are dropped and do not wait for
        // the next.
        flushParameters();

        if (effect == nullptr)
            return;

        // The same two buffers serve as input and output, so the block is processed in place and
        // the caller's samples are overwritten.
        float* channels[] { left, right };
        enter ("processReplacing", [&] { effect->processReplacing (effect, channels, channels, numSamples); });
        // Moved on only after the call, so that a plug-in asking for the time during the block is
        // told where the block starts.
        samplePosition += numSamples;
    }

    void flushParameters() override
    {
        // Takes the whole queue out before the first call, which leaves it empty whether or not
        // there is an effect to hear the changes.
        for (const auto& change : std::exchange (pendingChanges, {}))
            if (effect != nullptr)
                enter ("setParameter", [&] { effect->setParameter (effect, change.index, change.value); });
    }

    juce::MemoryBlock getState() override
    {
        // The chunk's memory belongs to the effect, so it is copied at once into a block of the
        // host's. With no effect, dispatch() returns 0, the pointer stays null and the result is
        // an empty block.
        void* chunk = nullptr;
        const auto size = dispatch ("effGetChunk", Vst2::effGetChunk, 0, 0, &chunk);
        return chunk != nullptr && size > 0 ? juce::MemoryBlock (chunk, (size_t) size) : juce::MemoryBlock();
    }

    void setState (const juce::MemoryBlock& state) override
    {
        dispatch ("effSetChunk", Vst2::effSetChunk, 0, (intptr_t) state.getSize(), const_cast<void*> (state.getData()));
    }

    // Succeeds only if the editor opens and then reports a rectangle with a positive width and
    // height. Where the rectangle is what fails, editorIsOpen stays true, so the caller's
    // closeEditor() still sends effEditClose.
    bool openEditor (unsigned long window) override
    {
        Vst2::ERect* bounds = nullptr;
        editorIsOpen = dispatch ("effEditOpen", Vst2::effEditOpen, 0, 0, (void*) window) != 0;
        return editorIsOpen && dispatch ("effEditGetRect", Vst2::effEditGetRect, 0, 0, &bounds) != 0
               && bounds != nullptr && bounds->right > bounds->left && bounds->bottom > bounds->top;
    }

    void serveEditor() override
    {
        for (int turn = 0; turn < 10; ++turn)
            serveEditorOnce();
    }

    void serveEditorOnce() override
    {
        if (editorIsOpen)
            dispatch ("effEditIdle", Vst2::effEditIdle);
    }

    // The host does not resize a VST2 editor; false tells the caller that nothing changed.
    bool resizeEditor (int, int) override { return false; }

    void closeEditor() override
    {
        // The flag is cleared as it is read, so effEditClose goes out once for each effEditOpen
        // that succeeded.
        if (std::exchange (editorIsOpen, false))
            dispatch ("effEditClose", Vst2::effEditClose);
    }

private:
    // Sends one opcode through enter(), under a name for the report. Without an effect it returns
    // 0, which the callers here read as a refusal, so state and editor calls need no test of their
    // own.
    intptr_t dispatch (const char* name, int opcode, int index = 0, intptr_t value = 0, void* data = nullptr,
                       float option = 0.0f)
    {
        if (effect == nullptr)
            return 0;

        return enter (name, [&] { return effect->dispatcher (effect, opcode, index, value, data, option); });
    }

    // The host's side of the conversation. It runs nested in a call into the module, so HostCode
    // keeps its work out of the count until it returns. Opcodes not listed get 0, the answer of a
    // host that does not support them.
    static intptr_t answer (Vst2::AEffect*, int32_t opcode, int32_t, intptr_t, void*, float)
    {
        const AllocationSeam::HostCode host;
        auto& time = current->time;

        switch (opcode)
        {
            case Vst2::audioMasterVersion: return kVstVersion;

            case Vst2::audioMasterGetTime:
                // The plug-in receives a pointer and reads it after this function has returned, so
                // the structure is a member of the instance and not a local. It is cleared first,
                // and the flags name the fields that are valid.
                time = {};
                time.sampleRate = current->rate;
                time.samplePos = (double) current->samplePosition;
                time.tempo = 120.0;
                time.flags = Vst2::kVstTransportPlaying | Vst2::kVstTempoValid;
                return reinterpret_cast<intptr_t> (&time);

            default: return 0;
        }
    }

    static inline Vst2Instance* current = nullptr;

    Vst2::AEffect* (*entry) (Vst2::audioMasterCallback) = nullptr;
    Vst2::AEffect* effect = nullptr;
    Vst2::VstTimeInfo time {};
    bool editorIsOpen = false;
};

//==============================================================================
/** An object that the host lends to the plug-in and that outlives the loan. */
template <typename Interface>
struct Lent : Interface
{
    // References are not counted: the constant 1 says that the object lives on, and release()
    // never deletes it. Its real lifetime is that of the local or member that holds it, which must
    // last as long as the plug-in may use it.
    uint32 PLUGIN_API addRef() override { return 1; }
    uint32 PLUGIN_API release() override { return 1; }
    tresult PLUGIN_API queryInterface (const TUID, void** result) override
    {
        *result = nullptr;
        return kNoInterface;
    }
};

// A state in memory. Reading moves through it by position, while writing always appends to the end
// and leaves position where it was.
struct StateStream final : Lent<IBStream>
{
    tresult PLUGIN_API read (void* target, int32 numBytes, int32* numRead) override
    {
        const AllocationSeam::HostCode host;
        // Gives no more than what is left: with 10 bytes and position 8, a request for 4 gets 2.
        // At the end, or for a negative request, the count is 0 and the answer is still kResultOk,
        // so a reader has to look at numRead.
        const auto count = std::max (0, std::min (numBytes, (int32) bytes.getSize() - position));
        bytes.copyTo (target, position, (size_t) count);
        position += count;

        if (numRead != nullptr)
            *numRead = count;

        return kResultOk;
    }

    tresult PLUGIN_API write (void* source, int32 numBytes, int32* numWritten) override
    {
        // Appending may have to grow the block, which is the host's memory and must not meet the
        // module's failure.
        const AllocationSeam::HostCode host;
        bytes.append (source, (size_t) numBytes);

        if (numWritten != nullptr)
            *numWritten = numBytes;

        return kResultOk;
    }

    tresult PLUGIN_API seek (int64 offset, int32 mode, int64* result) override
    {
        // Seeks from the start only. The end itself is a valid target, so 10 bytes allow offsets 0
        // to 10; a refused seek leaves the position alone.
        if (mode != kIBSeekSet || offset < 0 || offset > (int64) bytes.getSize())
            return kInvalidArgument;

        position = (int32) offset;

        if (result != nullptr)
            *result = position;

        return kResultOk;
    }

    tresult PLUGIN_API tell (int64* result) override
    {
        if (result != nullptr)
            *result = position;

        return kResultOk;
    }

    juce::MemoryBlock bytes;
    int32 position = 0;
};

// One parameter's change for a block: a single point at sample 0, so the new value holds from the
// block's start. The plug-in cannot add points.
struct ParameterQueue final : Lent<Vst::IParamValueQueue>
{
    ParameterQueue (Vst::ParamID parameter, Vst::ParamValue newValue) : id (parameter), value (newValue) {}

    Vst::ParamID PLUGIN_API getParameterId() override { return id; }
    int32 PLUGIN_API getPointCount() override { return 1; }
    tresult PLUGIN_API addPoint (int32, Vst::ParamValue, int32&) override { return kResultFalse; }

    tresult PLUGIN_API getPoint (int32 index, int32& sampleOffset, Vst::ParamValue& pointValue) override
    {
        if (index != 0)
            return kInvalidArgument;

        sampleOffset = 0;
        pointValue = value;
        return kResultOk;
    }

    Vst::ParamID id;
    Vst::ParamValue value;
};

// The pointers handed out lead into the vector, so it must be filled before the plug-in sees it
// and not grow afterwards. The plug-in cannot add queues of its own.
struct ParameterChanges final : Lent<Vst::IParameterChanges>
{
    int32 PLUGIN_API getParameterCount() override { return (int32) queues.size(); }

    Vst::IParamValueQueue* PLUGIN_API getParameterData (int32 index) override
    {
        return juce::isPositiveAndBelow (index, (int32) queues.size()) ? &queues[(size_t) index] : nullptr;
    }

    Vst::IParamValueQueue* PLUGIN_API addParameterData (const Vst::ParamID&, int32&) override { return nullptr; }

    std::vector<ParameterQueue> queues;
};

/** As the VST3 wrapper publishes our parameters: the hash of the ID without the sign bit. */
Vst::ParamID vst3IdOf (int index)
{
    // Each character adds to 31 times the hash so far, wrapping at 32 bits: "ab" gives 31 * 97 +
    // 98 = 3105. The plug-in has to arrive at the same number, or a change names a parameter that
    // it does not know.
    uint32_t hash = 0;

    for (const auto character : parameterId (index).toStdString())
        hash = 31 * hash + (uint32_t) character;

    return hash & 0x7fffffffu;
}

/** Linux gives an editor no loop of its own: it borrows the frame's, which this host serves by calling the handlers
    of the descriptors that the editor registers.
*/
struct RunLoop final : Lent<Linux::IRunLoop>
{
    tresult PLUGIN_API registerEventHandler (Linux::IEventHandler* handler, Linux::FileDescriptor descriptor) override
    {
        const AllocationSeam::HostCode host;
        // One handler for each descriptor: registering a descriptor again replaces its handler.
        // The map's memory is the host's, hence the HostCode above.
        handlers[descriptor] = handler;
        return kResultOk;
    }

    tresult PLUGIN_API unregisterEventHandler (Linux::IEventHandler* handler) override
    {
        const AllocationSeam::HostCode host;

        // A handler may stand under several descriptors, so the whole map is searched. Going on
        // from what erase() returns keeps the iterator valid.
        for (auto entry = handlers.begin(); entry != handlers.end();)
            entry = entry->second == handler ? handlers.erase (entry) : std::next (entry);

        return kResultOk;
    }

    tresult PLUGIN_API registerTimer (Linux::ITimerHandler*, Linux::TimerInterval) override { return kNotImplemented; }
    tresult PLUGIN_API unregisterTimer (Linux::ITimerHandler*) override { return kNotImplemented; }

    std::map<Linux::FileDescriptor, Linux::IEventHandler*> handlers;
};

// What the view knows of its window: a way to ask for another size, and through queryInterface()
// the run loop, the one interface that the frame offers.
struct Frame final : Lent<IPlugFrame>
{
    // Grants each size at once by passing it back to the view. It goes neither through enter() nor
    // under HostCode: when the view asks during a call into the module, what onSize() allocates
    // still counts as the module's.
    tresult PLUGIN_API resizeView (IPlugView* view, ViewRect* bounds) override { return view->onSize (bounds); }

    tresult PLUGIN_API queryInterface (const TUID interfaceId, void** result) override
    {
        *result = FUnknownPrivate::iidEqual (interfaceId, Linux::IRunLoop_iid) ? &runLoop : nullptr;
        return *result != nullptr ? kResultOk : kNoInterface;
    }

    RunLoop runLoop;
};

class Vst3Instance final : public HostedInstance
{
public:
    // Opens the module and runs ModuleEntry once for the instance's lifetime. A refusal does not
    // throw but is kept in `entered`, and make() then returns false each time.
    Vst3Instance()
    {
        const auto binary = modulesFolder.getChildFile ("Kestrune.vst3/Contents/x86_64-linux/Kestrune.so");

        if (! library.open (binary.getFullPathName()))
            throw std::runtime_error ("cannot load the VST3 module");

        const auto enterModule = reinterpret_cast<bool (*) (void*)> (library.getFunction ("ModuleEntry"));
        getFactory = reinterpret_cast<IPluginFactory * PLUGIN_API (*)()> (library.getFunction ("GetPluginFactory"));
        entered = enter ("ModuleEntry", [&] { return enterModule (library.getNativeHandle()); });
    }

    ~Vst3Instance() override
    {
        // The objects that the factory created are released before the factory itself.
        close();

        if (factory != nullptr)
            enter ("IPluginFactory::release", [&] { return factory->release(); });
    }

    // Builds the plug-in in the order that VST3 asks for: component, its processor, the controller
    // that the component names, and the connection between the two. Each failure after the
    // component exists goes through close(), which reads from the pointers and flags how far this
    // got, so a later make() starts from nothing. The factory is kept from one make() to the next.
    bool make() override
    {
        close();

        if (! entered)
            return false;

        if (factory == nullptr)
            factory = enter ("GetPluginFactory", [&] { return getFactory(); });

        if (factory == nullptr)
            return false;

        component = create<Vst::IComponent> (componentClass, Vst::IComponent_iid);

        if (component == nullptr)
            return false;

        if (enter ("IComponent::initialize", [&] { return component->initialize (nullptr); }) != kResultOk)
        {
            close();
            return false;
        }

        processor = query<Vst::IAudioProcessor> (component, Vst::IAudioProcessor_iid);
        TUID controllerClass {};

        if (processor == nullptr
            || enter ("IComponent::getControllerClassId",
                      [&] { return component->getControllerClassId (controllerClass); })
                   != kResultOk)
        {
            close();
            return false;
        }

        controller = create<Vst::IEditController> (controllerClass, Vst::IEditController_iid);

        if (controller == nullptr
            || enter ("IEditController::initialize", [&] { return controller->initialize (nullptr); }) != kResultOk)
        {
            close();
            return false;
        }

        // Set only once initialize() has succeeded, so that close() does not terminate a
        // controller that never started.
        controllerInitialised = true;
        componentConnection = query<Vst::IConnectionPoint> (component, Vst::IConnectionPoint_iid);
        controllerConnection = query<Vst::IConnectionPoint> (controller, Vst::IConnectionPoint_iid);

        if (componentConnection == nullptr || controllerConnection == nullptr
            || enter ("IConnectionPoint::connect", [&] { return componentConnection->connect (controllerConnection); })
                   != kResultOk
            || enter ("IConnectionPoint::connect", [&] { return controllerConnection->connect (componentConnection); })
                   != kResultOk)
        {
            close();
            return false;
        }

        connected = true;
        enter ("IEditController::getParameterCount", [&] { return controller->getParameterCount(); });
        return made = true;
    }

    // Takes the plug-in down in the reverse order of its making: editor, processing, connection,
    // terminate, and release last. Each stage tests its own pointer or flag, so this also serves a
    // make() that stopped halfway and an instance that is already closed.
    void close() override
    {
        closeEditor();

        if (processor != nullptr)
            enter ("IAudioProcessor::setProcessing", [&] { return processor->setProcessing (false); });

        if (component != nullptr)
            enter ("IComponent::setActive", [&] { return component->setActive (false); });

        if (connected)
        {
            enter ("IConnectionPoint::disconnect",
                   [&] { return controllerConnection->disconnect (componentConnection); });
            enter ("IConnectionPoint::disconnect",
                   [&] { return componentConnection->disconnect (controllerConnection); });
        }

        if (controllerInitialised)
            enter ("IEditController::terminate", [&] { return controller->terminate(); });

        if (component != nullptr)
            enter ("IComponent::terminate", [&] { return component->terminate(); });

        // Each pointer holds a reference of its own, also those that came from queryInterface() on
        // the same object, so each is released once. The component is let go last.
        for (auto* object : { (FUnknown*) componentConnection, (FUnknown*) controllerConnection, (FUnknown*) processor,
                              (FUnknown*) controller, (FUnknown*) component })
            if (object != nullptr)
                enter ("FUnknown::release", [&] { return object->release(); });

        componentConnection = controllerConnection = nullptr;
        processor = nullptr;
        controller = nullptr;
        component = nullptr;
        connected = controllerInitialised = made = false;
    }

    // The plug-in has to be inactive while its setup changes, so processing and activity are
    // switched off first and on again afterwards, in the opposite order. Unlike in VST2, the rate
    // arrives as a double, unrounded.
    void prepare (double sampleRate, int blockSize) override
    {
        if (! made)
            return;

        rate = sampleRate;
        enter ("IAudioProcessor::setProcessing", [&] { return processor->setProcessing (false); });
        enter ("IComponent::setActive", [&] { return component->setActive (false); });
        enter ("IComponent::activateBus", [&] { return component->activateBus (Vst::kAudio, Vst::kInput, 0, true); });
        enter ("IComponent::activateBus", [&] { return component->activateBus (Vst::kAudio, Vst::kOutput, 0, true); });

        Vst::ProcessSetup setup { Vst::kRealtime, Vst::kSample32, blockSize, sampleRate };

        // A host goes on with the settings that it has, whatever the plug-in answers.
        enter ("IAudioProcessor::setupProcessing", [&] { return processor->setupProcessing (setup); });
        enter ("IComponent::setActive", [&] { return component->setActive (true); });
        enter ("IAudioProcessor::setProcessing", [&] { return processor->setProcessing (true); });
    }

    void process (float* left, float* right, int numSamples) override
    {
        float* channels[] { left, right };
        Vst::AudioBusBuffers input, output;
        input.numChannels = output.numChannels = 2;
        // Input and output share the caller's two buffers, so the block is processed in place.
        // run() adds the parameter changes and the time.
        input.channelBuffers32 = output.channelBuffers32 = channels;

        Vst::ProcessData data;
        data.numSamples = numSamples;
        data.numInputs = data.numOutputs = 1;
        data.inputs = &input;
        data.outputs = &output;
        run (data);
        samplePosition += numSamples;
    }

    void flushParameters() override
    {
        if (! pendingChanges.empty())
        {
            // A fresh ProcessData has no samples and no buses, so this call carries parameters
            // alone and samplePosition stays put. With an empty queue the plug-in is not called at
            // all.
            Vst::ProcessData data;
            run (data);
        }
    }

    juce::MemoryBlock getState() override
    {
        StateStream stream;

        if (! made || enter ("IComponent::getState", [&] { return component->getState (&stream); }) != kResultOk)
            return {};

        return stream.bytes;
    }

    void setState (const juce::MemoryBlock& state) override
    {
        if (! made)
            return;

        StateStream stream;
        stream.bytes = state;
        enter ("IComponent::setState", [&] { return component->setState (&stream); });
        // The component has read the stream to some point, so it is rewound for the controller,
        // which has to be given the same state to show the same values.
        stream.position = 0;
        enter ("IEditController::setComponentState", [&] { return controller->setComponentState (&stream); });
    }

    // The frame is set before the view is attached, because the view asks it for the run loop.
    // After a failed attached() or getSize() the view is kept, so that the next closeEditor() can
    // take it down properly.
    bool openEditor (unsigned long window) override
    {
        closeEditor();

        if (! made)
            return false;

        view = enter ("IEditController::createView", [&] { return controller->createView (Vst::ViewType::kEditor); });

        if (view == nullptr)
            return false;

        enter ("IPlugView::setFrame", [&] { return view->setFrame (&frame); });

        if (enter ("IPlugView::attached",
                   [&] { return view->attached ((void*) window, kPlatformTypeX11EmbedWindowID); })
            != kResultOk)
            return false;

        ViewRect bounds;

        if (enter ("IPlugView::getSize", [&] { return view->getSize (&bounds); }) != kResultOk || bounds.getWidth() <= 0
            || bounds.getHeight() <= 0)
            return false;

        enter ("IPlugView::onSize", [&] { return view->onSize (&bounds); });
        return true;
    }

    void serveEditor() override
    {
        serveEditorOnce();

        // Some hosts call the handlers from a thread of their own, which goes on counting where this one stopped.
        auto counting = AllocationSeam::takeCounting();
        std::thread passing (
            [&]
            {
                AllocationSeam::continueCounting (counting);
                serveEditorOnce();
                counting = AllocationSeam::takeCounting();
            });
        // Joining before `counting` is read again means that only one thread at a time touches it
        // or the plug-in.
        passing.join();
        AllocationSeam::continueCounting (counting);

        // What the other thread handed over is served here.
        for (int turn = 0; turn < 10; ++turn)
            serveEditorOnce();
    }

    void serveEditorOnce() override
    {
        // Handlers may register or unregister others while they run, which would upset a loop over
        // the map itself, so the loop goes over a copy. The copy is the host's memory and does not
        // count.
        const auto handlers = [&]
        {
            const AllocationSeam::HostCode host;
            return frame.runLoop.handlers;
        }();

        // The descriptors are not polled: each handler is called in each round, whether or not
        // there is anything to read.
        for (const auto& [descriptor, handler] : handlers)
            enter ("IEventHandler::onFDIsSet", [&, fd = descriptor, on = handler] { on->onFDIsSet (fd); });
    }

    bool resizeEditor (int width, int height) override
    {
        if (view == nullptr)
            return false;

        const auto resize = [&]
        {
            ViewRect bounds (0, 0, width, height);
            return enter ("IPlugView::onSize", [&] { return view->onSize (&bounds); }) == kResultOk;
        };

        // A second try is made only if the first was refused, as when its one failing allocation
        // fell there. The bounds are built anew for it, since onSize() gets a pointer that it
        // could write through.
        return resize() || resize();
    }

    void closeEditor() override
    {
        if (view == nullptr)
            return;

        // Parts the view from the frame, then from the window, and then gives up the host's
        // reference. It runs as well for a view whose opening failed halfway.
        enter ("IPlugView::setFrame", [&] { return view->setFrame (nullptr); });
        enter ("IPlugView::removed", [&] { return view->removed(); });
        enter ("FUnknown::release", [&] { return view->release(); });
        view = nullptr;
    }

private:
    /** Sends the queued changes with the block, and to the controller, as a host's automation does. */
    void run (Vst::ProcessData& data)
    {
        // The queue is emptied before the test for an instance, so changes for one that is not
        // there are dropped and not saved up.
        const auto changes = std::exchange (pendingChanges, {});

        if (! made)
            return;

        // The queues and the context below are locals that `data` only points to. That is enough,
        // as the plug-in needs them no longer than process() runs.
        ParameterChanges queues;

        for (const auto& change : changes)
            queues.queues.emplace_back (vst3IdOf (change.index), change.value);

        Vst::ProcessContext context {};
        context.sampleRate = rate;
        context.tempo = 120.0;
        context.projectTimeSamples = samplePosition;
        context.state = Vst::ProcessContext::kPlaying | Vst::ProcessContext::kTempoValid;

        data.inputParameterChanges = &queues;
        data.processContext = &context;
        enter ("IAudioProcessor::process", [&] { return processor->process (data); });

        for (const auto& change : changes)
        {
            // Worked out before enter(), because building the ID makes strings of the host's that
            // must not count.
            const auto id = vst3IdOf (change.index);
            enter ("IEditController::setParamNormalized",
                   [&] { return controller->setParamNormalized (id, change.value); });
        }
    }

    // Returns an object with one reference that the caller owns, or null unless the answer is
    // kResultOk. The result comes as a plain pointer, so interfaceId has to be the ID of
    // Interface: the compiler cannot check that they match.
    template <typename Interface>
    Interface* create (const TUID classId, const TUID interfaceId)
    {
        void* result = nullptr;
        const auto answer = enter ("IPluginFactory::createInstance",
                                   [&] { return factory->createInstance (classId, interfaceId, &result); });
        return answer == kResultOk ? static_cast<Interface*> (result) : nullptr;
    }

    // Asks an object for another of its interfaces. As with create(), the reference gained is the
    // caller's, and close() releases it.
    template <typename Interface>
    Interface* query (FUnknown* object, const TUID interfaceId)
    {
        void* result = nullptr;
        const auto answer =
            enter ("FUnknown::queryInterface", [&] { return object->queryInterface (interfaceId, &result); });
        return answer == kResultOk ? static_cast<Interface*> (result) : nullptr;
    }

    // Has to equal the class ID under which the module's factory offers the component, or
    // createInstance() finds nothing and make() fails.
    static constexpr TUID componentClass = INLINE_UID (0x56535456, 0x6E31386B, 0x65737472, 0x756E6500);

    IPluginFactory*(PLUGIN_API* getFactory)() = nullptr;
    IPluginFactory* factory = nullptr;
    Vst::IComponent* component = nullptr;
    Vst::IAudioProcessor* processor = nullptr;
    Vst::IEditController* controller = nullptr;
    Vst::IConnectionPoint *componentConnection = nullptr, *controllerConnection = nullptr;
    IPlugView* view = nullptr;
    Frame frame;
    bool entered = false, controllerInitialised = false, connected = false;
};
} // namespace

// Opens the module of the chosen format and gives the caller the instance to own. There is no
// plug-in in it until make() succeeds, and a module that cannot be opened throws
// std::runtime_error.
std::unique_ptr<HostedInstance> HostedInstance::load (bool vst3)
{
    if (vst3)
        return std::make_unique<Vst3Instance>();

    return std::make_unique<Vst2Instance>();
}
