/*
 * Serves reads from values_, a full in-memory copy, and queues changes in pending_ until
 * commitFrame writes them as one batch. Opening ends in one of three states: the existing file, a
 * fresh file after a damaged one was moved aside, or memory only. In memory only, file_ is null
 * and the setters and deletes queue nothing, which is why commitFrame can use file_ unchecked once
 * pending_ has content.
 */
#include "platform/store/store.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/data/reflection.h"
#include "platform/store/move_aside.h"
#include "platform/store/prefs_file.h"

namespace engine {

namespace {

// About one second at 60 fps between attempts to save after a failure
// (disk full, storage removed), so a failing disk is not hit every frame.
constexpr int kFramesBetweenRetries = 60;

std::string quoted(const std::filesystem::path& path) {
    std::string text(1, '"');
    text += path.string();
    text += '"';
    return text;
}

struct Opened {
    std::unique_ptr<PrefsFile> file;
    PrefMap values;
};

// Lets exceptions through: the caller chooses between a fresh start and memory only by their type.
Opened openWritable(const std::filesystem::path& path, Log& log) {
    Opened opened;
    opened.file = std::make_unique<PrefsFile>(path);
    int unreadable = 0;
    opened.values = opened.file->load(unreadable);
    if (unreadable > 0)
        log.warning("Store: ignored " + std::to_string(unreadable) + " unreadable entries in " +
                    quoted(path) + ".");
    return opened;
}

// Keeps whatever can still be read from a file we may not write, so the
// player sees their progress even if this session's changes cannot be saved.
PrefMap readWhatWeCan(const std::filesystem::path& path) {
    int unreadable = 0;
    try {
        return PrefsFile::readOnly(path, unreadable);
    } catch (const std::exception&) {
        return {};
    }
}

Opened inMemory(PrefMap values = {}) {
    return Opened{nullptr, std::move(values)};
}

// Moving and reopening have separate handlers because the player's old data ends up in different
// places: still at path if the move failed, at aside if only the reopening did. The log message
// has to say which.
Opened startFresh(const std::filesystem::path& path, const std::string& reason, Log& log) {
    std::filesystem::path aside;
    try {
        aside = moveAside(path, std::chrono::system_clock::now());
    } catch (const std::exception& e) {
        log.error("Store: " + quoted(path) + " could not be read (" + reason +
                  ") nor moved aside (" + e.what() +
                  "); progress is kept in memory for this session.");
        return inMemory();
    }
    try {
        Opened fresh = openWritable(path, log);
        log.error("Store: " + quoted(path) + " could not be read (" + reason + "); moved it to " +
                  quoted(aside) + " and started a fresh store.");
        return fresh;
    } catch (const std::exception& e) {
        log.error("Store: " + quoted(path) + " could not be read (" + reason + "); moved it to " +
                  quoted(aside) + " but a fresh store could not be started (" + e.what() +
                  "); progress is kept in memory for this session.");
        return inMemory();
    }
}

Opened open(const std::filesystem::path& path, Log& log) {
    if (path.empty()) return inMemory();
    // Kept, not thrown: if the open then fails too, the folder's error is the root cause and is
    // logged in place of SQLite's.
    std::error_code folderError;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), folderError);
    try {
        // DamagedStoreFile must be caught before std::exception, its base, or a damaged file would
        // never be moved aside.
        return openWritable(path, log);
    } catch (const DamagedStoreFile& e) {
        return startFresh(path, e.what(), log);
    } catch (const std::exception& e) {
        const std::string reason = folderError ? folderError.message() : e.what();
        log.error("Store: cannot save to " + quoted(path) + " (" + reason +
                  "); progress is kept in memory for this session.");
        return inMemory(readWhatWeCan(path));
    }
}

// Floats print in their shortest exact form (0.1, not 0.10000000149).
nlohmann::json floatJson(float value) {
    // JSON has no numbers for NaN or the infinities, so they become strings.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    // Widening 0.1f directly would give 0.10000000149; going through its shortest text gives the
    // double nearest 0.1. to_chars writes no terminator, hence the std::string.
    return std::strtod(std::string(text, end).c_str(), nullptr);
}

}  // namespace

Store::Store(const std::filesystem::path& file, Log& log) : log_(log), fileName_(file) {
    Opened opened = open(file, log);
    file_ = std::move(opened.file);
    values_ = std::move(opened.values);
}

Store::~Store() {
    // Last chance for a save that failed earlier in the session.
    framesUntilRetry_ = 0;
    commitFrame();
}

// Null both for a missing key and for a value of another type. The pointer refers into values_, so
// use it before the key is changed or removed.
template <class T>
const T* Store::find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

const PrefValue* Store::value(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int Store::getInt(std::string_view key, int absent) const {
    const auto* value = find<int32_t>(key);
    return value ? *value : absent;
}

float Store::getFloat(std::string_view key, float absent) const {
    const auto* value = find<float>(key);
    return value ? *value : absent;
}

std::string Store::getString(std::string_view key, std::string absent) const {
    const auto* value = find<std::string>(key);
    return value ? *value : absent;
}

// The queue takes a copy first because the second line moves value away. Setting a key to 3 and
// then 5 in one frame leaves one entry, 5.
void Store::set(std::string_view key, PrefValue value) {
    if (file_) pending_.entries.insert_or_assign(std::string(key), value);
    values_.insert_or_assign(std::string(key), std::move(value));
}

// Queued even when values_ lacks the key: loading skips unreadable rows, and this still removes
// such a row from the file.
void Store::deleteKey(std::string_view key) {
    if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
    if (file_) pending_.entries.insert_or_assign(std::string(key), std::nullopt);
}

// Earlier queued writes are dropped because the wipe would erase them anyway. Set a, deleteAll,
// set b leaves wipeAll plus b, and the file applies the wipe before the entries.
void Store::deleteAll() {
    values_.clear();
    if (!file_) return;
    pending_.clear();
    pending_.wipeAll = true;
}

nlohmann::json Store::dump() const {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (const auto* i = std::get_if<int32_t>(&value))
            out[key] = {{"type", "int"}, {"value", *i}};
        else if (const auto* f = std::get_if<float>(&value))
            out[key] = {{"type", "float"}, {"value", floatJson(*f)}};
        else
            out[key] = {{"type", "string"}, {"value", std::get<std::string>(value)}};
    }
    return out;
}

// release, unlike reset, does not run the destructor that would close the inherited connection.
// The new file's rows are not loaded: values_ carries on as it is, and pending_ goes to the new
// file at the next commit.
void Store::continueIn(const std::filesystem::path& file) {
    static_cast<void>(file_.release());
    file_ = std::make_unique<PrefsFile>(file);
    fileName_ = file;
}

// The wait counts only calls that have something pending: after a failure the next 60 such calls
// return early and the 61st tries again.
void Store::commitFrame() {
    if (pending_.empty()) return;
    if (framesUntilRetry_ > 0) {
        --framesUntilRetry_;
        return;
    }
    try {
        file_->write(pending_);
        // Cleared only once write has returned; a failed write rolls back, so the whole batch can
        // be replayed.
        pending_.clear();
        reportedSaveFailure_ = false;
    } catch (const std::exception& e) {
        // Keep the changes: they stay visible and are saved on a later try.
        framesUntilRetry_ = kFramesBetweenRetries;
        // One message per run of failures; a successful save rearms it.
        if (reportedSaveFailure_) return;
        reportedSaveFailure_ = true;
        log_.error("Store: saving progress to " + quoted(fileName_) + " failed (" + e.what() +
                   "); will keep trying.");
    }
}

}  // namespace engine
