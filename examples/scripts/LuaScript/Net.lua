-- The sample game's side of the game-server protocol: frames are built whole in a ZQByteArray
-- (word 0, total length, then the body, whose first word is the message type) and read back in
-- the event call that delivers them.

Net = {}

local Type = { Greeting = 1, Echo = 2, Large = 3, Split = 4, Burst = 5, Close = 6 }
local socket, say, done
local pending = 0

local function Frame(kind, fill)
    local b = ZQByteArray.New(30724)
    b:WriteShort(kind)
    b:WriteShort(0)
    b:WriteShort(kind)
    if fill then fill(b) end
    local total = b.mEnd
    b.mByte[2] = total % 256
    b.mByte[3] = math.floor(total / 256)
    return b
end

local function Send(kind, fill)
    pending = pending + 1
    return socket:SendData(Frame(kind, fill))
end

function Net.Handles(sender) return socket ~= nil and sender == socket end

function Net.Start(host, port, log, finished)
    say, done = log, finished
    socket = ZQSocket.New()
    UpdateBeat:Add(function() socket:Update() end)
    say("connecting to " .. host .. ":" .. port)
    socket:Connect(host, port, 3000)
end

local function Received(buffer)
    local kind = buffer:ReadShort()
    if kind == Type.Greeting then
        socket.key = buffer:ReadShort()
        say("took the session key")
        Send(Type.Echo, function(b) b:WriteUTF("hello from the sample scripts") end)
        Send(Type.Large, function(b) b:WriteShort(20000) end)
        Send(Type.Burst, function(b) b:WriteShort(3) b:WriteUTF("burst") end)
    elseif kind == Type.Echo then
        pending = pending - 1
        say("echo came back: " .. buffer:ReadUTF())
    elseif kind == Type.Large then
        pending = pending - 1
        say("large frame of " .. (buffer.length + 2) .. " body bytes")
    elseif kind == Type.Burst then
        local index = buffer:ReadShort()
        say("burst frame " .. index .. ": " .. buffer:ReadUTF())
        if index == 2 then pending = pending - 1 end
    end
    if pending == 0 then
        say("every answer arrived; closing after " .. socket.sendIndex .. " frames out and "
            .. socket.reciveindex .. " in")
        Send(Type.Close)
        coroutine.start(function()
            coroutine.step(2)
            done()
        end)
    end
end

function Net.OnEvent(code, a, b)
    if code == 2 then
        say("connected")
    elseif code == 3 then
        say("connect failed: " .. tostring(socket.ConnectError))
        done()
    elseif code == 4 then
        Received(a)
    elseif code == 30 then
        say("disconnected: " .. tostring(a))
        done()
    end
end
