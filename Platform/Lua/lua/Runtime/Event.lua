-- Events with ordered handlers, each called in its own protected call so one failing handler
-- neither stops the others nor the caller. Handlers added or removed during a call take
-- effect from the next call.

local xpcall, traceback, setmetatable, ipairs = xpcall, debug.traceback, setmetatable, ipairs

Event = {}
Event.__index = Event

function Event.New(name)
    return setmetatable({ name = name, list = {}, calling = false }, Event)
end

function Event:Add(fn, obj)
    assert(type(fn) == "function", "handler must be a function")
    local h = { fn = fn, obj = obj }
    if self.calling then
        self.pending = self.pending or {}
        self.pending[#self.pending + 1] = h
    else
        self.list[#self.list + 1] = h
    end
    return h
end

function Event:Remove(fn, obj)
    for i, h in ipairs(self.list) do
        if not h.removed and h.fn == fn and h.obj == obj then
            h.removed = true
            if self.calling then self.dirty = true else table.remove(self.list, i) end
            return true
        end
    end
    return false
end

function Event:Count()
    local n = 0
    for _, h in ipairs(self.list) do if not h.removed then n = n + 1 end end
    return n + (self.pending and #self.pending or 0)
end

function Event:Clear()
    for _, h in ipairs(self.list) do h.removed = true end
    self.pending = nil
    if self.calling then self.dirty = true else self.list = {} end
end

function Event:Call(...)
    self.calling = true
    local list = self.list
    for i = 1, #list do
        local h = list[i]
        if not h.removed then
            local ok, err
            if h.obj ~= nil then ok, err = xpcall(h.fn, traceback, h.obj, ...)
            else ok, err = xpcall(h.fn, traceback, ...) end
            if not ok then Runtime.LogError(self.name .. ": " .. tostring(err)) end
        end
    end
    self.calling = false
    if self.dirty or self.pending then
        local kept = {}
        for _, h in ipairs(list) do if not h.removed then kept[#kept + 1] = h end end
        for _, h in ipairs(self.pending or {}) do kept[#kept + 1] = h end
        self.list, self.dirty, self.pending = kept, nil, nil
    end
end

Event.__call = Event.Call
