/*
 * Binds a label's fields, after those shared by graphics, to their scene data names and registers
 * the component.
 */
#include "platform/ui/text.h"

#include "platform/data/reflection.h"

namespace engine {

void Text::reflect(Reflector<Text>& r) {
    reflectGraphic(r);
    r.field("text", &Text::text);
    r.field("fontSize", &Text::fontSize);
    r.field("bold", &Text::bold);
    r.field("alignment", &Text::alignment);
    r.field("wrap", &Text::wrap);
}

ATELIER_REGISTER(Text)

}  // namespace engine
