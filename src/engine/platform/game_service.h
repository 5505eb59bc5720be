#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/core/event.h"
#include "engine/core/system.h"

namespace encerrado {

/// Whoever keeps the player's achievements. Callbacks come on the main thread, in a later frame.
class GameService {
public:
  struct SignIn {
    bool success = false;
    std::string status;
  };

  virtual ~GameService() = default;

  /// Must come before a sign-in.
  virtual void activate() = 0;
  virtual void sign_in(std::function<void(const SignIn&)> done) = 0;
  virtual bool signed_in() const = 0;
  /// A code with which a server of the game's could act for the player; empty if there is none.
  virtual void request_server_access(std::function<void(const std::string& code)> done) = 0;
  /// At 100 percent the achievement is unlocked. Repeats are harmless.
  virtual void report_progress(const std::string& achievement, double percent, std::function<void(bool)> done) = 0;
  virtual void show_achievements() = 0;
};

/// The provider in use.
GameService& game_service();

/// Keeps achievements in the data folder, one identifier a line. It needs no account and has no server.
class LocalGameService : public GameService, public System {
public:
  /// The achievements screen listens to this.
  Event<> screen_requested;
  /// Raised the first time only, with the identifier.
  Event<const std::string&> newly_unlocked;

  const std::set<std::string>& unlocked() const { return unlocked_; }

  void activate() override;
  void sign_in(std::function<void(const SignIn&)> done) override;
  bool signed_in() const override { return signed_in_; }
  void request_server_access(std::function<void(const std::string&)> done) override;
  void report_progress(const std::string& achievement, double percent, std::function<void(bool)> done) override;
  void show_achievements() override { screen_requested(); }

private:
  bool unlock(const std::string& achievement);

  std::set<std::string> unlocked_;
  bool active_ = false;
  bool signed_in_ = false;
};

}  // namespace encerrado
