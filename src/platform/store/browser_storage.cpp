#include "platform/store/browser_storage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

void saveToBrowserStorage() {
#ifdef __EMSCRIPTEN__
    // The page's saves.js owns the IndexedDB mount.
    EM_ASM({
        if (Module.saveToBrowser) Module.saveToBrowser();
    });
#endif
}

}  // namespace engine
