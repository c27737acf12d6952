/*
 * Shows and sets the time of day and shows the day count. The clock holds the time as a fraction
 * of a day, and both ways of writing it, hours with minutes or ticks, are turned into that
 * fraction and meet in change_time.
 */
#include "builtin/game/commands/command_table.h"
#include "builtin/game/commands/parameters.h"

namespace loam {
namespace {

constexpr int minutes_per_day = 24 * 60;
constexpr double ticks_per_day = 24000;

std::string clock_text(int minutes) {
  // Pads the minutes by hand: 65 gives "1:05".
  return cat(minutes / 60, minutes % 60 < 10 ? ":0" : ":", minutes % 60);
}

Reply change_time(const CommandCall& call, double fraction, std::string_view as_logged) {
  call.engine.clock.set_time_of_day(fraction);
  call.engine.log.action(call.caller, " sets time to ", as_logged);
  return succeed("Time of day changed.");
}

Reply set_clock_time(const CommandCall& call, std::optional<int> hour, std::optional<int> minute) {
  // Empty here means too many digits to hold. No lower bound is needed, as the caller passes on
  // only digits.
  if (!hour || *hour > 23) return refuse("Invalid hour (must be between 0 and 23 inclusive).");
  if (!minute || *minute > 59) return refuse("Invalid minute (must be between 0 and 59 inclusive).");
  const int minutes = *hour * 60 + *minute;
  // 6:30 is 390 minutes, and 390 / 1440 is about 0.27.
  return change_time(call, static_cast<double>(minutes) / minutes_per_day, clock_text(minutes));
}

Reply time(const CommandCall& call) {
  if (call.param.empty()) {
    // Without the tolerance a time that was just set could read as the minute before.
    const double minutes = call.engine.clock.time_of_day() * minutes_per_day + time_tolerance;
    // The remainder turns a sum that reaches 1440 into "0:00", where "24:00" would show otherwise.
    return succeed("Current time is ", clock_text(static_cast<int>(minutes) % minutes_per_day));
  }
  // Reading the time is open to everyone, so the privilege is checked here and not in the table.
  if (!call.holds("settime")) return refuse_for_lack_of("settime", ".");

  std::string_view rest = call.param;
  const std::string_view hour = take_digits(rest), colon = take_run(rest, ":"), minute = take_digits(rest);
  // Needs exactly one colon with digits on both sides and nothing after. Anything else is tried as
  // a tick count, so a plain "12" means 12 ticks, not noon.
  if (!hour.empty() && colon == ":" && !minute.empty() && rest.empty()) {
    return set_clock_time(call, parse_int(hour), parse_int(minute));
  }
  const auto ticks = parse_number(call.param);
  if (!ticks) return refuse("Invalid time.");
  // fmod keeps the sign of its first argument, so a negative remainder is lifted by a day: 30000
  // becomes 6000, or 0.25, and -6000 becomes 18000, or 0.75. The log shows the number before
  // wrapping.
  const double remainder = std::fmod(*ticks, ticks_per_day);
  return change_time(call, (remainder < 0 ? remainder + ticks_per_day : remainder) / ticks_per_day,
                     cat(*ticks));
}

Reply days(const CommandCall& call) { return succeed("Current day is ", call.engine.clock.day_count()); }

}  // namespace

CommandTable time_commands() {
  return {
      {"time", "<0..23>:<0..59> | <0..24000>", "Set time of day", "", time},
      {"days", "", "Display day count", "", days},
  };
}

}  // namespace loam
