# Where an editor that is being made, drawn or deleted may find no memory. Most of these functions JUCE declares
# noexcept, though they allocate: a failure there would end the host, where it now leaves the function, and the
# editor's entry refuses to open or draws nothing more. Where nothing may leave, as in a destructor, what found no
# memory is dropped; and what a failure would leave half made, or not freed, is made whole or freed.

kestrune_patch_juce(juce_gui_basics lookandfeel/juce_LookAndFeel.h
    [[void setColour (int colourId, Colour colour) noexcept;]] [[void setColour (int colourId, Colour colour);]])
kestrune_patch_juce(juce_gui_basics lookandfeel/juce_LookAndFeel.cpp
    [[void LookAndFeel::setColour (int colourID, Colour newColour) noexcept]]
    [[void LookAndFeel::setColour (int colourID, Colour newColour)]])

kestrune_patch_juce(juce_graphics fonts/juce_Font.cpp
    [[SharedFontInternal() noexcept]] [[SharedFontInternal()]]
    [[SharedFontInternal (int styleFlags, float fontHeight) noexcept]] [[SharedFontInternal (int styleFlags, float fontHeight)]]
    [[SharedFontInternal (const String& name, int styleFlags, float fontHeight) noexcept]]
    [[SharedFontInternal (const String& name, int styleFlags, float fontHeight)]]
    [[SharedFontInternal (const String& name, const String& style, float fontHeight) noexcept]]
    [[SharedFontInternal (const String& name, const String& style, float fontHeight)]]
    [[explicit SharedFontInternal (const Typeface::Ptr& face) noexcept]]
    [[explicit SharedFontInternal (const Typeface::Ptr& face)]])

# The sorted set's additions grow its array, as do the owned and counted arrays' sorted ones. The set holds a look's
# colours and a value's listeners, among others.
kestrune_patch_juce(juce_core containers/juce_SortedSet.h
    [[bool add (const ElementType& newElement) noexcept]] [[bool add (const ElementType& newElement)]]
    [[                   int numElementsToAdd) noexcept]] [[                   int numElementsToAdd)]]
    [[                 int numElementsToAdd = -1) noexcept]] [[                 int numElementsToAdd = -1)]])
kestrune_patch_juce(juce_core containers/juce_OwnedArray.h
    [[int addSorted (ElementComparator& comparator, ObjectClass* newObject) noexcept;]]
    [[int addSorted (ElementComparator& comparator, ObjectClass* newObject);]]
    [[    ObjectClass* newObject) noexcept]] [[    ObjectClass* newObject)]]
    [[void ensureStorageAllocated (int minNumElements) noexcept]] [[void ensureStorageAllocated (int minNumElements)]])
kestrune_patch_juce(juce_core containers/juce_ReferenceCountedArray.h
    [[int addSorted (ElementComparator& comparator, ObjectClass* newObject) noexcept]]
    [[int addSorted (ElementComparator& comparator, ObjectClass* newObject)]]
    [[void addOrReplaceSorted (ElementComparator& comparator, ObjectClass* newObject) noexcept]]
    [[void addOrReplaceSorted (ElementComparator& comparator, ObjectClass* newObject)]])

# A repaint records its area in lists that may have to grow, also while a component is deleted, where nothing may
# leave. One that finds no memory marks the whole cached image as stale and is dropped.
kestrune_patch_juce(juce_gui_basics components/juce_Component.cpp
    [[void Component::internalRepaintUnchecked (Rectangle<int> area, bool isEntireComponent)
{
    // if component methods are being called from threads other than the message
    // thread, you'll need to use a MessageManagerLock object to make sure it's thread-safe.
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED

    if (flags.visibleFlag)]]
    [[void Component::internalRepaintUnchecked (Rectangle<int> area, bool isEntireComponent)
{
    // if component methods are being called from threads other than the message
    // thread, you'll need to use a MessageManagerLock object to make sure it's thread-safe.
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED

    if (flags.visibleFlag) try]]

    [[                parentComponent->internalRepaint (ComponentHelpers::convertToParentSpace (*this, area));
        }
    }
}]]
    [[                parentComponent->internalRepaint (ComponentHelpers::convertToParentSpace (*this, area));
        }
    }
    catch (const std::bad_alloc&)
    {
        if (cachedImage != nullptr)
            cachedImage->invalidateAll();
    }
}]])

