#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Every component of a type below root, depth first in the order in which they were added. */
template <typename Type = juce::Component>
std::vector<Type*> findAll (juce::Component& root)
{
    std::vector<Type*> found;

    for (auto* child : root.getChildren())
    {
        if (auto* match = dynamic_cast<Type*> (child))
            found.push_back (match);

        const auto below = findAll<Type> (*child);
        found.insert (found.end(), below.begin(), below.end());
    }

    return found;
}

/** The first component of a type below root that has this component ID or name. Throws if there is none. */
template <typename Type = juce::Component>
Type& find (juce::Component& root, const juce::String& idOrName)
{
    for (auto* component : findAll<Type> (root))
        if (component->getComponentID() == idOrName || component->getName() == idOrName)
            return *component;

    throw std::invalid_argument ("no component " + idOrName.toStdString());
}
