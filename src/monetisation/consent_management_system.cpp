#include "monetisation/consent_management_system.h"

#include "platform/core/engine.h"
#include "platform/data/reflection.h"
#include "platform/services/services.h"

namespace game {

namespace {
engine::ConsentService* consent() {
    return engine::Services::exists() ? &engine::Services::current().consent() : nullptr;
}
}  // namespace

void ConsentManagementSystem::ChangeScene() {
    engine::Engine::current().scenes().loadScene(1);
}

void ConsentManagementSystem::Start() {
    if (engine::Services::exists()) engine::Services::current().ads().setMainThreadDelivery(true);
    if (!engine::Engine::current().network().reachable() || !consent()) {
        ChangeScene();
        return;
    }
    engine::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    engine::Ref<ConsentManagementSystem> self(this);
    consent()->requestConsentInfoUpdate(request, [self](std::optional<engine::ConsentError> error) {
        if (!self) return;
        if (error) {
            self->ChangeScene();
            engine::log().info(error->toString());
            return;
        }
        self->OnConsentInfoUpdated();
    });
}

void ConsentManagementSystem::OnConsentInfoUpdated() {
    engine::Ref<ConsentManagementSystem> self(this);
    consent()->loadAndShowConsentFormIfRequired([self](std::optional<engine::ConsentError> error) {
        if (!self) return;
        if (error) {
            self->ChangeScene();
            engine::log().info(error->toString());
            return;
        }
        self->OnConsentFormDismissed();
    });
}

// Whether or not ads may be requested, the game goes on: a player who
// declined must not be left in the first scene.
void ConsentManagementSystem::OnConsentFormDismissed() {
    ChangeScene();
}

void ConsentManagementSystem::reflect(engine::Reflector<ConsentManagementSystem>& r) {
    r.operation("ChangeScene", &ConsentManagementSystem::ChangeScene);
}

ATELIER_REGISTER(ConsentManagementSystem)

}  // namespace game
