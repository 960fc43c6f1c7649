// Writes scene files in the one form they are kept in, so that diffs show
// only what a designer changed: two-space indent, keys in the order the file
// has them, short lists of numbers (vectors, colours) on one line, everything
// else one entry a line.
//
//   atelier-format-scenes FILE|FOLDER...          rewrite in place
//   atelier-format-scenes --check FILE|FOLDER...  list files not in that form, exit 1
//
// A folder stands for every .json file below it.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Lists of numbers at most this wide are written on one line.
constexpr size_t kShortList = 72;

std::string scalar(const Json& v) {
    return v.dump(-1, ' ', false, Json::error_handler_t::strict);
}

// Separators go before every element but the first, giving "[1, 2, 3]"; an empty list gives "[]".
std::string inlineNumbers(const Json& list) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i) out += (i ? ", " : "") + scalar(list[i]);
    return out + "]";
}

// The width covers brackets and separators but not the indent or key in front. An empty list
// passes, while a single non-number, such as a nested list, makes the whole list go one entry a
// line.
bool shortNumberList(const Json& list) {
    return std::all_of(list.begin(), list.end(), [](const Json& e) { return e.is_number(); }) &&
           inlineNumbers(list).size() <= kShortList;
}

// Appends the value at the current position: the caller has already written the indent or key
// before it and adds the comma or newline after it. The indent passed in is therefore used only
// for the closing bracket, and entries sit two spaces deeper.
void write(const Json& v, int indent, std::string& out) {
    const std::string inner(static_cast<size_t>(indent + 2), ' ');
    if (v.is_object() && !v.empty()) {
        out += "{\n";
        size_t i = 0;
        for (auto it = v.begin(); it != v.end(); ++it, ++i) {
            // Passing the key through scalar gives it the same quoting and escaping as any string
            // value.
            out += inner + scalar(Json(it.key())) + ": ";
            write(it.value(), indent + 2, out);
            out += i + 1 < v.size() ? ",\n" : "\n";
        }
        out += std::string(static_cast<size_t>(indent), ' ') + "}";
    } else if (v.is_array() && !v.empty() && !shortNumberList(v)) {
        out += "[\n";
        for (size_t i = 0; i < v.size(); ++i) {
            out += inner;
            write(v[i], indent + 2, out);
            out += i + 1 < v.size() ? ",\n" : "\n";
        }
        out += std::string(static_cast<size_t>(indent), ' ') + "]";
    } else if (v.is_array()) {
        // Only empty lists and short number lists get this far, as the branch above takes all
        // other lists.
        out += inlineNumbers(v);
    } else {
        // Empty objects land here too and are written as "{}".
        out += scalar(v);
    }
}

// The text ends in exactly one newline, so a file without it counts as not formatted.
std::string canonical(const Json& doc) {
    std::string out;
    write(doc, 0, out);
    return out + "\n";
}

// Files follow the order of the arguments. ok is only ever set to false here, so the caller must
// start it as true; a missing path is reported and the rest are still collected.
std::vector<fs::path> sceneFiles(const std::vector<std::string>& args, bool& ok) {
    std::vector<fs::path> files;
    for (const auto& a : args) {
        std::error_code ec;
        if (fs::is_directory(a, ec)) {
            std::vector<fs::path> found;
            for (const auto& e : fs::recursive_directory_iterator(a))
                if (e.is_regular_file() && e.path().extension() == ".json")
                    found.push_back(e.path());
            // Directory iteration has no guaranteed order, so sorting keeps the output the same
            // from run to run.
            std::sort(found.begin(), found.end());
            files.insert(files.end(), found.begin(), found.end());
        } else if (fs::is_regular_file(a, ec)) {
            // A file named directly is taken whatever its extension; the .json test applies only
            // inside folders.
            files.emplace_back(a);
        } else {
            std::cerr << a << ": no such file or folder\n";
            ok = false;
        }
    }
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--check")
            check = true;
        else
            args.push_back(a);
    }
    if (args.empty()) {
        std::cerr << "usage: atelier-format-scenes [--check] FILE|FOLDER...\n";
        return 2;
    }
    bool ok = true;
    int unformatted = 0;
    for (const fs::path& file : sceneFiles(args, ok)) {
        // Binary mode keeps line endings untouched, which the byte-for-byte comparison below
        // relies on.
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::cerr << file.string() << ": cannot be opened\n";
            ok = false;
            continue;
        }
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        // With exceptions turned off, a syntax error yields a discarded value, so one bad file
        // does not stop the run.
        const Json doc = Json::parse(text, nullptr, false);
        if (doc.is_discarded()) {
            std::cerr << file.string() << ": malformed JSON, left as it is\n";
            ok = false;
            continue;
        }
        const std::string formatted = canonical(doc);
        // A file already in form is never opened for writing.
        if (formatted == text) continue;
        ++unformatted;
        if (check) {
            std::cout << file.string()
                      << ": not in canonical form (run atelier-format-scenes on it)\n";
        } else if (!(std::ofstream(file, std::ios::binary) << formatted)) {
            std::cerr << file.string() << ": cannot be written\n";
            ok = false;
        } else {
            std::cout << "formatted " << file.string() << "\n";
        }
    }
    // Errors outrank formatting differences: a --check run with both returns 2, not 1. Without
    // --check, rewritten files still give 0.
    if (!ok) return 2;
    return check && unformatted ? 1 : 0;
}
