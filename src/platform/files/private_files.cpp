#include "platform/files/private_files.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string lastError() {
    return std::strerror(errno);
}

// Runs `write` on an open descriptor, then flushes it, to the disk when
// `durable` (a file that must outlive a power cut).
bool fill(int fd, const FileWriter& write, bool durable, std::string& error) {
    std::FILE* out = fdopen(fd, "wb");
    if (!out) {
        error = lastError();
        close(fd);
        return false;
    }
    bool ok = write(out, error);
    if (ok && (std::fflush(out) != 0 || (durable && fsync(fileno(out)) != 0))) {
        error = lastError();
        ok = false;
    }
    if (std::fclose(out) != 0 && ok) {
        error = lastError();
        ok = false;
    }
    return ok;
}

// Makes a rename inside `folder` survive a power cut.
void syncFolder(const fs::path& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

void keepNewFilesPrivate() {
    umask(077);
}

bool makePrivateFolder(const fs::path& folder, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    struct stat info {};
    if (ec || stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        error = ec ? ec.message() : std::string("Not a directory");
        return false;
    }
    // A folder made by an older version may still be open to others.
    if (info.st_uid == geteuid() && (info.st_mode & 077) != 0) chmod(folder.c_str(), 0700);
    return true;
}

bool makeOwnFolder(const fs::path& folder, std::string& error) {
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error = "cannot create the folder " + folder.string() + ": " + lastError();
        return false;
    }
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid()) {
        error = folder.string() + " is not a folder of the game's own (a link, or someone else's)";
        return false;
    }
    if ((info.st_mode & 077) != 0) chmod(folder.c_str(), 0700);
    return true;
}

bool writeFileWhole(const fs::path& file, const FileWriter& write, std::string& error) {
    std::string temporary = (file.parent_path() / ("." + file.filename().string() + ".XXXXXX"));
    // mkstemp makes a new file of its own (0600): nothing planted is written through.
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        error = "cannot create a file in " + file.parent_path().string() + ": " + lastError();
        return false;
    }
    if (!fill(fd, write, true, error)) {
        unlink(temporary.c_str());
        error = "cannot write " + file.string() + ": " + error;
        return false;
    }
    // The rename replaces whatever has the name, a link included, never its target.
    if (std::rename(temporary.c_str(), file.c_str()) != 0) {
        error = "cannot write " + file.string() + ": " + lastError();
        unlink(temporary.c_str());
        return false;
    }
    syncFolder(file.parent_path());
    return true;
}

bool writeNewFile(const fs::path& file, const FileWriter& write, std::string& error) {
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot create " + file.string() + ": " + lastError();
        return false;
    }
    if (!fill(fd, write, false, error)) {
        unlink(file.c_str());
        error = "cannot write " + file.string() + ": " + error;
        return false;
    }
    return true;
}

namespace {

// Hands `out` to one of SDL's savers, which closes only its own stream.
bool saveThrough(int (*save)(SDL_Surface*, SDL_RWops*, int), SDL_Surface* surface, std::FILE* out,
                 std::string& error) {
    SDL_RWops* stream = SDL_RWFromFP(out, SDL_FALSE);
    if (!stream || save(surface, stream, 1) != 0) {
        error = SDL_GetError();  // SDL_image reports through SDL's error too
        return false;
    }
    return true;
}

}  // namespace

bool writePng(SDL_Surface* surface, std::FILE* out, std::string& error) {
    return saveThrough(IMG_SavePNG_RW, surface, out, error);
}

bool writeBmp(SDL_Surface* surface, std::FILE* out, std::string& error) {
    return saveThrough(SDL_SaveBMP_RW, surface, out, error);
}

}  // namespace engine
