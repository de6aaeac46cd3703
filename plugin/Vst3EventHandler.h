#pragma once

/*  The VST3 wrapper's event handler on Linux, in place of JUCE's own (WrapperPatches.cmake). Linux gives a plug-in no
    event loop, so open views borrow the run loops of their hosts' frames: JUCE's descriptors are registered on one of
    the loops that a view attached from, and the host's thread that attached it serves as JUCE's message thread.

    A host may free a frame's run loop as soon as its view is removed, and end its threads whenever it likes. So a
    view leaves its loop when it is removed, the plug-in's own message thread takes over once no view is left on any
    loop, and a host thread that serves as the message thread tells, as it ends, that it did: a thread's number may
    come back as another thread's.

    There is one handler in a process, shared by the views. Included by the patched wrapper inside its namespace
    juce, so nothing may be included here.
*/
class EventHandler final : public Steinberg::Linux::IEventHandler, private LinuxEventLoopInternal::Listener
{
public:
    /** A view's place on its frame's run loop, from attached() until removed(), or until the view goes. */
    class ViewAttachment
    {
    public:
        ViewAttachment() = default;

        ViewAttachment (EventHandler& handlerToUse, IPlugFrame* frame) : handler (&handlerToUse)
        {
            if (frame != nullptr && runLoop.loadFrom (frame))
                handler->enter (runLoop);
        }

        ViewAttachment (ViewAttachment&& other) noexcept { swap (other); }

        ViewAttachment& operator= (ViewAttachment&& other) noexcept
        {
            ViewAttachment left (std::move (other));
            swap (left);
            return *this;
        }

        ~ViewAttachment()
        {
            // Where JUCE's descriptors find no memory to move to another loop, they move at the next change.
            if (runLoop != nullptr)
                HostBoundary::run ([this] { handler->leave (runLoop); }, [] {});
        }

    private:
        void swap (ViewAttachment& other) noexcept
        {
            std::swap (handler, other.handler);
            std::swap (runLoop, other.runLoop);
        }

        EventHandler* handler = nullptr;
        VSTComSmartPtr<Steinberg::Linux::IRunLoop> runLoop;
    };

    EventHandler() { LinuxEventLoopInternal::registerLinuxEventLoopListener (*this); }

    ~EventHandler() override
    {
        jassert (hostRunLoops.empty());
        LinuxEventLoopInternal::deregisterLinuxEventLoopListener (*this);

        {
            const std::lock_guard<std::mutex> lock { handOverLock };
            numHandedOver = 0;
            isHandOverPosted = false;
        }

        const std::lock_guard<std::mutex> lock { adoption };
        giveMessageThreadBack();
    }

    JUCE_DECLARE_VST3_COM_REF_METHODS

    tresult PLUGIN_API queryInterface (const TUID targetIID, void** obj) override
    {
        return testFor (*this, targetIID, UniqueBase<Steinberg::Linux::IEventHandler> {}).extract (obj);
    }

    /** Only the thread that attached a view is made the message thread. Any other hands the event over to it. */
    void PLUGIN_API onFDIsSet (Steinberg::Linux::FileDescriptor fd) override
    {
        HostBoundary::run (
            [&]
            {
                if (const auto* thread = HostThread::ofThisThreadIfKnown(); thread != nullptr && thread == frameThread)
                {
                    updateCurrentMessageThread();
                    LinuxEventLoopInternal::invokeEventLoopCallbackForFd (fd);
                    return;
                }

                handOver (fd);
            },
            [] {});
    }

    static void assertHostMessageThread() { hostMessageThreadState.assertHostMessageThread(); }

private:
    /** A host thread that may serve as the message thread. It is made on that thread, at most once, and ends with
        it; until then the module stays in memory, as the thread must still call our code as it ends.
    */
    class HostThread
    {
    public:
        static HostThread& ofThisThread()
        {
            thread_local HostThread thread;
            return thread;
        }

        static HostThread* ofThisThreadIfKnown() noexcept { return known; }

        ~HostThread() { EventHandler::hostThreadEnds (*this); }

    private:
        HostThread() noexcept { known = this; }

        inline static thread_local HostThread* known = nullptr;
    };

    class AttachedEventLoop
    {
    public:
        AttachedEventLoop() = default;

        AttachedEventLoop (Steinberg::Linux::IRunLoop* loopIn, Steinberg::Linux::IEventHandler* handlerIn)
            : loop (loopIn), handler (handlerIn)
        {
            for (auto& fd : LinuxEventLoopInternal::getRegisteredFds())
                loop->registerEventHandler (handler, fd);
        }

        AttachedEventLoop (AttachedEventLoop&& other) noexcept { swap (other); }

        AttachedEventLoop& operator= (AttachedEventLoop&& other) noexcept
        {
            swap (other);
            return *this;
        }

        ~AttachedEventLoop()
        {
            if (loop != nullptr)
                loop->unregisterEventHandler (handler);
        }

    private:
        void swap (AttachedEventLoop& other) noexcept
        {
            std::swap (other.loop, loop);
            std::swap (other.handler, handler);
        }

