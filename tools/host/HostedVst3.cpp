/*
 * Hosts a VST3 plug-in made of two objects, a component that processes audio and a controller that
 * holds the parameter values for the editor. The constructor starts the module, creates both from
 * its factory and connects them; the destructor takes this back before the base class closes the
 * library. Small objects lent to the plug-in carry states, parameter changes and the host's
 * identity. An open editor talks to its Frame, which passes on new sizes and, on Linux, supplies a
 * run loop served by JUCE's.
 */
#include "tools/host/HostedVst3.h"

#include <juce_events/juce_events.h>
#include <map>
#include <pluginterfaces/base/ibstream.h>
#include <pluginterfaces/vst/ivsthostapplication.h>
#include <pluginterfaces/vst/ivstmessage.h>
#include <pluginterfaces/vst/ivstparameterchanges.h>
#include <set>
#include <thread>

using namespace Steinberg;

namespace
{
#if JUCE_WINDOWS
constexpr auto binaryInBundle =
    sizeof (void*) == 8 ? "Contents/x86_64-win/Kestrune.vst3" : "Contents/x86-win/Kestrune.vst3";
constexpr auto enterName = "InitDll", exitName = "ExitDll";
const auto windowType = kPlatformTypeHWND;
#else
constexpr auto binaryInBundle = "Contents/x86_64-linux/Kestrune.so";
constexpr auto enterName = "ModuleEntry", exitName = "ModuleExit";
const auto windowType = kPlatformTypeX11EmbedWindowID;
#endif

// Gives null if the object lacks the interface. queryInterface() has already counted the
// reference, so owned() takes it over without adding another; a plain IPtr would leak it.
template <typename Interface>
IPtr<Interface> query (FUnknown* object, const TUID interfaceId)
{
    void* result = nullptr;
    object->queryInterface (interfaceId, &result);
    return owned (static_cast<Interface*> (result));
}

// As in query(), the new object arrives with one reference, which the result takes over. It is
// null if the factory cannot create the class.
template <typename Interface>
IPtr<Interface> create (IPluginFactory& factory, const TUID classId, const TUID interfaceId)
{
    void* result = nullptr;
    factory.createInstance (classId, interfaceId, &result);
    return owned (static_cast<Interface*> (result));
}

IPtr<Vst::IConnectionPoint> connectionOf (FUnknown* object)
{
    return query<Vst::IConnectionPoint> (object, Vst::IConnectionPoint_iid);
}

/** An object that the host lends to the plug-in and outlives the loan, so that no references need counting. */
template <typename Interface>
struct Lent : Interface
{
    uint32 PLUGIN_API addRef() override { return 1; }
    uint32 PLUGIN_API release() override { return 1; }
    tresult PLUGIN_API queryInterface (const TUID, void**) override { return kNoInterface; }
};

/** Is either written from empty or read from the start. */
struct StateStream final : Lent<IBStream>
{
    tresult PLUGIN_API read (void* target, int32 numBytes, int32* numRead) override
    {
        *numRead = std::min (numBytes, (int32) bytes.getSize() - position);
        bytes.copyTo (target, position, (size_t) *numRead);
        position += *numRead;
        return kResultOk;
    }

    tresult PLUGIN_API write (void* source, int32 numBytes, int32*) override
    {
        // Appends at the end and leaves the read position alone.
        bytes.append (source, (size_t) numBytes);
        return kResultOk;
    }

    tresult PLUGIN_API seek (int64 offset, int32 mode, int64*) override
    {
        position = 0;
        // Rewinding to the start is the one move that is supported.
        return offset == 0 && mode == kIBSeekSet ? kResultOk : kNotImplemented;
    }

    tresult PLUGIN_API tell (int64*) override { return kNotImplemented; }

    juce::MemoryBlock bytes;
    int32 position = 0;
};

/** One new value for one parameter. */
struct ParameterChange final : Lent<Vst::IParameterChanges>, Lent<Vst::IParamValueQueue>
{
    ParameterChange (Vst::ParamID parameter, Vst::ParamValue newValue) : id (parameter), value (newValue) {}

    int32 PLUGIN_API getParameterCount() override { return 1; }
    // One object plays both the list of changed parameters and the queue of its single entry, so
    // the list hands out itself.
    Vst::IParamValueQueue* PLUGIN_API getParameterData (int32) override { return this; }
    Vst::IParamValueQueue* PLUGIN_API addParameterData (const Vst::ParamID&, int32&) override { return nullptr; }

