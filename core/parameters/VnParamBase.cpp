#include "core/parameters/VnParamBase.h"

#include "core/parameters/ParamDefinitionTable.h"
#include "core/parameters/ThreadSafeValue.h"
#include "effects/EffectList.h"

namespace
{
constexpr float notRestored = -1.0f;
constexpr int resendAfterRecallMs = 40;
} // namespace

VnParamBase::VnParamBase()
    : history (
        ParamDefinitionTable::get().getDefaultValues(), [this] { return getParameterValues(); },
        [this] (const ParameterValues& values) { restoreUndoStep (values); })
{
    for (auto& value : restoredValues)
        value = notRestored;

    for (auto& order : slotOrderValues)
        order.referTo (makeThreadSafeValue (SlotOrder::natural));

    undoStepWatch->add (*this);

    // MultiTimer makes a timer's callback at its first start, where it may not throw. Made now, with the instance,
    // they need no memory later, when it may have run out.
    for (const auto timerId : timerIds)
    {
        startTimer (timerId, std::numeric_limits<int>::max());
        stopTimer (timerId);
    }
}

VnParamBase::~VnParamBase()
{
    undoStepWatch->remove (*this);

    // A timer fires on the message thread, and must not find this instance half destroyed, as one is whose
    // construction failed: MultiTimer's own destructor would stop the timers only once this part of it is gone.
    stopAllTimers();
}

void VnParamBase::createParameters (juce::AudioProcessor& processor)
{
    using State = juce::AudioProcessorValueTreeState;
    const auto& definitions = ParamDefinitionTable::get();
    valueTreeState = std::make_unique<State> (processor, nullptr);

    for (int i = 0; i < numParameters; ++i)
    {
        const auto& id = definitions.getId (i);
        auto* parameter = valueTreeState->createAndAddParameter (std::make_unique<State::Parameter> (
            juce::ParameterID { id, 1 }, definitions.getName (i), definitions.getRange (i),
            definitions.getDefaultValue (i),
            juce::AudioProcessorValueTreeStateParameterAttributes().withLabel (definitions.getLabel (i))));

        parameters[(size_t) i] = parameter;
        parameter->addListener (this);
        valueTreeState->addParameterListener (id, this);
    }

    valueTreeState->state = juce::ValueTree ("Kestrune");

    // Only now that all exist: a change starts the undo timer, which may fire on another thread and reads them all.
    for (int i = 0; i < numParameters; ++i)
        parameterChanged (definitions.getId (i), definitions.getDefaultValue (i));
}

//==============================================================================
float VnParamBase::getParameterValue (int index) const
{
    return parameters[(size_t) index]->getValue();
}

float VnParamBase::getValueInRange (int index) const
{
    const auto& parameter = *parameters[(size_t) index];
    return parameter.convertFrom0to1 (parameter.getValue());
}

ParameterValues VnParamBase::getParameterValues() const
{
    ParameterValues values;
    std::transform (parameters.begin(), parameters.end(), values.begin(), [] (auto* p) { return p->getValue(); });
    return values;
}

void VnParamBase::setParameterValue (int index, float value)
{
    // Not through the value tree, which lags and would drop a write of the stale value that it holds.
    if (value != getParameterValue (index))
        parameters[(size_t) index]->setValueNotifyingHost (value);
}

int VnParamBase::getEffectType (SlotAddress slot) const
{
    return (int) parameters[(size_t) slot.typeIndex()]->convertFrom0to1 (getParameterValue (slot.typeIndex()));
}

void VnParamBase::setEffectType (SlotAddress slot, int type)
{
    setParameterValue (slot.typeIndex(), (float) type / (float) EffectType::highestValue);
}

//==============================================================================
void VnParamBase::restoreParameterValue (int index, float value)
{
    const auto& parameter = *parameters[(size_t) index];
    restoredValues[(size_t) index] = parameter.convertTo0to1 (parameter.convertFrom0to1 (value));
    setParameterValue (index, value);
}

