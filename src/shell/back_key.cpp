#include "shell/back_key.h"

#include "platform/core/engine.h"
#include "platform/data/reflection.h"

namespace game {

namespace {
// Later shown means higher: each newly shown key outranks the ones before.
int g_lastShown = 0;
}  // namespace

void BackKey::OnEnable() {
    engine::Ref<BackKey> self(this);
    handler_ = engine::Engine::current().app().addBackHandler(++g_lastShown, [self] {
        if (!self) return false;
        self->onBack.invoke();
        return true;
    });
}

void BackKey::OnDisable() {
    if (handler_ && engine::Engine::exists())
        engine::Engine::current().app().removeBackHandler(handler_);
    handler_ = 0;
}

void BackKey::reflect(engine::Reflector<BackKey>& r) {
    r.field("onBack", &BackKey::onBack);
}

ATELIER_REGISTER(BackKey)

}  // namespace game
