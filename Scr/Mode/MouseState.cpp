/*
 * Gives the class-wide pointer state its storage, starting as not down.
 */
#include "Scr/Mode/MouseState.h"

bool MouseState::down = false;
float MouseState::x = 0.0f;
float MouseState::y = 0.0f;
float MouseState::_deltaX = 0.0f;
float MouseState::_deltaY = 0.0f;