    Vst::ParamID PLUGIN_API getParameterId() override { return id; }
    int32 PLUGIN_API getPointCount() override { return 1; }
    tresult PLUGIN_API addPoint (int32, Vst::ParamValue, int32&) override { return kNotImplemented; }

    tresult PLUGIN_API getPoint (int32, int32& sampleOffset, Vst::ParamValue& pointValue) override
    {
        // Offset 0 makes the value count from the start of the block, the only offset that suits a
        // block without samples.
        sampleOffset = 0;
        pointValue = value;
        return kResultOk;
    }

    const Vst::ParamID id;
    const Vst::ParamValue value;
};

#if JUCE_LINUX
/** Linux has no event loop of its own, so editors borrow the host's. Each frame has a loop of its own, which goes
    with the instance; all of them are served by this program's one loop.
*/
struct RunLoop final : Lent<Linux::IRunLoop>
{
    // Entered here and removed in the destructor, so that callFromPassingThread() finds the loops
    // of the frames that exist at that moment.
    RunLoop() { live().insert (this); }

    ~RunLoop()
    {
        live().erase (this);

        // JUCE's loop outlives this object and would go on calling handlers that a plug-in has
        // left registered.
        for (const auto& [descriptor, handler] : handlers)
            juce::LinuxEventLoop::unregisterFdCallback (descriptor);
    }

    static std::set<RunLoop*>& live()
    {
        static std::set<RunLoop*> loops;
        return loops;
    }

    tresult PLUGIN_API registerEventHandler (Linux::IEventHandler* handler, Linux::FileDescriptor descriptor) override
    {
        // The callback keeps a bare pointer, so the handler must live until it is unregistered.
        juce::LinuxEventLoop::registerFdCallback (descriptor, [handler] (int ready) { handler->onFDIsSet (ready); });
        // There is one handler per descriptor, but a handler may serve several descriptors and
        // then appears once for each.
        handlers[descriptor] = handler;
        return kResultOk;
    }

    tresult PLUGIN_API unregisterEventHandler (Linux::IEventHandler* handler) override
    {
        // The walk goes on after a match, as the handler may have more descriptors: if it serves 5
        // and 7, both go. erase() already returns the next entry, so only the other branch
        // advances.
        for (auto entry = handlers.begin(); entry != handlers.end();)
        {
            if (entry->second != handler)
            {
                ++entry;
                continue;
            }

            juce::LinuxEventLoop::unregisterFdCallback (entry->first);
            entry = handlers.erase (entry);
        }

        return kResultOk;
    }

    static int callFromPassingThread()
    {
        // A handler may register its descriptors anew while it runs.
        std::vector<std::pair<Linux::FileDescriptor, Linux::IEventHandler*>> toCall;

        for (const auto* loop : live())
            toCall.insert (toCall.end(), loop->handlers.begin(), loop->handlers.end());

        // The list is complete before the thread starts, so the thread never walks the maps that a
        // handler may change.
        std::thread passing (
            [&toCall]
            {
                for (const auto& [descriptor, handler] : toCall)
                    handler->onFDIsSet (descriptor);
            });

        // The thread refers to the local list, which therefore has to outlive it. The count is of
        // calls: a handler with two descriptors counts twice.
        passing.join();
        return (int) toCall.size();
    }

    tresult PLUGIN_API registerTimer (Linux::ITimerHandler*, Linux::TimerInterval) override { return kNotImplemented; }
    tresult PLUGIN_API unregisterTimer (Linux::ITimerHandler*) override { return kNotImplemented; }

    std::map<Linux::FileDescriptor, Linux::IEventHandler*> handlers;
};
#endif
} // namespace

/** The host as each instance sees it. It belongs to that instance and goes with it, so that a plug-in that keeps it
    longer is caught using freed memory.
*/
struct HostedVst3::HostContext final : Lent<Vst::IHostApplication>
{
    tresult PLUGIN_API getName (Vst::String128 name) override
    {
        const juce::String ours ("Kestrune test host");
        // The limit is in bytes, not characters: 128 UTF-16 units make 256 bytes, terminator
        // included.
        ours.copyToUTF16 (reinterpret_cast<juce::CharPointer_UTF16::CharType*> (name), sizeof (Vst::String128));
        return kResultOk;
    }

    tresult PLUGIN_API createInstance (TUID, TUID, void** object) override
    {
        *object = nullptr;
        // The plug-in can create no message objects through this host.
        return kNotImplemented;
    }

