/*
 * Runs the base update only while the world x scale, parents included, is nonzero.
 */
#include "Scr/Mode/UI/ScrollRect8Y.h"

void ScrollRect8Y::LateUpdate()
{
    if (transform()->lossyScale().x != 0) ScrollRect::LateUpdate();
}
