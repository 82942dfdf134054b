-- The engine's value types as plain tables. The shell builds and reads them field by field,
-- with these tables as their metatables.

local sqrt, setmetatable, rawget, format, acos, deg, sin, cos, rad, abs =
    math.sqrt, setmetatable, rawget, string.format, math.acos, math.deg, math.sin, math.cos, math.rad, math.abs

local function class(name, fields)
    local c = { __typename = name, fields = fields }
    c.__index = c
    c.__tostring = function(v)
        local parts = {}
        for i, f in ipairs(fields) do parts[i] = format("%.2f", v[f]) end
        return "(" .. table.concat(parts, ", ") .. ")"
    end
    c.__eq = function(a, b)
        for _, f in ipairs(fields) do if abs(a[f] - b[f]) > 1e-5 then return false end end
        return true
    end
    c.Clone = function(v)
        local copy = {}
        for _, f in ipairs(fields) do copy[f] = v[f] end
        return setmetatable(copy, c)
    end
    return c
end

Vector2 = class("Vector2", { "x", "y" })
function Vector2.New(x, y) return setmetatable({ x = x or 0, y = y or 0 }, Vector2) end
function Vector2.__add(a, b) return Vector2.New(a.x + b.x, a.y + b.y) end
function Vector2.__sub(a, b) return Vector2.New(a.x - b.x, a.y - b.y) end
function Vector2.__mul(a, b)
    if type(a) == "number" then a, b = b, a end
    return Vector2.New(a.x * b, a.y * b)
end
function Vector2.__div(a, d) return Vector2.New(a.x / d, a.y / d) end
function Vector2.__unm(a) return Vector2.New(-a.x, -a.y) end
function Vector2.Magnitude(a) return sqrt(a.x * a.x + a.y * a.y) end
function Vector2.Dot(a, b) return a.x * b.x + a.y * b.y end
function Vector2.Distance(a, b) return Vector2.Magnitude(a - b) end
Vector2.zero = function() return Vector2.New(0, 0) end
Vector2.one = function() return Vector2.New(1, 1) end

Vector3 = class("Vector3", { "x", "y", "z" })
function Vector3.New(x, y, z) return setmetatable({ x = x or 0, y = y or 0, z = z or 0 }, Vector3) end
function Vector3.__add(a, b) return Vector3.New(a.x + b.x, a.y + b.y, a.z + b.z) end
function Vector3.__sub(a, b) return Vector3.New(a.x - b.x, a.y - b.y, a.z - b.z) end
function Vector3.__mul(a, b)
    if type(a) == "number" then a, b = b, a end
    return Vector3.New(a.x * b, a.y * b, a.z * b)
end
function Vector3.__div(a, d) return Vector3.New(a.x / d, a.y / d, a.z / d) end
function Vector3.__unm(a) return Vector3.New(-a.x, -a.y, -a.z) end
function Vector3.Magnitude(a) return sqrt(a.x * a.x + a.y * a.y + a.z * a.z) end
function Vector3.SqrMagnitude(a) return a.x * a.x + a.y * a.y + a.z * a.z end
function Vector3.Normalize(a)
    local m = Vector3.Magnitude(a)
    if m < 1e-5 then return Vector3.New(0, 0, 0) end
    return a / m
end
function Vector3.Dot(a, b) return a.x * b.x + a.y * b.y + a.z * b.z end
function Vector3.Cross(a, b)
    return Vector3.New(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x)
end
function Vector3.Distance(a, b) return Vector3.Magnitude(a - b) end
function Vector3.Lerp(a, b, t)
    t = t < 0 and 0 or (t > 1 and 1 or t)
    return Vector3.New(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t)
end
function Vector3.Angle(a, b)
    local d = Vector3.Dot(Vector3.Normalize(a), Vector3.Normalize(b))
    return deg(acos(d < -1 and -1 or (d > 1 and 1 or d)))
end
Vector3.zero = function() return Vector3.New(0, 0, 0) end
Vector3.one = function() return Vector3.New(1, 1, 1) end
Vector3.up = function() return Vector3.New(0, 1, 0) end
Vector3.forward = function() return Vector3.New(0, 0, 1) end
Vector3.right = function() return Vector3.New(1, 0, 0) end

Vector4 = class("Vector4", { "x", "y", "z", "w" })
function Vector4.New(x, y, z, w) return setmetatable({ x = x or 0, y = y or 0, z = z or 0, w = w or 0 }, Vector4) end
function Vector4.__add(a, b) return Vector4.New(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w) end
function Vector4.__sub(a, b) return Vector4.New(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w) end

Quaternion = class("Quaternion", { "x", "y", "z", "w" })
function Quaternion.New(x, y, z, w) return setmetatable({ x = x or 0, y = y or 0, z = z or 0, w = w or 1 }, Quaternion) end
Quaternion.identity = function() return Quaternion.New(0, 0, 0, 1) end
function Quaternion.__mul(a, b)
    if getmetatable(b) == Vector3 then
        -- rotates the vector: v' = q v q*
        local qv = Vector3.New(a.x, a.y, a.z)
        local t = Vector3.Cross(qv, b) * 2
        return b + t * a.w + Vector3.Cross(qv, t)
    end
    return Quaternion.New(
        a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
        a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
        a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
        a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z)
end
function Quaternion.AngleAxis(angle, axis)
    local n = Vector3.Normalize(axis)
    local h = rad(angle) / 2
    local s = sin(h)
    return Quaternion.New(n.x * s, n.y * s, n.z * s, cos(h))
end
-- Rotates z degrees about z, then x about x, then y about y.
function Quaternion.Euler(x, y, z)
    if type(x) == "table" then x, y, z = x.x, x.y, x.z end
    return Quaternion.AngleAxis(y, Vector3.up()) * Quaternion.AngleAxis(x, Vector3.right())
        * Quaternion.AngleAxis(z, Vector3.forward())
end

Color = class("Color", { "r", "g", "b", "a" })
function Color.New(r, g, b, a) return setmetatable({ r = r or 0, g = g or 0, b = b or 0, a = a or 1 }, Color) end
Color.white = function() return Color.New(1, 1, 1, 1) end
Color.black = function() return Color.New(0, 0, 0, 1) end
Color.clear = function() return Color.New(0, 0, 0, 0) end

Rect = class("Rect", { "x", "y", "width", "height" })
function Rect.New(x, y, width, height)
    return setmetatable({ x = x or 0, y = y or 0, width = width or 0, height = height or 0 }, Rect)
end
function Rect.Contains(r, p) return p.x >= r.x and p.x < r.x + r.width and p.y >= r.y and p.y < r.y + r.height end

Bounds = { __typename = "Bounds" }
Bounds.__index = Bounds
function Bounds.New(center, size)
    return setmetatable({ center = center or Vector3.New(), extents = (size or Vector3.New()) * 0.5 }, Bounds)
end
function Bounds.Contains(b, p)
    local lo, hi = b.center - b.extents, b.center + b.extents
    return p.x >= lo.x and p.x <= hi.x and p.y >= lo.y and p.y <= hi.y and p.z >= lo.z and p.z <= hi.z
end

LayerMask = { __typename = "LayerMask" }
LayerMask.__index = LayerMask
function LayerMask.New(value) return setmetatable({ value = value or 0 }, LayerMask) end
