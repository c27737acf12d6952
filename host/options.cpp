/*
 * Turns the command line into `Options` with CLI11, taking the seed and the settings as plain text
 * first and converting them after the parse, so that bad ones end in an `Error` as the library's
 * own complaints do.
 */
#include "host/options.h"

#include <charconv>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

namespace loam {
namespace {

// Takes both the signed and the unsigned way to write 64 bits: -1 is read as 1 and negated modulo
// 2^64, which gives 18446744073709551615. A lone minus sign, trailing text and overflow are
// refused.
std::uint64_t parse_seed(std::string_view text) {
  const bool negative = text.starts_with('-');
  const char* const end = text.data() + text.size();
  std::uint64_t seed = 0;
  const auto parsed = std::from_chars(text.data() + negative, end, seed);
  if (parsed.ec != std::errc{} || parsed.ptr != end)
    throw Error("--seed takes a whole number of at most 64 bits");
  return negative ? -seed : seed;
}

// The first equals sign splits, so a=b=c gives the key a and the value b=c.
std::pair<std::string, std::string> parse_setting(std::string_view text) {
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) throw Error("--set takes KEY=VALUE");
  return {std::string(text.substr(0, equals)), std::string(text.substr(equals + 1))};
}

}  // namespace

Options parse_options(const std::vector<std::string>& arguments) {
  Options options;
  std::string world = "world", seed, script;
  std::vector<std::string> settings;

  CLI::App app("A voxel sandbox game, played through a console. Its command `help` lists the others.",
               "loam");
  app.add_option("--world", world, "The world's directory, created when missing (world)")->type_name("DIR");
  app.add_option("--seed", seed, "The seed of a new world")->type_name("N");
  app.add_flag("--multiplayer", options.engine.multiplayer, "Run as a server, with many players at a time");
  app.add_option("--platform", options.engine.platform, "What the game believes that it runs on (Linux)")
      ->type_name("NAME");
  // An option bound to a vector would otherwise also take the words after its value, and so SCRIPT
  // in `--set a=b SCRIPT`.
  app.add_option("--set", settings, "A setting for this run, over those in DIR/loam.conf")
      ->type_name("KEY=VALUE")
      ->allow_extra_args(false);
  app.add_flag("--json", options.json, "Answer each command with one line of JSON");
  app.add_option("SCRIPT", script, "A file of commands, in place of standard input")->type_name("");

  try {
    // CLI11 reads such a vector from the back, hence the reversed copy.
    app.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
  } catch (const CLI::CallForHelp&) {
    // `CallForHelp` is itself a `ParseError`, so it has to be caught first.
    return {.help = app.help()};
  } catch (const CLI::ParseError& error) {
    throw Error(cat(error.what(), "; see --help"));
  }

  if (world.empty()) throw Error("--world takes the name of a directory");
  options.engine.world_directory = world;
  // The count tells an empty seed, which is refused, from none at all.
  if (app.count("--seed") > 0) options.seed = parse_seed(seed);
  if (app.count("SCRIPT") > 0) options.script = script;
  for (const std::string& setting : settings) options.engine.settings.push_back(parse_setting(setting));
  return options;
}

}  // namespace loam