        Steinberg::Linux::IRunLoop* loop = nullptr;
        Steinberg::Linux::IEventHandler* handler = nullptr;
    };

    void enter (Steinberg::Linux::IRunLoop* runLoop)
    {
        refreshAttachedEventLoop ([this, runLoop] { hostRunLoops.insert (runLoop); });
        frameThread = &HostThread::ofThisThread();
        updateCurrentMessageThread();
    }

    void leave (Steinberg::Linux::IRunLoop* runLoop)
    {
        refreshAttachedEventLoop (
            [this, runLoop]
            {
                if (const auto entry = hostRunLoops.find (runLoop); entry != hostRunLoops.end())
                    hostRunLoops.erase (entry);

                // No host thread is left to serve the messages.
                if (hostRunLoops.empty())
                {
                    const std::lock_guard<std::mutex> lock { adoption };
                    giveMessageThreadBack();
                }
            });
    }

    void updateCurrentMessageThread()
    {
        const std::lock_guard<std::mutex> lock { adoption };
        auto& thisThread = HostThread::ofThisThread();

        if (adoptedThread == &thisThread)
            return;

        if (messageThread->isRunning())
            messageThread->stop();

        hostMessageThreadState.setStateWithAction (HostMessageThreadAttached::yes,
                                                   [&thisThread]
                                                   {
                                                       adoptedThread = &thisThread;
                                                       MessageManager::getInstance()->setCurrentThreadAsMessageThread();
                                                   });
    }

    /** Lets the plug-in's own thread serve as the message thread again. Call under `adoption`. */
    static void giveMessageThreadBack()
    {
        if (std::exchange (adoptedThread, nullptr) == nullptr)
            return;

        SharedResourcePointer<MessageThread> ownThread;
        hostMessageThreadState.setStateWithAction (HostMessageThreadAttached::no, [&ownThread] { ownThread->start(); });
    }

    static void hostThreadEnds (const HostThread& thread)
    {
        const std::lock_guard<std::mutex> lock { adoption };

        if (frameThread == &thread)
            frameThread = nullptr;

        if (adoptedThread == &thread)
            giveMessageThreadBack();
    }

    // A descriptor that was found ready by another thread is served by the message thread, once for all that
    // were found before it got round to them. A descriptor that finds no room, or no message to go with it, is
    // served when it is found ready again.
    static void handOver (int fd)
    {
        {
            const std::lock_guard<std::mutex> lock { handOverLock };

            if (std::find (handedOver.begin(), handedOver.begin() + numHandedOver, fd)
                    == handedOver.begin() + numHandedOver
                && numHandedOver < handedOver.size())
                handedOver[numHandedOver++] = fd;

            if (std::exchange (isHandOverPosted, true))
                return;
        }

        auto posted = false;

        try
        {
            posted = MessageManager::callAsync (serveHandedOver);
        }
        catch (const std::bad_alloc&)
        {
        }

        if (! posted)
        {
            const std::lock_guard<std::mutex> lock { handOverLock };
            isHandOverPosted = false;
        }
    }

    static void serveHandedOver()
    {
        std::array<int, maxHandedOver> ready;
        size_t numReady = 0;

        {
            const std::lock_guard<std::mutex> lock { handOverLock };
            ready = handedOver;
            numReady = std::exchange (numHandedOver, size_t (0));
            isHandOverPosted = false;
        }

        for (size_t i = 0; i < numReady; ++i)
            LinuxEventLoopInternal::invokeEventLoopCallbackForFd (ready[i]);
    }

    void fdCallbacksChanged() override
    {
        refreshAttachedEventLoop ([] {});
    }

    /** Leaves the loop that JUCE's descriptors are registered on, changes the loops known, and registers them on
        the first of these. There is no way to take back a single descriptor.
    */
    template <typename Callback>
    void refreshAttachedEventLoop (Callback&& modifyKnownRunLoops)
    {
        attachedEventLoop = AttachedEventLoop();
        modifyKnownRunLoops();

        if (! hostRunLoops.empty())
            attachedEventLoop = AttachedEventLoop (*hostRunLoops.begin(), this);
    }

    SharedResourcePointer<MessageThread> messageThread;
    std::atomic<int> refCount { 1 };
    std::multiset<Steinberg::Linux::IRunLoop*> hostRunLoops;
    AttachedEventLoop attachedEventLoop;

    inline static HostMessageThreadState hostMessageThreadState;

    inline static std::mutex adoption;
    inline static const HostThread* adoptedThread = nullptr; // under `adoption`
    inline static std::atomic<const HostThread*> frameThread { nullptr };

    static constexpr size_t maxHandedOver = 64; // far more descriptors than JUCE registers
    inline static std::mutex handOverLock;
    inline static std::array<int, maxHandedOver> handedOver {};
    inline static size_t numHandedOver = 0;
    inline static bool isHandOverPosted = false;

    JUCE_DECLARE_NON_MOVEABLE (EventHandler)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EventHandler)
};
