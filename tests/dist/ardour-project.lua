-- Run by check-in-ardour with the arguments `save` or `reopen`, and the project's folder.

local step, folder = arg[1], arg[2]
local formats = { VST2 = ARDOUR.PluginType.LXVST, VST3 = ARDOUR.PluginType.VST3 }

local changes = {
    ["LowBand Input"] = 0.25,
    ["Mid FX Type2"] = 17 / 28,
    ["Mid FX2 Knob3"] = 0.3,
    ["High Slot OnOff5"] = 0,
    ["Mid/High Freq"] = 0.8,
}

-- Ardour numbers a plug-in's parameters in its own way.
local function index_of (plugin, name)
    for index = 0, plugin:parameter_count () - 1 do
        if plugin:parameter_label (index) == name then return index end
    end

    error ("no parameter " .. name)
end

local function save ()
    assert (create_session (folder, "project", 48000))

    for name, format in pairs (formats) do
        local track = Session:new_audio_track (2, 2, nil, 1, name, ARDOUR.PresentationInfo.max_order,
                                               ARDOUR.TrackMode.Normal, true):front ()
        local insert = ARDOUR.LuaAPI.new_plugin (Session, "Kestrune", format, "")
        assert (not insert:isnil (), "Ardour does not list the " .. name)
        assert (track:add_processor_by_index (insert, 0, nil, true) == 0)

        for parameter, value in pairs (changes) do
            assert (ARDOUR.LuaAPI.set_processor_param (insert, index_of (insert:to_insert ():plugin (0), parameter), value))
        end
    end

    sleep (1)
    assert (Session:save_state ("", false, false, false, false, false) == 0)
end

local function reopen ()
    assert (load_session (folder, "project"))

    for name in pairs (formats) do
        local insert = Session:route_by_name (name):nth_plugin (0)
        local plugin = insert:to_insert ():plugin (0)

        for parameter, value in pairs (changes) do
            local found = ARDOUR.LuaAPI.get_processor_param (insert, index_of (plugin, parameter), false)
            assert (math.abs (found - value) < 1e-6, name .. ": " .. parameter .. " is " .. found)
        end
    end
end

assert (AudioEngine:set_backend ("None (Dummy)", "", ""))
if step == "save" then save () else reopen () end
collectgarbage ()
close_session ()
print (step .. ": done")
