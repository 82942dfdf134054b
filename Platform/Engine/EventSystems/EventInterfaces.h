#pragma once
// The pointer events a component can handle; the pointer router delivers each to the nearest
// object, from the one under the pointer up its parents, with a component that handles it.

#include "Engine/EventSystems/PointerEventData.h"

#include <memory>

namespace Engine::EventSystems {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const std::shared_ptr<PointerEventData>& eventData) = 0;
};

} // namespace Engine::EventSystems
