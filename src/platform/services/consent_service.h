#pragma once
// The consent stand-in: updates the player's consent information, shows the
// consent message when it is required (an overlay with accept and decline)
// and tells whether ads may be requested. The answer the player gave is kept
// in consent.json in the data directory, so it is asked only once.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/service_timers.h"

namespace engine {

class Engine;

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

// --consent profiles:
//   required      the message is required; headless runs accept it
//   not-required  no message is needed; ads may be requested
//   error-update  updating the consent information fails
//   error-form    the information says required, but the message fails to load
//   denied        the message is required; headless runs decline it
enum class ConsentProfile { Required, NotRequired, ErrorUpdate, ErrorForm, Denied };
std::optional<ConsentProfile> consentProfileNamed(std::string_view name);

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

struct ConsentError {
    int code = 0;
    std::string message;
    std::string toString() const;
};

class ConsentService;

// Draws the consent message while it is up.
class ConsentPresenter {
  public:
    virtual ~ConsentPresenter() = default;
    virtual void present(ConsentService& consent) = 0;
};

class ConsentService {
  public:
    using Answer = std::function<void(std::optional<ConsentError>)>;

    explicit ConsentService(Engine& engine);

    // `file`: where the player's answer is kept (empty: nowhere).
    // `playerAnswers`: in the window the player answers; headless runs
    // answer for the profile after a short while.
    void configure(ConsentProfile profile, std::filesystem::path file, bool playerAnswers);

    // Answers on the main thread with an error or none.
    void requestConsentInfoUpdate(const ConsentRequestParameters& params, Answer done);
    // Shows the message if the information says it is required; answers once
    // it was dismissed or found not required.
    void loadAndShowConsentFormIfRequired(Answer done);
    bool canRequestAds() const;
    ConsentStatus status() const { return status_; }

    // The message on screen, and the player's answer to it.
    bool formShowing() const { return form_.has_value(); }
    void answerForm(bool accept);

    void update();
    void setPresenter(std::unique_ptr<ConsentPresenter> p) { presenter_ = std::move(p); }

    int updateRequests() const { return updateRequests_; }
    // Seconds a headless run leaves the message up before answering it.
    static constexpr double kHeadlessAnswerSeconds = 2.0;

  private:
    void answerLater(double seconds, Answer done, std::optional<ConsentError> error);
    void readRecord();
    void writeRecord() const;
    double now() const;

    Engine& engine_;
    ConsentProfile profile_ = ConsentProfile::NotRequired;
    std::filesystem::path file_;
    bool playerAnswers_ = false;
    bool underAge_ = false;
    ConsentStatus status_ = ConsentStatus::Unknown;
    std::optional<bool> accepted_;  // the stored answer
    std::optional<Answer> form_;    // the message is up; answered on dismissal
    ServiceTimers timers_;
    std::unique_ptr<ConsentPresenter> presenter_;
    int updateRequests_ = 0;
    int formSerial_ = 0;
};

}  // namespace engine
