#pragma once

/** A copy of a filter that lives in registers for the length of a sample loop and is stored back afterwards.

    The compiler must assume that any store through a float* changes any float member, which puts a store and a load
    into every step of a recursion. Only for objects that no other thread writes: the store would undo their change.
*/
template <typename State>
class LocalCopy : public State
{
public:
    explicit LocalCopy (State& original) noexcept : State (original), home (original) {}
    ~LocalCopy() { home = *this; }

    LocalCopy (const LocalCopy&) = delete;
    LocalCopy& operator= (const LocalCopy&) = delete;

private:
    State& home;
};
