#pragma once

/** The control indices of an effect: five knobs, then four buttons. */
namespace EffectControls
{
constexpr int numKnobs = 5;
constexpr int numButtons = 4;
constexpr int numControls = numKnobs + numButtons;

constexpr int button1 = numKnobs;
constexpr int button2 = numKnobs + 1;
constexpr int button3 = numKnobs + 2;
constexpr int button4 = numKnobs + 3;
} // namespace EffectControls

/** How a button or switch reads its parameter's value. */
constexpr bool isOn (float value) noexcept
{
    return value > 0.0f;
}