# A child that is taken out of its parent is out once it has left the list, also in a destructor. What it and its
# parent are then told, and a move of the mouse that is faked for them, is left out where it finds no memory.
kestrune_patch_juce(juce_gui_basics components/juce_Component.cpp
    [[        if (sendParentEvents)
        {
            sendFakeMouseMove();

            if (child->isVisible())
                child->repaintParent();
        }]]
    [[        if (sendParentEvents) try
        {
            sendFakeMouseMove();

            if (child->isVisible())
                child->repaintParent();
        }
        catch (const std::bad_alloc&) {}]]

    [[        // (NB: there are obscure situations where child->isShowing() = false, but it still has the focus)
        if (child->hasKeyboardFocus (true))]]
    [[        try
        {
        // (NB: there are obscure situations where child->isShowing() = false, but it still has the focus)
        if (child->hasKeyboardFocus (true))]]

    [[        if (sendParentEvents)
            internalChildrenChanged();

        return child;]]
    [[        if (sendParentEvents)
            internalChildrenChanged();
        }
        catch (const std::bad_alloc&) {}

        return child;]])

# A combo box finds its items through an iterator that allocates.
kestrune_patch_juce(juce_gui_basics widgets/juce_ComboBox.h
    [[bool isItemEnabled (int itemId) const noexcept;]] [[bool isItemEnabled (int itemId) const;]]
    [[int getNumItems() const noexcept;]] [[int getNumItems() const;]]
    [[int getItemId (int index) const noexcept;]] [[int getItemId (int index) const;]]
    [[int indexOfItemId (int itemId) const noexcept;]] [[int indexOfItemId (int itemId) const;]]
    [[int getSelectedId() const noexcept;]] [[int getSelectedId() const;]]
    [[PopupMenu::Item* getItemForId (int) const noexcept;]] [[PopupMenu::Item* getItemForId (int) const;]]
    [[PopupMenu::Item* getItemForIndex (int) const noexcept;]] [[PopupMenu::Item* getItemForIndex (int) const;]])
kestrune_patch_juce(juce_gui_basics widgets/juce_ComboBox.cpp
    [[bool ComboBox::isItemEnabled (int itemId) const noexcept]] [[bool ComboBox::isItemEnabled (int itemId) const]]
    [[PopupMenu::Item* ComboBox::getItemForId (int itemId) const noexcept]]
    [[PopupMenu::Item* ComboBox::getItemForId (int itemId) const]]
    [[PopupMenu::Item* ComboBox::getItemForIndex (const int index) const noexcept]]
    [[PopupMenu::Item* ComboBox::getItemForIndex (const int index) const]]
    [[int ComboBox::getNumItems() const noexcept]] [[int ComboBox::getNumItems() const]]
    [[int ComboBox::getItemId (const int index) const noexcept]] [[int ComboBox::getItemId (const int index) const]]
    [[int ComboBox::indexOfItemId (const int itemId) const noexcept]] [[int ComboBox::indexOfItemId (const int itemId) const]]
    [[int ComboBox::getSelectedId() const noexcept]] [[int ComboBox::getSelectedId() const]])

# A typeface that loads its glyphs as they are first drawn adds each to its list.
kestrune_patch_juce(juce_graphics fonts/juce_CustomTypeface.h
    [[void addGlyph (juce_wchar character, const Path& path, float width) noexcept;]]
    [[void addGlyph (juce_wchar character, const Path& path, float width);]]
    [[void addKerningPair (juce_wchar char1, juce_wchar char2, float extraAmount) noexcept;]]
    [[void addKerningPair (juce_wchar char1, juce_wchar char2, float extraAmount);]]
    [[void addGlyphsFromOtherTypeface (Typeface& typefaceToCopy, juce_wchar characterStartIndex, int numCharacters) noexcept;]]
    [[void addGlyphsFromOtherTypeface (Typeface& typefaceToCopy, juce_wchar characterStartIndex, int numCharacters);]]
    [[GlyphInfo* findGlyph (const juce_wchar character, bool loadIfNeeded) noexcept;]]
    [[GlyphInfo* findGlyph (const juce_wchar character, bool loadIfNeeded);]])
