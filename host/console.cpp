#include "host/console.h"

#include <algorithm>
#include <cctype>

#include "host/commands.h"
#include "host/line_reader.h"

namespace loam {
namespace {

constexpr std::size_t longest_chat_command_name = 40;

/// A chat command's failure bears its own name rather than that of `say`, which delivers it. Only the leading
/// letters count, for what follows may be a password.
std::string_view chat_command_name(std::string_view line) {
  const auto is_name_character = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  };
  const auto end = std::find_if_not(line.begin() + 1, line.end(), is_name_character);
  return line.substr(0, std::min<std::size_t>(end - line.begin(), longest_chat_command_name + 1));
}

}  // namespace

bool Console::execute(std::string_view line) {
  output.line_entered();
  if (trim(line).empty() || trim(line).starts_with('#')) return true;

  Answer answer;
  std::optional<std::string> error;
  try {
    answer = run_command(line);
  } catch (const std::exception& failure) {
    error = failure.what();
  }
  // Before the answer, which is the last chance to tell of what happens at shutdown.
  if (engine.should_stop()) shut_down();

  if (error) {
    output.fail(engine, *error);
  } else {
    output.answer(engine, answer);
  }
  return !error;
}

Answer Console::run_command(std::string_view line) {
  if (line.size() > max_line_length)
    throw CommandError(cat("the line is too long: at most ", max_line_length, " bytes"));
  line.remove_prefix(trim(line).data() - line.data());

  const bool is_chat_command = line.starts_with('/');
  const std::string_view name =
      is_chat_command ? chat_command_name(line) : line.substr(0, line.find_first_of(" \t"));
  const Command& command = find_command(is_chat_command ? "say" : name);
  Arguments arguments(is_chat_command ? line : line.substr(std::min(name.size() + 1, line.size())),
                      command.usage(), player_);
  try {
    return {command.run(*this, arguments), command.describe};
  } catch (const CommandError& error) {
    throw CommandError(cat(name, ": ", error.what()));
  }
}

Outcome Console::shut_down() {
  if (!shutdown_) shutdown_ = engine.shutdown();
  return *shutdown_;
}

void Console::step() {
  if (pace_) pace_->wait_for_step();
  engine.step();
  output.show_events(engine);
}

void Console::step_while(const std::function<bool()>& goes_on) {
  while (is_running() && goes_on()) step();
  // So that the answer tells how a save in these steps went.
  (void)engine.finish_saving();
  output.show_events(engine);
  // Refused if a handler failed in one of the steps.
  require(engine.run_guarded([] {}));
}

Outcome Console::join(const Login& login) {
  Outcome joined = engine.join(login);
  if (joined) player_ = engine.objects.player(login.name);
  return joined;
}

Client Console::client() const {
  if (!player_) throw CommandError("there is no current player; use `join NAME` or `as NAME`");
  return {engine, player_};
}

}  // namespace loam
