/*
 * Sends each line to memory, to the file if one is open, and to standard error from the echo level
 * up, then hands it to the observers. One mutex guards the lists and the file.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <iostream>

namespace engine {

void Log::openFile(const std::filesystem::path& file) {
    std::lock_guard lock(mutex_);
    // A stream that is still open would fail to open again.
    file_.close();
    file_.open(file, std::ios::app);
    if (!file_) std::cerr << "Could not open the log file " << file << "\n";
}

void Log::designerError(std::string_view line) {
    {
        // This scope ends before write(), which takes the same non-recursive mutex and would
        // deadlock.
        std::lock_guard lock(mutex_);
        if (std::find(seenDesignerErrors_.begin(), seenDesignerErrors_.end(), line) !=
            seenDesignerErrors_.end())
            return;
        seenDesignerErrors_.emplace_back(line);
    }
    write(Level::Error, line);
}

void Log::write(Level level, std::string_view line) {
    std::vector<std::function<void(Level, const std::string&)>> observers;
    std::string text(line);
    {
        std::lock_guard lock(mutex_);
        lines_.push_back(text);
        if (file_) file_ << text << '\n' << std::flush;
        if (echo_ && level >= echoLevel_) std::cerr << text << '\n';
        // Copied so the calls run after the lock is released: an observer may read the log or add
        // another observer without deadlocking.
        observers = observers_;
    }
    for (auto& fn : observers) fn(level, text);
}

std::vector<std::string> Log::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool Log::contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

void Log::addObserver(std::function<void(Level, const std::string&)> fn) {
    std::lock_guard lock(mutex_);
    observers_.push_back(std::move(fn));
}

}  // namespace engine
