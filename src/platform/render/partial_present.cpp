/*
 * Copies a changed rectangle of the back buffer to the window through a GLX extension. find()
 * checks in turn that SDL draws with OpenGL, that the GLX calls resolve, that a context, display
 * and drawable are current and that the extension is listed, and gives null at the first miss. The
 * object keeps the renderer, display and drawable without owning them, so show() needs all three
 * still alive.
 */
#include "platform/render/partial_present.h"

#include <cstring>
#include <string_view>

namespace engine {

namespace {

// The GLX calls, looked up at run time: the game links no GL library, and a
// desktop without GLX simply swaps whole frames.
template <class F>
F glxCall(const char* name) {
    return reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}

// Compares whole space-separated words, so a longer name that merely begins with the wanted one
// does not match; a null list counts as empty.
bool hasExtension(const char* list, std::string_view name) {
    for (std::string_view rest = list ? list : ""; !rest.empty();) {
        const size_t end = rest.find(' ');
        if (rest.substr(0, end) == name) return true;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return false;
}

}  // namespace

std::unique_ptr<PartialPresent> PartialPresent::find(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::strcmp(info.name, "opengl") != 0)
        return nullptr;
    // SDL's renderer leaves its context current on this thread.
    const auto currentContext = glxCall<void* (*)()>("glXGetCurrentContext");
    const auto currentDisplay = glxCall<Display* (*)()>("glXGetCurrentDisplay");
    const auto currentDrawable = glxCall<unsigned long (*)()>("glXGetCurrentDrawable");
    const auto queryContext = glxCall<int (*)(Display*, void*, int, int*)>("glXQueryContext");
    const auto extensions = glxCall<const char* (*)(Display*, int)>("glXQueryExtensionsString");
    if (!currentContext || !currentDisplay || !currentDrawable || !queryContext || !extensions)
        return nullptr;
    // Each query runs only if the one before it succeeded, so a zero drawable stands for a failure
    // of any of the three.
    void* context = currentContext();
    Display* display = context ? currentDisplay() : nullptr;
    const unsigned long drawable = display ? currentDrawable() : 0;
    constexpr int kGlxScreen = 0x800C;
    int screen = 0;
    if (!drawable || queryContext(display, context, kGlxScreen, &screen) != 0 ||
        !hasExtension(extensions(display, screen), "GLX_MESA_copy_sub_buffer"))
        return nullptr;
    // Looked up after the extension check because GLX may return a non-null pointer even for a
    // function the driver does not support.
    const auto copy = glxCall<CopySubBuffer>("glXCopySubBufferMESA");
    if (!copy) return nullptr;
    std::unique_ptr<PartialPresent> p(new PartialPresent);
    p->renderer_ = renderer;
    p->display_ = display;
    p->drawable_ = drawable;
    p->copySubBuffer_ = copy;
    return p;
}

void PartialPresent::show(const SDL_Rect& area) {
    SDL_RenderFlush(renderer_);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Rect whole{0, 0, w, h}, shown;
    // An area partly outside the output is cut to it, and one wholly outside shows nothing. In a
    // 720-row output, an area at y 100 and 50 high is copied from row 720 - 100 - 50 = 570.
    if (!SDL_IntersectRect(&area, &whole, &shown)) return;
    // GL counts window rows from the bottom; the copy flushes the drawing first.
    copySubBuffer_(display_, drawable_, shown.x, h - shown.y - shown.h, shown.w, shown.h);
}

}  // namespace engine
