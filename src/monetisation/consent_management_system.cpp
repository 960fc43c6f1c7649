/*
 * Holds back the scene change until the consent flow has answered. Start calls GatherConsent with
 * a continuation that opens scene 1, and GatherConsent runs it directly when there is nothing to
 * ask, or hands it through the consent service's callbacks. Errors go the same way as success,
 * through goOn, so a failed request still leads on.
 */
#include "monetisation/consent_management_system.h"

#include "platform/core/engine.h"
#include "platform/data/reflection.h"
#include "platform/services/services.h"

namespace game {

namespace {
// Null when no services exist, which GatherConsent treats like being offline.
engine::ConsentService* consent() {
    return engine::Services::exists() ? &engine::Services::current().consent() : nullptr;
}

// An error is only logged: whether or not ads may be requested, the game
// goes on.
engine::ConsentService::Answer goOn(std::function<void()> next) {
    return [next = std::move(next)](std::optional<engine::ConsentError> error) {
        if (error) engine::log().info(error->toString());
        next();
    };
}
}  // namespace

void ConsentManagementSystem::ChangeScene() {
    engine::Engine::current().scenes().loadScene(1);
}

void ConsentManagementSystem::GatherConsent(std::function<void()> done) {
    // Done ahead of the early return, so the setting is also made when the network is unreachable.
    if (engine::Services::exists()) engine::Services::current().ads().setMainThreadDelivery(true);
    if (!engine::Engine::current().network().reachable() || !consent()) {
        done();
        return;
    }
    engine::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    consent()->requestConsentInfoUpdate(
        request, [done = std::move(done)](std::optional<engine::ConsentError> error) {
            // A failed update skips the form: goOn logs the error and runs `done` here. Otherwise
            // the form step takes over `done`, so just one of the two paths runs it.
            if (error) return goOn(done)(error);
            consent()->loadAndShowConsentFormIfRequired(goOn(done));
        });
}

// A player who declined must not be left in the first scene either.
void ConsentManagementSystem::Start() {
    // The answer can arrive after this component is gone, so the callback holds a Ref and tests it
    // instead of using a bare `this`.
    engine::Ref<ConsentManagementSystem> self(this);
    GatherConsent([self] {
        if (self) self->ChangeScene();
    });
}

void ConsentManagementSystem::reflect(engine::Reflector<ConsentManagementSystem>& r) {
    r.operation("ChangeScene", &ConsentManagementSystem::ChangeScene);
}

ATELIER_REGISTER(ConsentManagementSystem)

}  // namespace game
