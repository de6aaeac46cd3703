#pragma once

#include "core/parameters/ParameterHistory.h"
#include "core/parameters/SlotOrder.h"
#include "core/parameters/UndoStepWatch.h"
#include "core/state/VnAB_CompareHandler.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <bitset>

/** The parameter side of the processor: access by index, undo, solo and mute, slot orders, the A/B snapshots
    and the context menus of slots and bands.

    Reading and writing parameters and slot orders is safe on any thread, since a host may load and save on any.
    Everything else belongs to the message thread. No lock of ours is held while the host is told of a change.
*/
class VnParamBase : public juce::AudioProcessorValueTreeState::Listener,
                    public VnAB_CompareHandler,
                    public juce::MultiTimer,
                    private juce::AudioProcessorParameter::Listener,
                    private UndoStepWatch::Client
{
public:
    VnParamBase();
    ~VnParamBase() override;

    juce::AudioProcessorValueTreeState& getValueTreeState() noexcept { return *valueTreeState; }

    /** Values by index are normalised: an effect type is its number divided by 28. */
    float getParameterValue (int index) const;

    /** The value in the parameter's own range, as the stages hear it. */
    float getValueInRange (int index) const;
    ParameterValues getParameterValues() const;
    void setParameterValue (int index, float value);

    /** The type that a slot plays, from 0 to EffectType::highestValue. */
    int getEffectType (SlotAddress) const;
    void setEffectType (SlotAddress, int type);

    /** Hands all nine controls to the slot's effect, which hears of a control only while it is the chosen one. */
    void resendSlotValues (SlotAddress);

    /** True while a parameter stands where a load, an A/B recall, a paste, an undo or a redo has put it. The editor
        then must not answer the change with the solo rules.
    */
    bool holdsRestoredValue (int index) const;

    /** The same, and true for all parameters while loadNotification is up. A type change then brings no defaults. */
    bool isRestored (int index) const { return loadNotification || holdsRestoredValue (index); }

    void undo() { history.undo(); }
    void redo() { history.redo(); }

    /** Ends the drags that a closing editor leaves unfinished. */
    void endOpenGestures();

    /** Solo is exclusive and works through the mutes. Neither call writes the switch that was clicked. */
    void setBandSolo (int band, bool on);
    void setBandMute (int band, bool on);

    int getSlotOrder (int band) const { return slotOrderValues[(size_t) band].getValue(); }
    juce::Value getSlotOrderValue (int band) const { return slotOrderValues[(size_t) band]; }

    /** Takes effect in the band's strip at once. A code that does not name every slot once counts as 12345. */
    void setSlotOrder (int band, int code);

    /** Puts every parameter and slot order back to its default. */
    void initializeAllParameters();

    void switchSnapshot (int targetIndex) override;
    void copySnapshot() override;
    void initializeSnapshots() override;

    /** True while the state is being saved and for a moment after a load; the compare button is then ignored. */
    bool isStateBusy() const noexcept { return stateBusy; }

    /** Called before a preset file is applied; the flag comes down once the slot values have been sent again. */
    void raiseLoadNotification() noexcept { loadNotification = true; }

    /** Opens the menu of the slot panel or band panel that was right-clicked, and returns at once. The choice is
        carried out later, unless the panel has gone by then.
    */
    void showContextMenu (const juce::MouseEvent&, juce::Rectangle<int> editorBounds);

    /** What the slot menu asks of a slot's panel, such as "lowband_slot3_1". The editor empties it after use. */
    juce::Value getGuiMessageValue() const { return guiMessage; }

    /** Any of a band's 120 slot orders, each as likely as the others. */
    static int randomSlotOrder();

    /** The multi-timer's jobs, each run once per start. The undo timer is started by the UndoStepWatch at the first
        change of a step, and starts itself again until the parameters have rested for undoRestMs.
    */
    enum TimerId
    {
        resendTimer = 0,
        undoTimer = 1,
        busyTimer = 2,
        pasteTimer = 4
    };

    static constexpr std::array timerIds { resendTimer, undoTimer, busyTimer, pasteTimer };

    /** A pause this long after the last change ends an undo step; changes closer together share one. */
    static constexpr int undoRestMs = 50;

    void timerCallback (int timerId) override;

    /** True from a change until the step that it belongs to is closed. */
    bool isUndoStepOpen() const noexcept { return undoStepOpen; }

protected:
    /** Creates the value-tree state and the parameters, and passes every default to parameterChanged(). */
    void createParameters (juce::AudioProcessor&);

    /** Hands the band's slot order to its strip. */
    virtual void applySlotOrder (int band) = 0;

    /** Writes a stored value back, so that isRestored() holds for it. */
    void restoreParameterValue (int index, float value);

    /** Sends every slot's values to its effect, now and once more after delayMs. */
    void resendAllSlotValues (int delayMs);

    /** Stamps the time of a change; the first of a step wakes the watch. Takes no lock, for the audio thread. */
    void noteUndoableChange() noexcept
    {
        lastChangeMs = juce::Time::getMillisecondCounter();

        if (! undoStepOpen.exchange (true))
        {
            undoTimerWanted = true;
            undoStepWatch->wake();
        }
    }

    /** Tells `hear` of each parameter change, by index and in the parameter's own range, that the stages of a new
        instance hear as it is made and given the settings that this one holds now.
    */
    void replayAsIfNew (const std::function<void (int index, float value)>& hear) const;

    /** Runs `function` while no slot order changes. */
    template <typename Function>
    void whileSlotOrdersHold (Function&& function)
    {
        const juce::ScopedLock scopedLock (slotOrderLock);
        function();
    }

    /** Stops the one-shot jobs, and forgets the changes so far. */
    void stopAllTimers();

    std::atomic<bool> stateBusy { false };

private:
    void parameterValueChanged (int index, float) override;
    void parameterGestureChanged (int index, bool isStarting) override;

    void restoreParameterValues (const ParameterValues&);
    void restoreUndoStep (const ParameterValues&);
    static std::array<int, EffectControls::numControls> resendOrder (SlotAddress);
    void resendParameter (int index);
    void resendAllSlotValues();
    void beginUndoTransaction();
    void closeUndoStepAfterRest();
    void startUndoTimer() override { startTimer (undoTimer, undoRestMs + 1); }
    void resetSlotOrder (int band);
    void resetSlotOrders();
    Snapshot captureLiveState() const;

    void performSlotCommand (SlotAddress, int itemId);
    void performBandCommand (int band, int itemId);
    void pasteFxSlot (SlotAddress target);

    std::unique_ptr<juce::AudioProcessorValueTreeState> valueTreeState;
    std::array<juce::RangedAudioParameter*, numParameters> parameters {};
    std::array<std::atomic<float>, numParameters> restoredValues;
    std::bitset<numParameters> openGestures;
    ParameterHistory history;
    std::array<juce::Value, numBands> slotOrderValues;
    juce::CriticalSection slotOrderLock;
    std::atomic<bool> loadNotification { false };
    std::atomic<juce::uint32> lastChangeMs { 0 };
    std::atomic<bool> undoStepOpen { false };
    const std::shared_ptr<UndoStepWatch> undoStepWatch = UndoStepWatch::get();
    juce::Value guiMessage { juce::var (juce::String()) };
    juce::String copiedSlotId;
};