kestrune_patch_juce(juce_graphics fonts/juce_CustomTypeface.cpp
    [[GlyphInfo (juce_wchar c, const Path& p, float w) noexcept]] [[GlyphInfo (juce_wchar c, const Path& p, float w)]]
    [[void addKerningPair (juce_wchar subsequentCharacter, float extraKerningAmount) noexcept]]
    [[void addKerningPair (juce_wchar subsequentCharacter, float extraKerningAmount)]]
    [[void CustomTypeface::addGlyph (juce_wchar character, const Path& path, float width) noexcept]]
    [[void CustomTypeface::addGlyph (juce_wchar character, const Path& path, float width)]]
    [[void CustomTypeface::addKerningPair (juce_wchar char1, juce_wchar char2, float extraAmount) noexcept]]
    [[void CustomTypeface::addKerningPair (juce_wchar char1, juce_wchar char2, float extraAmount)]]
    [[CustomTypeface::GlyphInfo* CustomTypeface::findGlyph (juce_wchar character, bool loadIfNeeded) noexcept]]
    [[CustomTypeface::GlyphInfo* CustomTypeface::findGlyph (juce_wchar character, bool loadIfNeeded)]]
    [[void CustomTypeface::addGlyphsFromOtherTypeface (Typeface& typefaceToCopy, juce_wchar characterStartIndex, int numCharacters) noexcept]]
    [[void CustomTypeface::addGlyphsFromOtherTypeface (Typeface& typefaceToCopy, juce_wchar characterStartIndex, int numCharacters)]])

# The cache of laid-out texts files each in a map and then in a list that orders them by use. Where the list finds no
# memory the entry leaves the map again, as an entry with no place in the list would later be moved from nowhere.
kestrune_patch_juce(juce_graphics contexts/juce_GraphicsContext.cpp
    [[                auto result = cache.emplace (std::move (args), CachedGlyphArrangement { configureArrangement (args), {} }).first;
                cacheOrder.push_front (result);
                return result;]]
    [[                auto result = cache.emplace (std::move (args), CachedGlyphArrangement { configureArrangement (args), {} }).first;

                try
                {
                    cacheOrder.push_front (result);
                }
                catch (...)
                {
                    cache.erase (result);
                    throw;
                }

                return result;]])

# A broadcaster of changes makes the message that it posts.
kestrune_patch_juce(juce_events broadcasters/juce_ChangeBroadcaster.h
    [[ChangeBroadcaster() noexcept;]] [[ChangeBroadcaster();]])
kestrune_patch_juce(juce_events broadcasters/juce_ChangeBroadcaster.cpp
    [[ChangeBroadcaster::ChangeBroadcaster() noexcept]] [[ChangeBroadcaster::ChangeBroadcaster()]])

