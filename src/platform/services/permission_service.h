#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// Runtime permissions as the operating system would grant them. The stand-in
// answers every request the way it is told to (the command line sets it):
// grant, or refuse. Each question and request is written to the platform log.
class PermissionService {
  public:
    enum class Policy { Grant, Refuse };

    PermissionService();
    ~PermissionService();
    PermissionService(const PermissionService&) = delete;
    PermissionService& operator=(const PermissionService&) = delete;

    // The service the app made (the most recently created), or the game's
    // default one, which grants.
    static PermissionService& current();

    // "grant" or "refuse"; false for anything else.
    static bool parsePolicy(std::string_view text, Policy& policy);
    void setPolicy(Policy policy) { policy_ = policy; }
    Policy policy() const { return policy_; }

    bool HasUserAuthorizedPermission(const std::string& permission) const;
    // Asks the player; the answer is the policy's and holds until asked again.
    void RequestUserPermission(const std::string& permission);

    int requests(const std::string& permission) const;

  private:
    Policy policy_ = Policy::Grant;
    std::map<std::string, bool> granted_;
    std::map<std::string, int> requests_;
    PermissionService* previous_ = nullptr;
};

}  // namespace engine