    tresult PLUGIN_API queryInterface (const TUID interfaceId, void** result) override
    {
        // Asking for the base interface must succeed as well, since plug-ins receive the context
        // as a plain FUnknown.
        const auto isOurs = FUnknownPrivate::iidEqual (interfaceId, Vst::IHostApplication_iid)
                            || FUnknownPrivate::iidEqual (interfaceId, FUnknown_iid);
        *result = isOurs ? this : nullptr;
        return isOurs ? kResultOk : kNoInterface;
    }
};

/** What an open editor sees of its host. */
class HostedVst3::Frame final : public Lent<IPlugFrame>
{
public:
    explicit Frame (HostedPlugin& owner) : plugin (owner) {}

    tresult PLUGIN_API resizeView (IPlugView* resized, ViewRect* bounds) override
    {
        // The window takes its new size first; then the view is told to fill it. The view's answer
        // becomes the answer to the request.
        plugin.onEditorResized (bounds->getWidth(), bounds->getHeight());
        return resized->onSize (bounds);
    }

#if JUCE_LINUX
    // Views on Linux ask their frame for the run loop through this call. The loop is a member, so
    // it lasts exactly as long as the frame.
    tresult PLUGIN_API queryInterface (const TUID interfaceId, void** result) override
    {
        *result = FUnknownPrivate::iidEqual (interfaceId, Linux::IRunLoop_iid) ? &runLoop : nullptr;
        return *result != nullptr ? kResultOk : kNoInterface;
    }
#endif

private:
    HostedPlugin& plugin;
#if JUCE_LINUX
    RunLoop runLoop;
#endif
};

HostedVst3::HostedVst3 (const juce::File& bundle)
    : HostedPlugin (bundle.getChildFile (binaryInBundle)),
      hostContext (std::make_unique<HostContext>()),
      frame (std::make_unique<Frame> (*this))
{
    // The base class has loaded the library by now. The module's entry function has to run before
    // its factory is fetched.
    require (findEntryPoint<bool (void*)> (enterName) (library.getNativeHandle()), "The module does not start");

    const auto basicFactory = owned (findEntryPoint<IPluginFactory * PLUGIN_API()> ("GetPluginFactory")());
    factory = query<IPluginFactory2> (basicFactory, IPluginFactory2_iid);

    // As some hosts do, each instance hands the one factory its own context.
    if (const auto factory3 = query<IPluginFactory3> (basicFactory, IPluginFactory3_iid))
        factory3->setHostContext (hostContext.get());

    PClassInfo componentClass;
    // The first class in the factory is taken to be the audio component.
    factory->getClassInfo (0, &componentClass);
    component = create<Vst::IComponent> (*factory, componentClass.cid, Vst::IComponent_iid);
    require (component != nullptr && component->initialize (hostContext.get()) == kResultOk,
             "The module creates no plug-in");
    processor = query<Vst::IAudioProcessor> (component, Vst::IAudioProcessor_iid);

    TUID controllerClassId;
    // The component names its controller's class, which is then created as a separate object.
    component->getControllerClassId (controllerClassId);
    controller = create<Vst::IEditController> (*factory, controllerClassId, Vst::IEditController_iid);
    require (controller != nullptr && controller->initialize (hostContext.get()) == kResultOk,
             "The plug-in has no controller");

    // Each side is given the other directly, so messages pass both ways without the host in
    // between.
    connectionOf (component)->connect (connectionOf (controller));
    connectionOf (controller)->connect (connectionOf (component));
}

HostedVst3::~HostedVst3()
{
    // The view goes first, as it depends on the controller. The two halves are disconnected while
    // both still exist, and only then terminated.
    closeEditor();
    setActive (false);
    connectionOf (controller)->disconnect (connectionOf (component));
    connectionOf (component)->disconnect (connectionOf (controller));
    controller->terminate();
    component->terminate();

    // The code behind these pointers lies in the module. Left to the member destructors, they
    // would be released only after the exit function had run.
    controller = nullptr;
    processor = nullptr;
    component = nullptr;
    factory = nullptr;
    findEntryPoint<bool()> (exitName)();
}

void HostedVst3::prepare (double sampleRate, int blockSize)
{
    context.sampleRate = sampleRate;
    context.state = Vst::ProcessContext::kPlaying | Vst::ProcessContext::kTempoValid;

    // Buses and processing setup may change only while the component is inactive. If the setup is
    // refused, the exception leaves it inactive.
    setActive (false);
    component->activateBus (Vst::kAudio, Vst::kInput, 0, true);
    component->activateBus (Vst::kAudio, Vst::kOutput, 0, true);

    Vst::ProcessSetup setup { Vst::kRealtime, Vst::kSample32, blockSize, sampleRate };
    require (processor->setupProcessing (setup) == kResultOk, "The plug-in refuses the audio settings");
    setActive (true);
}