# A message that finds no room in the queue is refused (JuceAtRest.cmake), and the update that an AsyncUpdater posts
# is then lost for good. The modal manager's is the one that calls a closed menu's or dialog's callback and frees its
# window: lost, it would leave a menu on the screen, or the editor blocked for good behind a file dialog's blocker. The
# queue keeps room for more messages than ever wait at once and does not give it back as it empties, so that a post
# needs no memory.
kestrune_patch_juce(juce_events native/juce_linux_Messaging.cpp
    [[    InternalMessageQueue()
    {]]
    [[    InternalMessageQueue()
    {
        queue.ensureStorageAllocated (numMessagesRoomIsKeptFor);
]]

    [[    ReferenceCountedArray <MessageManager::MessageBase> queue;]]
    [[    static constexpr int numMessagesRoomIsKeptFor = 1024;
    Array<MessageManager::MessageBase::Ptr, DummyCriticalSection, numMessagesRoomIsKeptFor> queue;]])

# The XML parser, which reads the system's font configuration as the first typeface is made, holds the element that
# it reads, each attribute and each text, until they are linked in: where the rest finds no memory, they go with the
# exception.
kestrune_patch_juce(juce_core xml/juce_XmlDocument.cpp
    [[    XmlElement* node = nullptr;
    skipNextWhiteSpace();]]
    [[    XmlElement* node = nullptr;
    std::unique_ptr<XmlElement> owner;
    skipNextWhiteSpace();]]
    [[        node = new XmlElement (input, endOfToken);]] [[        owner.reset (node = new XmlElement (input, endOfToken));]]
    [[return node;]] [[return owner.release();]]
    [[                            auto* newAtt = new XmlElement::XmlAttributeNode (attNameStart, attNameEnd);
                            readQuotedString (newAtt->value);
                            attributeAppender.append (newAtt);]]
    [[                            std::unique_ptr<XmlElement::XmlAttributeNode> newAtt (
                                new XmlElement::XmlAttributeNode (attNameStart, attNameEnd));
                            readQuotedString (newAtt->value);
                            attributeAppender.append (newAtt.release());]])
kestrune_patch_juce(juce_core xml/juce_XmlElement.cpp
    [[    auto e = new XmlElement ((int) 0);
    e->setAttribute (juce_xmltextContentAttributeName, text);
    return e;]]
    [[    std::unique_ptr<XmlElement> e (new XmlElement ((int) 0));
    e->setAttribute (juce_xmltextContentAttributeName, text);
    return e.release();]])

# The editor's base adds its splash screen, constrainer and listener as it is made.
kestrune_patch_juce(juce_audio_processors processors/juce_AudioProcessorEditor.h
    [[AudioProcessorEditor (AudioProcessor&) noexcept;]] [[AudioProcessorEditor (AudioProcessor&);]]
    [[AudioProcessorEditor (AudioProcessor*) noexcept;]] [[AudioProcessorEditor (AudioProcessor*);]])
kestrune_patch_juce(juce_audio_processors processors/juce_AudioProcessorEditor.cpp
    [[AudioProcessorEditor::AudioProcessorEditor (AudioProcessor& p) noexcept  : processor (p)]]
    [[AudioProcessorEditor::AudioProcessorEditor (AudioProcessor& p)  : processor (p)]]
    [[AudioProcessorEditor::AudioProcessorEditor (AudioProcessor* p) noexcept  : processor (*p)]]
    [[AudioProcessorEditor::AudioProcessorEditor (AudioProcessor* p)  : processor (*p)]])

# The first editor of a process makes JUCE's desktop as it installs its look, and the first text made looks for the
# typeface cache, whose lock makes room for the threads that read it.
kestrune_patch_juce(juce_gui_basics lookandfeel/juce_LookAndFeel.h
    [[static void setDefaultLookAndFeel (LookAndFeel* newDefaultLookAndFeel) noexcept;]]
    [[static void setDefaultLookAndFeel (LookAndFeel* newDefaultLookAndFeel);]])
kestrune_patch_juce(juce_gui_basics lookandfeel/juce_LookAndFeel.cpp
    [[void LookAndFeel::setDefaultLookAndFeel (LookAndFeel* newDefaultLookAndFeel) noexcept]]
    [[void LookAndFeel::setDefaultLookAndFeel (LookAndFeel* newDefaultLookAndFeel)]])
kestrune_patch_juce(juce_core threads/juce_ReadWriteLock.h [[    ReadWriteLock() noexcept;]] [[    ReadWriteLock();]])
kestrune_patch_juce(juce_core threads/juce_ReadWriteLock.cpp
    [[ReadWriteLock::ReadWriteLock() noexcept]] [[ReadWriteLock::ReadWriteLock()]])

# A shared resource counts its holder once the object is made: one that could not be made is tried again by the next
# holder, which would otherwise get a null.
kestrune_patch_juce(juce_core memory/juce_SharedResourcePointer.h
    [[        if (++(holder.refCount) == 1)
            holder.sharedInstance.reset (new SharedObjectType());]]
    [[        if (holder.refCount == 0)
            holder.sharedInstance.reset (new SharedObjectType());

        ++(holder.refCount);]])

# The typeface cache, cleared as the first editor comes, makes its new empty places before it lets the old ones go:
# one left without places would look up a typeface in a place that it lacks.
kestrune_patch_juce(juce_graphics fonts/juce_Font.cpp
    [[    void setSize (const int numToCache)
    {
        const ScopedWriteLock sl (lock);

        faces.clear();
        faces.insertMultiple (-1, CachedFace(), numToCache);
    }]]
    [[    void setSize (const int numToCache)
    {
        Array<CachedFace> emptyFaces;
        emptyFaces.insertMultiple (-1, CachedFace(), numToCache);

        const ScopedWriteLock sl (lock);
        faces.swapWith (emptyFaces);
    }]])

# A window that goes tells its accessibility handler, which it may first have to make, as may a component that gives
# away the focus as it is deleted. Where that finds no memory the news is dropped, and the window goes all the same.
kestrune_patch_juce(juce_gui_basics components/juce_Component.cpp
    [[        if (auto* handler = getAccessibilityHandler())
            notifyAccessibilityEventInternal (*handler, InternalAccessibilityEvent::windowClosed);]]
    [[        try
        {
            if (auto* handler = getAccessibilityHandler())
                notifyAccessibilityEventInternal (*handler, InternalAccessibilityEvent::windowClosed);
        }
        catch (const std::bad_alloc&) {}]]

    [[    else
        giveAwayKeyboardFocusInternal (isParentOf (currentlyFocusedComponent));]]
    [[    else
        try
        {
            giveAwayKeyboardFocusInternal (isParentOf (currentlyFocusedComponent));
        }
        catch (const std::bad_alloc&) {}]])

# A component that is hidden gives away the focus, whose loss a text box tells with a message that it makes. Where that
# finds no memory the news is dropped and the component is hidden all the same: its window goes, and a dialog that
# the user closed ends its modal state, where the editor would otherwise stay blocked behind a window that takes no
# click.
kestrune_patch_juce(juce_gui_basics components/juce_Component.cpp
    [[            if (hasKeyboardFocus (true))
            {
                if (parentComponent != nullptr)
                    parentComponent->grabKeyboardFocus();

                // ensure that keyboard focus is given away if it wasn't taken by parent
                giveAwayKeyboardFocus();
            }]]
    [[            try
            {
                if (hasKeyboardFocus (true))
                {
                    if (parentComponent != nullptr)
                        parentComponent->grabKeyboardFocus();

                    // ensure that keyboard focus is given away if it wasn't taken by parent
                    giveAwayKeyboardFocus();
                }
            }
            catch (const std::bad_alloc&) {}]])

# Whether a modal component blocks a button is asked of a manager that the first question makes.
kestrune_patch_juce(juce_gui_basics components/juce_Component.h
    [[bool isCurrentlyModal (bool onlyConsiderForemostModalComponent = true) const noexcept;]]
    [[bool isCurrentlyModal (bool onlyConsiderForemostModalComponent = true) const;]]
    [[static int JUCE_CALLTYPE getNumCurrentlyModalComponents() noexcept;]]
    [[static int JUCE_CALLTYPE getNumCurrentlyModalComponents();]]
    [[static Component* JUCE_CALLTYPE getCurrentlyModalComponent (int index = 0) noexcept;]]
    [[static Component* JUCE_CALLTYPE getCurrentlyModalComponent (int index = 0);]])
kestrune_patch_juce(juce_gui_basics components/juce_Component.cpp
    [[bool Component::isCurrentlyModal (bool onlyConsiderForemostModalComponent) const noexcept]]
    [[bool Component::isCurrentlyModal (bool onlyConsiderForemostModalComponent) const]]
    [[int JUCE_CALLTYPE Component::getNumCurrentlyModalComponents() noexcept]]
    [[int JUCE_CALLTYPE Component::getNumCurrentlyModalComponents()]]
    [[Component* JUCE_CALLTYPE Component::getCurrentlyModalComponent (int index) noexcept]]
    [[Component* JUCE_CALLTYPE Component::getCurrentlyModalComponent (int index)]])

# A list's new row is owned until its list holds it, as is a file list's item while it is brought up to date, and a
# view or a window owns the component that it is to delete
# as soon as it is given it, also where taking it finds no memory.
kestrune_patch_juce(juce_gui_basics widgets/juce_ListBox.cpp
    [[                rows.emplace_back (new RowComponent (owner));]]
    [[                rows.push_back (std::make_unique<RowComponent> (owner));]])
kestrune_patch_juce(juce_gui_basics filebrowser/juce_FileListComponent.cpp
    [[    auto comp = static_cast<ItemComponent*> (existingComponentToUpdate);

    if (comp == nullptr)
        comp = new ItemComponent (*this, directoryContentsList.getTimeSliceThread());]]
    [[    std::unique_ptr<ItemComponent> comp (static_cast<ItemComponent*> (existingComponentToUpdate));

    if (comp == nullptr)
        comp.reset (new ItemComponent (*this, directoryContentsList.getTimeSliceThread()));]]
    [[                  row, isSelected);

    return comp;]]
    [[                  row, isSelected);

    return comp.release();]])
