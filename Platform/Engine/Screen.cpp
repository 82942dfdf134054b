/*
 * Holds the screen's settings in one shared State, which the getters read and the setters
 * overwrite; nothing here queries or changes a real display.
 */
#include "Engine/Screen.h"

#include "Engine/SleepTimeout.h"

#include <optional>
#include <stdexcept>

namespace Engine {

namespace {

struct State {
    int32_t width = 1136;
    int32_t height = 640;
    std::optional<Rect> safeArea;
    int32_t sleepTimeout = SleepTimeout::SystemSetting;
    float dpi = 96;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

int32_t Screen::width()
{
    return state().width;
}

int32_t Screen::height()
{
    return state().height;
}

void Screen::SetResolution(int32_t width, int32_t height)
{
    // Checked before either value is stored, so a refused size leaves the old one whole.
    if (width < 1 || height < 1) throw std::invalid_argument("a screen is at least one pixel wide and high");
    state().width = width;
    state().height = height;
}

Rect Screen::safeArea()
{
    const State& s = state();
    // Without a set area the result follows the resolution, at first (0, 0, 1136, 640). Once set,
    // the area stays as given even when the resolution changes.
    return s.safeArea ? *s.safeArea : Rect {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Screen::SetSafeArea(Rect area)
{
    state().safeArea = area;
}

int32_t Screen::sleepTimeout()
{
    return state().sleepTimeout;
}

void Screen::SetSleepTimeout(int32_t timeout)
{
    state().sleepTimeout = timeout;
}

float Screen::dpi()
{
    return state().dpi;
}

void Screen::SetDpi(float dpi)
{
    state().dpi = dpi;
}

void Screen::Reset()
{
    state() = State {};
}

} // namespace Engine
