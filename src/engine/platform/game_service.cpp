/*
 * Unlocked achievements live in a set and in a text file that is rewritten whole at each new
 * unlock. `activate` loads the file and settles whether `sign_in` can succeed; until the sign-in's
 * posted answer has run, `report_progress` refuses everything.
 */
#include "engine/platform/game_service.h"

#include <sstream>

#include "engine/platform/answers.h"
#include "engine/platform/files.h"

namespace encerrado {
namespace {

constexpr std::string_view record_name = "achievements.txt";

std::string record_file() {
  return the<DataFolder>().file(record_name);
}

}  // namespace

GameService& game_service() {
  return the<LocalGameService>();
}

void LocalGameService::activate() {
  const std::optional<std::string> record = files::read(record_file());
  // Signing in over a record that is there but cannot be read would replace it at the next unlock.
  active_ = record || !files::exists(record_file());
  std::istringstream lines{record.value_or("")};
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty()) unlocked_.insert(line);
  }
}

void LocalGameService::sign_in(std::function<void(const SignIn&)> done) {
  the<Answers>().post([this, done = std::move(done)] {
    signed_in_ = active_;
    done({signed_in_, signed_in_ ? "Success" : "Unavailable"});
  });
}

void LocalGameService::request_server_access(std::function<void(const std::string&)> done) {
  the<Answers>().post([done = std::move(done)] { done(""); });
}

void LocalGameService::report_progress(const std::string& achievement, double percent, std::function<void(bool)> done) {
  // Progress below 100 is accepted but not stored.
  const bool accepted = signed_in_ && (percent < 100 || unlock(achievement));
  the<Answers>().post([accepted, done = std::move(done)] { done(accepted); });
}

bool LocalGameService::unlock(const std::string& achievement) {
  // A line break would come back from the file as two identifiers, and `activate` skips empty
  // lines.
  if (achievement.empty() || achievement.find('\n') != std::string::npos) return false;
  if (unlocked_.contains(achievement)) return true;
  std::string record = achievement + '\n';
  for (const std::string& earlier : unlocked_) record += earlier + '\n';
  // The save comes before the set and the event, so a failed one leaves the achievement locked and
  // a later report tries again.
  if (!the<DataFolder>().save(record_name, record)) return false;
  unlocked_.insert(achievement);
  newly_unlocked(achievement);
  return true;
}

}  // namespace encerrado