kestrune_patch_juce(juce_gui_basics layout/juce_Viewport.cpp
    [[        deleteOrRemoveContentComp();
        contentComp = newViewedComponent;]]
    [[        deleteOrRemoveContentComp();

        try
        {
            contentComp = newViewedComponent;
        }
        catch (...)
        {
            if (deleteComponentWhenNoLongerNeeded)
                delete newViewedComponent;

            throw;
        }
]])
kestrune_patch_juce(juce_gui_basics windows/juce_ResizableWindow.cpp
    [[        contentComponent = newContentComponent;
        Component::addAndMakeVisible (contentComponent);]]
    [[        try
        {
            contentComponent = newContentComponent;
        }
        catch (...)
        {
            if (takeOwnership)
                delete newContentComponent;

            throw;
        }

        ownsContentComponent = takeOwnership;
        Component::addAndMakeVisible (contentComponent);]])

# A slider's text box is owned while its colours are set, and a file browser's button that goes up a folder while its
# arrow is drawn.
kestrune_patch_juce(juce_gui_basics lookandfeel/juce_LookAndFeel_V2.cpp
    [[    auto l = new SliderLabelComp();]] [[    std::unique_ptr<Label> l (new SliderLabelComp());]]
    [[    l->setColour (TextEditor::highlightColourId, slider.findColour (Slider::textBoxHighlightColourId));

    return l;]]
    [[    l->setColour (TextEditor::highlightColourId, slider.findColour (Slider::textBoxHighlightColourId));

    return l.release();]])
