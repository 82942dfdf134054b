#pragma once
// Base of the components that change the mesh of the UI graphic on their object each time it is
// rebuilt, while they are active.

#include "Engine/MonoBehaviour.h"
#include "Engine/UI/VertexHelper.h"

namespace Engine::UI {

class BaseMeshEffect : public MonoBehaviour {
public:
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

} // namespace Engine::UI
