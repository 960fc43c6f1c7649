/*
 * Drives the built game from outside, as a child process, and gives tests a scratch folder to run
 * it in. The helpers of AppTest put together an argument list and pass it to runGame(), which
 * quotes it, captures both output streams through temporary files and returns them with the exit
 * status. The other helpers read back what a run left in the folder.
 */
#include "app_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace apptest {

namespace {

// Single quotes keep every character as it is for the shell.
std::string shellQuoted(const std::string& s) {
    std::string out = "'";
    // A single quote cannot stand inside single quotes, so each one closes the string, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string slurp(const std::filesystem::path& file) {
    // A file that cannot be opened gives an empty string, not an error.
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

std::filesystem::path assetDir() {
    return ATELIER_ASSET_DIR;
}

RunResult runGame(const std::vector<std::string>& args) {
    // The process id keeps test processes running side by side apart, the serial the runs within
    // one process.
    static int serial = 0;
    const auto base = std::filesystem::temp_directory_path() /
                      ("atelier-run-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
    std::string command =
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + shellQuoted(ATELIER_BINARY);
    for (auto& a : args) command += " " + shellQuoted(a);
    command +=
        " >" + shellQuoted(base.string() + ".out") + " 2>" + shellQuoted(base.string() + ".err");
    const int raw = std::system(command.c_str());
    RunResult r;
    // The status is decoded only when the command was started and exited; otherwise it is -1,
    // which no exit status can be.
    r.status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = slurp(base.string() + ".out");
    r.err = slurp(base.string() + ".err");
    std::filesystem::remove(base.string() + ".out");
    std::filesystem::remove(base.string() + ".err");
    return r;
}

AppTest::AppTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
        if (c == '/') c = '-';
    dir = std::filesystem::temp_directory_path() /
          ("atelier-" + name + "-" + std::to_string(getpid()));
    // Clears what an earlier process with the same id may have left. data() is not created here.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
}

AppTest::~AppTest() {
    std::error_code ec;
    // The overload with an error code does not throw, as a destructor must not.
    std::filesystem::remove_all(dir, ec);
}

std::filesystem::path AppTest::write(const std::string& name, const std::string& text) const {
    const auto file = dir / name;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // run reads it.
    std::ofstream(file) << text;
    return file;
}

std::string AppTest::read(const std::filesystem::path& file) const {
    return slurp(file);
}

std::vector<std::string> scriptArgs(const std::filesystem::path& script) {
    std::ifstream in(script);
    const std::string mark = "# args: ";
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(mark)) {
            std::istringstream words(line.substr(mark.size()));
            std::vector<std::string> args;
            // Words are split at white space and quotes mean nothing, so an argument cannot
            // contain a space.
            for (std::string word; words >> word;) args.push_back(word);
            return args;
        }
    ADD_FAILURE() << script << " has no \"# args:\" line";
    return {};
}

RunResult AppTest::playScript(const std::string& name) const {
    const auto script = std::filesystem::path(ATELIER_TEST_DIR) / "scripts" / name;
    std::vector<std::string> args = {
        "--headless", "--data-dir",   data().string(), "--shots", (dir / "shots").string(),
        "--script",   script.string()};
    for (auto& arg : scriptArgs(script)) args.push_back(arg);
    return runGame(args);
}

std::set<std::string> AppTest::shotNames() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "shots"))
        names.insert(entry.path().filename().string().substr(4));  // past "NNN-"
    return names;
}

bool AppTest::sent(const std::string& name) const {
    std::ifstream in(data() / "analytics.jsonl");
    // The closing quote keeps a name from matching a longer one that starts with it. The match is
    // on text, so it relies on there being no space after the colon.
    const std::string field = "\"event\":\"" + name + "\"";
    for (std::string line; std::getline(in, line);)
        if (line.find(field) != std::string::npos) return true;
    return false;
}

RunResult AppTest::demo(std::vector<std::string> extra) const {
    std::vector<std::string> args = {"--headless", "--scene", "Demo", "--data-dir",
                                     data().string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return runGame(args);
}

}  // namespace apptest
