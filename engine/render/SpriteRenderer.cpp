/*
 * Places a sprite by its object's transform and tint and passes it to AppendSpriteQuad, after an
 * optional glow.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/GlowOutline.h"
#include "engine/render/SpriteQuad.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void SpriteRenderer::Awake() {
    Renderer::Awake();
    glow_ = gameObject().GetComponent<GlowOutline>();
}

void SpriteRenderer::Draw(const CameraView& view, DrawList& out) const {
    const Transform& t = transform();
    SpritePlacement placement{t.position().xy(), t.lossyScale().xy(), t.rotation(), color_};
    if (glow_ != nullptr && glow_->isActiveAndEnabled()) {
        // Called first so that whatever the glow adds to the list precedes the sprite's quad.
        glow_->DrawBehind(sprite_, placement, view, out);
    }
    AppendSpriteQuad(sprite_, placement, view, out);
}

} // namespace engine