void HostedVst3::setActive (bool active)
{
    // Processing must be off whenever the active state changes. Switching on thus runs as
    // processing off, active on, processing on; switching off leaves both off.
    processor->setProcessing (false);
    component->setActive (active);
    processor->setProcessing (active);
}

void HostedVst3::process (juce::AudioBuffer<float>& buffer)
{
    float* channels[] { buffer.getWritePointer (0), buffer.getWritePointer (1) };

    Vst::BusInfo inputBus;
    // The input may be mono. It then sees just the first of the two channels, while the output
    // always fills both.
    component->getBusInfo (Vst::kAudio, Vst::kInput, 0, inputBus);

    Vst::AudioBusBuffers input, output;
    input.numChannels = inputBus.channelCount;
    output.numChannels = 2;
    // Input and output share the same memory, which makes the processing work in place.
    input.channelBuffers32 = output.channelBuffers32 = channels;

    Vst::ProcessData data;
    data.numSamples = buffer.getNumSamples();
    data.numInputs = data.numOutputs = 1;
    data.inputs = &input;
    data.outputs = &output;
    data.processContext = &context;

    context.tempo = bpm;
    processor->process (data);
    // Moved on afterwards, so the plug-in sees the position of the block's first sample.
    context.projectTimeSamples += data.numSamples;
}

// As automation arrives: with a block, here an empty one.
void HostedVst3::send (Vst::ParamID id, float value)
{
    // Lives on the stack, which suffices because process() is done with it on return. The fresh
    // ProcessData has no samples and no buses.
    ParameterChange change (id, value);
    Vst::ProcessData data;
    data.inputParameterChanges = &change;
    processor->process (data);
    // The block reaches only the processor. The controller has to be told separately, or
    // getParameter() would go on returning the old value.
    controller->setParamNormalized (id, value);
}

float HostedVst3::getParameter (int index)
{
    return (float) controller->getParamNormalized (getParameterInfo (index).id);
}

void HostedVst3::setBypassed (bool bypassed)
{
    // The bypass is an ordinary parameter marked by a flag, so it has to be searched for. A
    // plug-in without one is left as it is.
    for (int index = 0; index < controller->getParameterCount(); ++index)
        if (const auto info = getParameterInfo (index); (info.flags & Vst::ParameterInfo::kIsBypass) != 0)
            send (info.id, bypassed ? 1.0f : 0.0f);
}

Vst::ParameterInfo HostedVst3::getParameterInfo (int index)
{
    // Zeroed, so that fields the plug-in does not fill have no random content.
    Vst::ParameterInfo info {};
    controller->getParameterInfo (index, info);
    return info;
}

juce::String HostedVst3::toString (const Vst::TChar* text)
{
    return juce::CharPointer_UTF16 (reinterpret_cast<const juce::CharPointer_UTF16::CharType*> (text));
}

juce::MemoryBlock HostedVst3::getState()
{
    StateStream stream;
    require (component->getState (&stream) == kResultOk, "The plug-in gives no state");
    return stream.bytes;
}

void HostedVst3::setState (const juce::MemoryBlock& state)
{
    restoreState (state);
}

tresult HostedVst3::restoreState (const juce::MemoryBlock& state)
{
    StateStream stream;
    stream.bytes = state;
    // The result returned is the component's; the controller's answer is not passed on.
    const auto result = component->setState (&stream);
    controller->setComponentState (&stream);
    return result;
}

void HostedVst3::openEditor (void* nativeParent)
{
    view = owned (controller->createView (Vst::ViewType::kEditor));
    require (view != nullptr, "The plug-in has no editor");
    // The frame has to be there before the view is attached, since the view may need the run loop
    // or ask for a new size while attaching.
    view->setFrame (frame.get());
    require (view->attached (nativeParent, windowType) == kResultOk, "The editor does not open");

    ViewRect bounds;
    view->getSize (&bounds);
    onEditorResized (bounds.getWidth(), bounds.getHeight());
}

int HostedVst3::callEventHandlersFromPassingThread()
{
#if JUCE_LINUX
    return RunLoop::callFromPassingThread();
#else
    return 0;
#endif
}

void HostedVst3::closeEditor()
{
    // Makes a second call harmless: the destructor closes the editor again after its window has
    // already done so.
    if (view == nullptr)
        return;

    // Some hosts take the frame away first, so that the view can no longer reach its run loop as it is removed.
    view->setFrame (nullptr);
    view->removed();
    view = nullptr;
}
