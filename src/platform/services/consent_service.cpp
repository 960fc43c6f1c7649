/*
 * Runs the consent flow: an info update settles whether consent is needed, a form collects the
 * answer, and the answer is saved to a file for the next run. Delays run on timers_, stepped by
 * update(), and callbacks then go through the engine's main-thread queue, so no caller is answered
 * inside its own call. configure() comes first, as it loads the saved answer; a form appears only
 * after an update has set status_ to Required. form_ holds the waiting callback and also marks
 * that a form is up.
 */
#include "platform/services/consent_service.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/engine.h"
#include "platform/data/reflection.h"

namespace engine {

namespace {
constexpr double kAnswerSeconds = 0.3;
}

std::optional<ConsentProfile> consentProfileNamed(std::string_view name) {
    if (name == "required") return ConsentProfile::Required;
    if (name == "not-required") return ConsentProfile::NotRequired;
    if (name == "error-update") return ConsentProfile::ErrorUpdate;
    if (name == "error-form") return ConsentProfile::ErrorForm;
    if (name == "denied") return ConsentProfile::Denied;
    return std::nullopt;
}

std::string ConsentError::toString() const {
    return "Consent error " + std::to_string(code) + ": " + message;
}

ConsentService::ConsentService(Engine& engine) : engine_(engine) {}

void ConsentService::configure(ConsentProfile profile, std::filesystem::path file,
                               bool playerAnswers) {
    profile_ = profile;
    file_ = std::move(file);
    playerAnswers_ = playerAnswers;
    status_ = ConsentStatus::Unknown;
    accepted_.reset();
    readRecord();
}

double ConsentService::now() const {
    return engine_.clock().unscaledTime();
}

void ConsentService::answerLater(double seconds, Answer done, std::optional<ConsentError> error) {
    timers_.after(now(), seconds, [this, done = std::move(done), error] {
        engine_.mainThread().post([done, error] {
            if (done) done(error);
        });
    });
}

void ConsentService::requestConsentInfoUpdate(const ConsentRequestParameters& params, Answer done) {
    ++updateRequests_;
    underAge_ = params.tagForUnderAgeOfConsent;
    // A failed update leaves status_ and accepted_ as they were, so a saved acceptance still
    // counts while offline.
    if (!engine_.network().reachable())
        return answerLater(kAnswerSeconds, std::move(done),
                           ConsentError{2,
                                        "Network error: the consent information could not be "
                                        "updated."});
    if (profile_ == ConsentProfile::ErrorUpdate)
        return answerLater(kAnswerSeconds, std::move(done),
                           ConsentError{1,
                                        "Internal error: the consent information could not be "
                                        "updated."});
    timers_.after(now(), kAnswerSeconds, [this, done = std::move(done)] {
        // The test below is for a saved answer, not for a yes: a player who declined earlier also
        // gets Obtained and is not asked again.
        if (profile_ == ConsentProfile::NotRequired)
            status_ = ConsentStatus::NotRequired;
        else
            status_ = accepted_ ? ConsentStatus::Obtained : ConsentStatus::Required;
        engine_.mainThread().post([done] {
            if (done) done(std::nullopt);
        });
    });
}

void ConsentService::loadAndShowConsentFormIfRequired(Answer done) {
    // With status_ still Unknown this reports success without a form, so the info update has to
    // finish first.
    if (status_ != ConsentStatus::Required || form_)
        return answerLater(0.0, std::move(done), std::nullopt);
    if (profile_ == ConsentProfile::ErrorForm)
        return answerLater(kAnswerSeconds, std::move(done),
                           ConsentError{5,
                                        "Form unavailable: no consent message is set up for "
                                        "this app."});
    timers_.after(now(), kAnswerSeconds, [this, done = std::move(done)] {
        form_ = done;
        const int serial = ++formSerial_;
        if (playerAnswers_) return;
        // The serial ties this timer to its form: if form 1 was answered and form 2 is up, 1
        // differs from 2 and nothing happens.
        timers_.after(now(), kHeadlessAnswerSeconds, [this, serial] {
            if (form_ && serial == formSerial_) answerForm(profile_ != ConsentProfile::Denied);
        });
    });
}

// Obtained means an answer exists, yes or no; canRequestAds() looks at accepted_ for which.
// Clearing form_ makes a second press do nothing.
void ConsentService::answerForm(bool accept) {
    if (!form_) return;
    Answer done = std::move(*form_);
    form_.reset();
    accepted_ = accept;
    status_ = ConsentStatus::Obtained;
    writeRecord();
    engine_.mainThread().post([done] {
        if (done) done(std::nullopt);
    });
}

bool ConsentService::canRequestAds() const {
    switch (status_) {
        case ConsentStatus::NotRequired:
            return true;
        case ConsentStatus::Required:
            return false;
        case ConsentStatus::Obtained:
        case ConsentStatus::Unknown:
            // Unknown is judged by the saved record, so ads can start before this run's update: a
            // saved yes gives true, a saved no or no record gives false.
            return accepted_.value_or(false);
    }
    return false;
}

void ConsentService::update() {
    timers_.runDue(now());
    if (presenter_) presenter_->present(*this);
}

void ConsentService::readRecord() {
    if (file_.empty()) return;
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::ifstream in(file_);
    // The false argument makes a parse error return a discarded value instead of throwing, so
    // damaged text falls through to the rename below.
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_discarded() && j.is_object() && j.contains("accepted") &&
        j["accepted"].is_boolean()) {
        accepted_ = j["accepted"].get<bool>();
        return;
    }
    // A damaged record is kept aside for inspection; the player is asked again.
    auto aside = file_;
    aside += ".unreadable";
    std::filesystem::rename(file_, aside, ec);
    engine_.log().warning("Consent record " + file_.string() + " is unreadable; moved to " +
                          aside.string() + " and consent will be asked again");
}

// Needs accepted_ to hold a value, which answerForm() sets first. Writing to a temporary file and
// renaming it keeps the old record whole if the program stops midway through the write.
void ConsentService::writeRecord() const {
    if (file_.empty()) return;
    nlohmann::json j = {{"accepted", *accepted_}, {"underAgeOfConsent", underAge_}};
    auto temp = file_;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << j.dump() << '\n';
        if (!out) {
            engine_.log().warning("Consent record " + file_.string() + " could not be written");
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file_, ec);
    if (ec) engine_.log().warning("Consent record " + file_.string() + " could not be written");
}

}  // namespace engine