void VnParamBase::restoreParameterValues (const ParameterValues& values)
{
    for (int i = 0; i < numParameters; ++i)
        restoreParameterValue (i, values[(size_t) i]);
}

bool VnParamBase::holdsRestoredValue (int index) const
{
    return restoredValues[(size_t) index] == getParameterValue (index);
}

void VnParamBase::parameterValueChanged (int index, float)
{
    if (auto& restored = restoredValues[(size_t) index]; restored != getParameterValue (index))
        restored = notRestored;
}

//==============================================================================
void VnParamBase::resendParameter (int index)
{
    // Should automation overtake the re-send, the effect must still end up with the newer value.
    for (auto sent = -1.0f, value = getParameterValue (index); std::islessgreater (value, sent);
         value = getParameterValue (index))
    {
        parameterChanged (parameterId (index), value);
        sent = value;
    }
}

std::array<int, EffectControls::numControls> VnParamBase::resendOrder (SlotAddress slot)
{
    // Knobs and buttons alternate. The order is audible: a delay keeps the feedback dip that was asked for last.
    std::array<int, EffectControls::numControls> order {};
    auto next = order.begin();

    for (int knob = 0; knob < EffectControls::numKnobs; ++knob)
    {
        *next++ = slot.controlIndex (knob);

        if (knob < EffectControls::numButtons)
            *next++ = slot.controlIndex (EffectControls::button1 + knob);
    }

    return order;
}

void VnParamBase::resendSlotValues (SlotAddress slot)
{
    for (const auto index : resendOrder (slot))
        resendParameter (index);
}

void VnParamBase::resendAllSlotValues()
{
    for (const auto slot : SlotAddress::all)
        if (getEffectType (slot) != EffectType::none)
            resendSlotValues (slot);
}

void VnParamBase::replayAsIfNew (const std::function<void (int index, float value)>& hear) const
{
    const auto& definitions = ParamDefinitionTable::get();

    // As the parameters are made.
    for (int i = 0; i < numParameters; ++i)
        hear (i, definitions.getDefaultValue (i));

    // As a state is loaded, through the value tree's listener.
    for (int i = 0; i < numParameters; ++i)
        if (const auto& parameter = *parameters[(size_t) i]; parameter.getValue() != parameter.getDefaultValue())
            hear (i, getValueInRange (i));

    // As the load sends the slots' controls again, at once and from the timer.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto slot : SlotAddress::all)
            if (getEffectType (slot) != EffectType::none)
                for (const auto index : resendOrder (slot))
                    hear (index, getParameterValue (index));
}

void VnParamBase::resendAllSlotValues (int delayMs)
{
    // An offline render can be seconds into the song before a timer fires.
    resendAllSlotValues();
    startTimer (resendTimer, delayMs);
}

//==============================================================================
void VnParamBase::restoreUndoStep (const ParameterValues& values)
{
    const auto before = getParameterValues();
    restoreParameterValues (values);

    for (const auto slot : SlotAddress::all)
        if (const auto type = (size_t) slot.typeIndex(); values[type] != before[type])
            resendSlotValues (slot);
}

void VnParamBase::beginUndoTransaction()
{
    // A drag is one step, however long the mouse rests on the way.
    if (openGestures.none())
        history.closeStep();
}

void VnParamBase::closeUndoStepAfterRest()
{
    if (! undoStepOpen)
        return;

    // The stamp is read first, so that a change made meanwhile cannot look as if it lay in the future. The counter
    // counts whole milliseconds, so only a reading above the rest is sure to span all of it.
    const auto lastMs = lastChangeMs.load();
    const auto restedMs = (int) (juce::Time::getMillisecondCounter() - lastMs);

    if (restedMs <= undoRestMs)
        startTimer (undoTimer, undoRestMs + 1 - restedMs);

    // A change that comes from now on either finds the step open, and belongs to it, or opens the next.
    else if (undoStepOpen.exchange (false))
        beginUndoTransaction();
}

