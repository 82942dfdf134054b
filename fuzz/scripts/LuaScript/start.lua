-- The main script of the frame-reading fuzz target: it reads each delivered frame as a game
-- script does, so reads past the data and odd cursors are exercised too, and the frame's own
-- bytes choose what the handler does to the connection before it returns into it.
function dumpstack(e) return tostring(e) end

-- The socket's own buffer, mask table and stream, taken once it is made (below, after
-- AppearEvent, which a socket looks up when it is made).
local msg, masks, stream

-- What a handler may do to the fields that the connection reads again after the event.
local rewrites = {
    function() sock.mMsg = nil end,
    function() sock.mMsg = ZQByteArray.New(8) end,
    function() sock.mMsg = msg end,
    function() sock.mSocket = nil end,
    function() sock.mSocket = stream end,
    function() sock.uppercrctab = nil end,
    function() sock.uppercrctab = masks end,
    function() if sock.mMsg then sock.mMsg.mStart = -2 ^ 31 sock.mMsg.mEnd = 2 ^ 31 - 1 end end,
    function() if sock.mMsg then sock.mMsg.mEnd = 30720 end end,
    function() sock.key = 0x5A5A end,
}

function AppearEvent(sender, code, a, b)
    if code == 4 and a then
        local n = a.length
        if n >= 2 then a:ReadShort() end
        local choice = n >= 3 and a:ReadByte() or 0
        if n >= 7 then a:ReadInt() end
        a:ReadUTF()
        local rewrite = rewrites[choice % 32]
        if rewrite then rewrite() end
    elseif code == 30 and b then
        local _ = b.length
        if b.length >= 1 then
            local rewrite = rewrites[b.mByte[0] % 32]
            if rewrite then rewrite() end
        end
    end
end

sock = ZQSocket.New()
msg, masks, stream = sock.mMsg, sock.uppercrctab, sock.mSocket
function FuzzUpdate() sock:Update() end
