/*
 * Turns the program's arguments into an Options value, or into an exit code and a text to print.
 * parseCommandLine binds each option to a field of Options or to a local string, lets CLI11 parse
 * and check them one by one, and then converts the strings to paths. The rule that ties the kill
 * sweep to headless runs spans several options, so it is tested after parsing. Nothing here prints
 * or exits; a result without options tells the caller to stop.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

namespace app {

namespace {
// Each frame of a kill sweep is one forked copy of the game.
constexpr long kMostKillSweepFrames = 1000;
}  // namespace

std::string version() {
#ifdef ATELIER_VERSION
    return std::string("Beauty Atelier ") + ATELIER_VERSION;
#else
    return "Beauty Atelier (development build)";
#endif
}

// A variable that is set but empty counts as unset; otherwise an empty XDG_DATA_HOME would give a
// path relative to the working directory. The folder is only named here, not created.
std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "beauty-atelier";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/beauty-atelier";
    return std::filesystem::current_path() / "beauty-atelier-data";
}

ParseResult parseCommandLine(int argc, const char* const* argv) {
    Options o;
    // CLI11 writes into these during parse(), so they must live until then. An option that is not
    // given leaves its string empty, which the runner reads as not set.
    std::string script, record, shots, dataDir, assets, gallery, pick;
    CLI::App cli{
        "Beauty Atelier: make lipstick, blush, eye shadow and face masks for your customers."};
    cli.set_version_flag("--version", version());

    const char* play = "Play";
    cli.add_option("--data-dir", dataDir, "Where the saves, log, analytics and gallery live")
        ->group(play);
    cli.add_option("--scene", o.scene, "Start in the named scene instead of the first")
        ->group(play);
    cli.add_option("--gallery", gallery, "Folder that holds the photo albums")->group(play);

    const char* automation = "Automation";
    cli.add_flag("--headless", o.headless,
                 "Run without a window (simulated clock, 60 frames a second)")
        ->group(automation);
    cli.add_option("--script", script, "Play an input script (JSON lines)")
        ->check(CLI::ExistingFile)
        ->group(automation);
    cli.add_option("--record", record, "Write the player's input as an input script")
        ->group(automation);
    cli.add_option("--shots", shots, "Write screenshots into this folder")->group(automation);
    cli.add_option("--seed", o.seed, "Seed of the random source")->group(automation);
    // Zero passes the check and leaves the end to the runner: 60 game-clock seconds without a
    // script, no limit with one.
    cli.add_option("--max-seconds", o.maxSeconds,
                   "End a headless run after this many game-clock seconds")
        ->check(CLI::NonNegativeNumber)
        ->group(automation);
    // Width and height are also the size asked for a window when no earlier size is remembered.
    // Each is checked alone, so 4320 by 160 passes.
    cli.add_option("--width", o.width, "Headless frame width in pixels")
        ->check(CLI::Range(90, 4320))
        ->group(automation);
    cli.add_option("--height", o.height, "Headless frame height in pixels")
        ->check(CLI::Range(160, 7680))
        ->group(automation);
    cli.add_option("--pick", pick, "Picture the gallery picker answers with")
        ->check(CLI::ExistingFile)
        ->group(automation);

    const char* services = "Services";
    // No membership check as for --consent, because a file path is allowed here too.
    cli.add_option(
           "--ads", o.ads,
           "Ads stand-in profile (fill, nofill, error, slow, tiers, showfail) or a JSON file")
        ->group(services);
    cli.add_option(
           "--consent", o.consent,
           "Consent stand-in profile (required, not-required, error-update, error-form, denied)")
        ->check(CLI::IsMember({"required", "not-required", "error-update", "error-form", "denied"}))
        ->group(services);
    cli.add_flag("--offline", o.offline, "Start with the network unreachable")->group(services);
    // The runner hands this word to parsePolicy without looking at the outcome, so this check is
    // what turns a misspelling into an error.
    cli.add_option("--permissions", o.permissions,
                   "How runtime permission requests are answered (grant, refuse)")
        ->check(CLI::IsMember({"grant", "refuse"}))
        ->group(services);

    const char* diagnostics = "Diagnostics";
    cli.add_flag("--verbose", o.verbose,
                 "Echo the whole log on the console, not only warnings and errors")
        ->group(diagnostics);
    cli.add_flag("--check-scenes", o.checkScenes, "Validate every scene of the build list and exit")
        ->group(diagnostics);
    cli.add_flag("--dump-prefs", o.dumpPrefs, "Print the stored player state as JSON and exit")
        ->group(diagnostics);
    cli.add_option("--assets", assets, "Asset folder (scenes, sprites)")
        ->check(CLI::ExistingDirectory)
        ->group(diagnostics);
    // Two values are required, so a non-empty killSweep holds both FIRST and LAST; the indexing
    // after the parse relies on it.
    cli.add_option("--kill-sweep", o.killSweep,
                   "Headless: kill a copy of the run (SIGKILL) at each frame FIRST to LAST, "
                   "keeping each copy's store in kill-sweep/<frame>/ of the data directory")
        ->expected(2)
        ->check(CLI::Range(1L, 1000000L))
        ->group(diagnostics);
    cli.add_flag("--startup-times", o.startUpTimes,
                 "Print when each start-up step began and ended, in microseconds on the "
                 "monotonic clock, once the window first shows a frame")
        ->group(diagnostics);

    ParseResult result;
    // CLI11 reports help and version by throwing types derived from ParseError, so they must be
    // caught ahead of it. In the other order --help would end as an error with exit code 2.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // exitCode keeps its 0 and options stays empty: a text to print, then a successful end.
        result.message = cli.help();
        return result;
    } catch (const CLI::CallForVersion&) {
        result.message = version() + "\n";
        return result;
    } catch (const CLI::ParseError& e) {
        result.exitCode = 2;
        result.message =
            std::string("atelier: ") + e.what() + "\nRun with --help for the options.\n";
        return result;
    }
    o.script = script;
    o.record = record;
    o.shots = shots;
    o.assets = assets;
    o.gallery = gallery;
    o.pick = pick;
    o.dataDir = dataDir.empty() ? defaultDataDir() : std::filesystem::path(dataDir);
    // The empty test comes first because the others index the vector. The limit is on the
    // distance: 10 to 1010 is 1000 apart and passes, 10 to 1011 is refused.
    if (!o.killSweep.empty() && (!o.headless || o.killSweep[1] < o.killSweep[0] ||
                                 o.killSweep[1] - o.killSweep[0] > kMostKillSweepFrames)) {
        result.exitCode = 2;
        result.message = "atelier: --kill-sweep needs --headless and FIRST <= LAST, at most " +
                         std::to_string(kMostKillSweepFrames) + " frames apart\n";
        return result;
    }
    result.options = o;
    return result;
}

}  // namespace app