kestrune_patch_juce(juce_gui_basics lookandfeel/juce_LookAndFeel_V4.cpp
    [[    auto* l = LookAndFeel_V2::createSliderTextBox (slider);]]
    [[    std::unique_ptr<Label> l (LookAndFeel_V2::createSliderTextBox (slider));]]
    [[        l->setColour (Label::textColourId, Colours::black.withAlpha (0.7f));
    }

    return l;]]
    [[        l->setColour (Label::textColourId, Colours::black.withAlpha (0.7f));
    }

    return l.release();]]
    [[    auto* goUpButton = new DrawableButton ("up", DrawableButton::ImageOnButtonBackground);]]
    [[    auto goUpButton = std::make_unique<DrawableButton> ("up", DrawableButton::ImageOnButtonBackground);]]
    [[    goUpButton->setImages (&arrowImage);

    return goUpButton;]]
    [[    goUpButton->setImages (&arrowImage);

    return goUpButton.release();]])

# A menu's window registers itself with the desktop, as a listener of every mouse event and among the menus shown,
# before it makes its items. Where it fails after that, the half-made window leaves both again as it goes: the next
# mouse event would call it once freed. The watch of a mouse that it makes is owned until it is in the list.
kestrune_patch_juce(juce_gui_basics menus/juce_PopupMenu.cpp
    [[    {
        setWantsKeyboardFocus (false);
        setMouseClickGrabsKeyboardFocus (false);
        setAlwaysOnTop (true);]]
    [[    {
        try
        {
        setWantsKeyboardFocus (false);
        setMouseClickGrabsKeyboardFocus (false);
        setAlwaysOnTop (true);]]

    [[        getMouseState (Desktop::getInstance().getMainMouseSource()); // forces creation of a mouse source watcher for the main mouse
    }]]
    [[        getMouseState (Desktop::getInstance().getMainMouseSource()); // forces creation of a mouse source watcher for the main mouse
        }
        catch (...)
        {
            getActiveWindows().removeFirstMatchingValue (this);
            Desktop::getInstance().removeGlobalMouseListener (this);
            throw;
        }
    }]]

    [[            mouseState = new MouseSourceState (*this, source);
            mouseSourceStates.add (mouseState);]]
    [[            std::unique_ptr<MouseSourceState> made (new MouseSourceState (*this, source));
            mouseSourceStates.add (made.get());
            mouseState = made.release();]])

