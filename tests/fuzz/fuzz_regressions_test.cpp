// Every input that ever crashed a fuzz target, replayed through the very
// code the target runs (here under the gcc build's sanitizers). A case
// passes when it finishes without a crash or a sanitizer report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_inputs.h"

namespace {

namespace fs = std::filesystem;

struct Regression {
    std::string target;  // the fuzz target's name, its folder in fuzz/regressions
    fs::path file;
};

std::vector<Regression> regressions() {
    std::vector<Regression> out;
    for (const char* target : {"scene_loader", "input_script"}) {
        const fs::path dir = fs::path(ATELIER_FUZZ_DIR) / "regressions" / target;
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.is_regular_file()) out.push_back({target, entry.path()});
    }
    std::sort(out.begin(), out.end(),
              [](const Regression& a, const Regression& b) { return a.file < b.file; });
    return out;
}

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FuzzRegression : public ::testing::TestWithParam<Regression> {};

TEST_P(FuzzRegression, RunsCleanly) {
    const Regression& r = GetParam();
    const std::string input = contents(r.file);
    if (r.target == "scene_loader")
        fuzz::loadScene(input);
    else
        fuzz::playInputScript(input);
}

INSTANTIATE_TEST_SUITE_P(Inputs, FuzzRegression, ::testing::ValuesIn(regressions()),
                         [](const auto& info) {
                             std::string name =
                                 info.param.target + "_" + info.param.file.stem().string();
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FuzzRegression);

}  // namespace
