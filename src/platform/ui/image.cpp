#include "platform/ui/image.h"

#include "platform/core/game_object.h"
#include "platform/data/reflection.h"

namespace engine {

void Image::SetNativeSize() {
    if (sprite) transform().setSizeDelta(sprite->nativeSize);
}

void Image::reflect(Reflector<Image>& r) {
    reflectGraphic(r);
    r.field("sprite", &Image::sprite);
    r.field("type", &Image::type);
    // Scene data names the component class with "type", so files set the
    // image type under this name.
    r.field("imageType", &Image::type);
    r.field("fillMethod", &Image::fillMethod);
    r.field("fillOrigin", &Image::fillOrigin);
    r.field("fillAmount", &Image::fillAmount);
    r.field("fillClockwise", &Image::fillClockwise);
    r.field("preserveAspect", &Image::preserveAspect);
    r.operation("SetNativeSize", &Image::SetNativeSize);
}

ATELIER_REGISTER(Image)

}  // namespace engine