# A separator looks at the last item in place: a copy of it, which copies its submenu, may find no memory where
# nothing may leave.
kestrune_patch_juce(juce_gui_basics menus/juce_PopupMenu.cpp
    [[    if (items.size() > 0 && ! items.getLast().isSeparator)]]
    [[    if (items.size() > 0 && ! items.getReference (items.size() - 1).isSeparator)]])

# The file that a file browser would choose is made from the name typed, at every keystroke in a save dialog. And a
# browser whose making fails after its thread has started deletes its members in the order of its destructor: its list
# and the list's rows leave the thread before the thread goes, where they would otherwise call it once it is gone.
kestrune_patch_juce(juce_gui_basics filebrowser/juce_FileBrowserComponent.h
    [[File getSelectedFile (int index) const noexcept;]] [[File getSelectedFile (int index) const;]]
    [[File getHighlightedFile() const noexcept;]] [[File getHighlightedFile() const;]]
    [[    std::unique_ptr<DirectoryContentsList> fileList;]]
    [[    TimeSliceThread thread;
    std::unique_ptr<DirectoryContentsList> fileList;]]
    [[    std::unique_ptr<Button> goUpButton;
    TimeSliceThread thread;]]
    [[    std::unique_ptr<Button> goUpButton;]])
kestrune_patch_juce(juce_gui_basics filebrowser/juce_FileBrowserComponent.cpp
    [[File FileBrowserComponent::getSelectedFile (int index) const noexcept]]
    [[File FileBrowserComponent::getSelectedFile (int index) const]]
    [[File FileBrowserComponent::getHighlightedFile() const noexcept]] [[File FileBrowserComponent::getHighlightedFile() const]]
    [[   : FileFilter ({}),
     fileFilter (fileFilter_),]]
    [[   : FileFilter ({}),
     thread ("JUCE FileBrowser"),
     fileFilter (fileFilter_),]]
    [[     fileLabel ("f", TRANS ("file:")),
     thread ("JUCE FileBrowser"),]]
    [[     fileLabel ("f", TRANS ("file:")),]])