void VnParamBase::parameterGestureChanged (int index, bool isStarting)
{
    openGestures[(size_t) index] = isStarting;
    noteUndoableChange();
}

void VnParamBase::endOpenGestures()
{
    for (size_t i = 0; i < parameters.size(); ++i)
        if (openGestures[i])
            parameters[i]->endChangeGesture();
}

//==============================================================================
void VnParamBase::setBandSolo (int band, bool on)
{
    const auto setOtherBands = [&] (BandControl control, float value)
    {
        for (int other = 0; other < numBands; ++other)
            if (other != band)
                setParameterValue (ParameterIndex::ofBand (other, control), value);
    };

    if (on)
    {
        setParameterValue (ParameterIndex::ofBand (band, BandControl::mute), 0.0f);
        setOtherBands (BandControl::solo, 0.0f);
    }

    setOtherBands (BandControl::mute, on ? 1.0f : 0.0f);
}

void VnParamBase::setBandMute (int band, bool on)
{
    if (on)
        setParameterValue (ParameterIndex::ofBand (band, BandControl::solo), 0.0f);
}

void VnParamBase::setSlotOrder (int band, int code)
{
    const juce::ScopedLock scopedLock (slotOrderLock);
    slotOrderValues[(size_t) band] = SlotOrder::validated (code);
    applySlotOrder (band);
}

void VnParamBase::resetSlotOrder (int band)
{
    setSlotOrder (band, SlotOrder::natural);

    for (const auto snapshot : { snapshotA, snapshotB })
        setSnapshotSlotOrder (snapshot, band, SlotOrder::natural);
}

void VnParamBase::resetSlotOrders()
{
    for (int band = 0; band < numBands; ++band)
        resetSlotOrder (band);
}

void VnParamBase::initializeAllParameters()
{
    for (const auto slot : SlotAddress::all)
        setEffectType (slot, EffectType::none);

    restoreParameterValues (ParamDefinitionTable::get().getDefaultValues());
    resetSlotOrders();
}

//==============================================================================
Snapshot VnParamBase::captureLiveState() const
{
    return { getParameterValues(), { getSlotOrder (0), getSlotOrder (1), getSlotOrder (2) } };
}

void VnParamBase::switchSnapshot (int targetIndex)
{
    setSnapshotIndex (targetIndex);
    const auto target = getSnapshotIndex();
    setSnapshot (target == snapshotA ? snapshotB : snapshotA, captureLiveState());

    const auto recalled = getSnapshot (target);
    restoreParameterValues (recalled.values);

    for (int band = 0; band < numBands; ++band)
        if (const auto code = recalled.slotOrders[(size_t) band]; code != Snapshot::keepSlotOrder)
            setSlotOrder (band, code);

    resendAllSlotValues (resendAfterRecallMs);
}

void VnParamBase::copySnapshot()
{
    const auto live = captureLiveState();
    setSnapshot (snapshotA, live);
    setSnapshot (snapshotB, live);
}

void VnParamBase::initializeSnapshots()
{
    setSnapshot (snapshotA, Snapshot::defaults());
    setSnapshot (snapshotB, Snapshot::defaults());
}

//==============================================================================
void VnParamBase::timerCallback (int timerId)
{
    stopTimer (timerId);

    switch (timerId)
    {
        case resendTimer:
            resendAllSlotValues();
            loadNotification = false;
            break;

        case undoTimer: closeUndoStepAfterRest(); break;
        case busyTimer: stateBusy = false; break;
        case pasteTimer: loadNotification = false; break;
    }
}

void VnParamBase::stopAllTimers()
{
    undoStepWatch->whileNoTimerStarts (
        [this]
        {
            undoTimerWanted = false;

            for (const auto timerId : timerIds)
                stopTimer (timerId);

            undoStepOpen = false;
        });
}