# A text box that goes lets its value's source go by referring it to a new one, which may find no memory: the value's
# own destructor lets the source go as well. And its text's holder stops listening to the value, not to the value
# brought up to date with the text first. A text box whose making fails lets its holder go while the value still
# lives, as its destructor does: the value is its last member, and goes first.
kestrune_patch_juce(juce_gui_basics widgets/juce_TextEditor.cpp
    [[    setMouseCursor (MouseCursor::IBeamCursor);

    viewport.reset (new TextEditorViewport (*this));
    addAndMakeVisible (viewport.get());
    viewport->setViewedComponent (textHolder = new TextHolderComponent (*this));
    viewport->setWantsKeyboardFocus (false);
    viewport->setScrollBarsShown (false, false);

    setWantsKeyboardFocus (true);
    recreateCaret();]]
    [[    try
    {
        setMouseCursor (MouseCursor::IBeamCursor);

        viewport.reset (new TextEditorViewport (*this));
        addAndMakeVisible (viewport.get());
        viewport->setViewedComponent (textHolder = new TextHolderComponent (*this));
        viewport->setWantsKeyboardFocus (false);
        viewport->setScrollBarsShown (false, false);

        setWantsKeyboardFocus (true);
        recreateCaret();
    }
    catch (...)
    {
        viewport.reset();
        throw;
    }]]

    [[    ~TextHolderComponent() override
    {
        owner.getTextValue().removeListener (this);]]
    [[    ~TextHolderComponent() override
    {
        owner.textValue.removeListener (this);]]

    [[    textValue.referTo (Value());
]]
    [[    try
    {
        textValue.referTo (Value());
    }
    catch (const std::bad_alloc&) {}
]])

# A component that becomes modal owns the callback that it is given until the manager holds it, and the manager owns
# its new entry until the entry is in its stack: where either finds no memory, nothing is left behind.
kestrune_patch_juce(juce_gui_basics components/juce_Component.cpp
    [[    SafePointer safeReference { this };

    if (! isCurrentlyModal (false))
    {]]
    [[    SafePointer safeReference { this };
    std::unique_ptr<ModalComponentManager::Callback> callbackOwner (callback);

    if (! isCurrentlyModal (false))
    {]]
    [[        mcm.attachCallback (this, callback);]] [[        mcm.attachCallback (this, callbackOwner.release());]])
kestrune_patch_juce(juce_gui_basics components/juce_ModalComponentManager.cpp
    [[    if (component != nullptr)
        stack.add (new ModalItem (component, autoDelete));]]
    [[    if (component != nullptr)
    {
        std::unique_ptr<ModalItem> item (new ModalItem (component, autoDelete));
        stack.add (item.get());
        item.release();
    }]])

# A window's new size limits apply to its size at once, as a dialog is made: its news of the new size may find no
# memory.
kestrune_patch_juce(juce_gui_basics windows/juce_ResizableWindow.h
    [[                          int newMaximumHeight) noexcept;]] [[                          int newMaximumHeight);]])
kestrune_patch_juce(juce_gui_basics windows/juce_ResizableWindow.cpp
    [[                                       int newMaximumHeight) noexcept]] [[                                       int newMaximumHeight)]])

# The picture of a folder, which a file dialog draws from its SVG as it first shows one, its groups and its shapes are
# each owned while their parts are read, and until their group holds them.
kestrune_patch_juce(juce_gui_basics drawables/juce_SVGParser.cpp
    [[        auto drawable = new DrawableComposite();]]
    [[        auto owner = std::make_unique<DrawableComposite>();
        auto* drawable = owner.get();]]
    [[        drawable->resetBoundingBoxToContentArea();

        return drawable;]]
    [[        drawable->resetBoundingBoxToContentArea();

        return owner.release();]]
    [[        auto* drawable = new DrawableComposite();
        setCommonAttributes (*drawable, xml);
        parseSubElements (xml, *drawable);

        drawable->resetContentAreaAndBoundingBoxToFitChildren();
        return drawable;]]
    [[        auto owner = std::make_unique<DrawableComposite>();
        auto* drawable = owner.get();
        setCommonAttributes (*drawable, xml);
        parseSubElements (xml, *drawable);

        drawable->resetContentAreaAndBoundingBoxToFitChildren();
        return owner.release();]]
    [[        auto dp = new DrawablePath();]]
    [[        auto owner = std::make_unique<DrawablePath>();
        auto* dp = owner.get();]]
    [[        return dp;]]
    [[        return owner.release();]]
    [[            if (auto* drawable = parseSubElement (child))
            {
                parentDrawable.addChildComponent (drawable);
]]
    [[            if (std::unique_ptr<Drawable> owner { parseSubElement (child) })
            {
                auto* drawable = owner.get();
                parentDrawable.addChildComponent (drawable);
                owner.release();
]])
