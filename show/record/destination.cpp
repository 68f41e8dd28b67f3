#include "destination.h"

#include "steer/printable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace Uoskeva::Record {

namespace {

// Temporary files are made with no rights for others; the finished file gets the rights a
// new file of the user gets.
void GiveUsualRights(int file) {
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(file, 0666 & ~mask);
}

} // namespace

TDestination::TDestination(std::string path) : Final(std::move(path)), Printed(Printable(Final)) {
    const std::filesystem::path final(Final);
    const std::filesystem::path directory =
        final.has_parent_path() ? final.parent_path() : std::filesystem::path(".");
    // Hidden, and unique: made with O_EXCL, so it never opens a file that already exists.
    const std::string hidden = std::string(".").append(final.filename().string()).append(".XXXXXX");
    const std::string pattern = (directory / hidden).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int file = mkstemp(name.data());
    if (file < 0) {
        Why = "cannot write " + Printed + ": " + std::strerror(errno);
        return;
    }
    GiveUsualRights(file);
    close(file);
    Temporary = name.data();
}

TDestination::~TDestination() {
    if (Ready() && !Committed) std::remove(Temporary.c_str());
}

bool TDestination::Write(std::span<const char> bytes) {
    const int file = open(Temporary.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    bool written = file >= 0;
    while (written && !bytes.empty()) {
        const ssize_t count = write(file, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count == 0) errno = EIO; // a regular file never takes nothing, but a loop must end
        written = count > 0;
        if (written) bytes = bytes.subspan(static_cast<size_t>(count));
    }
    // errno stays that of the first failure: close() succeeds after a refused write.
    const int failure = errno;
    if (file >= 0 && close(file) != 0 && written) return Failed(errno);
    return written || Failed(failure);
}

bool TDestination::Failed(int error) {
    Why = "cannot write " + Printed + ": " + std::strerror(error);
    return false;
}

bool TDestination::Commit() {
    if (std::rename(Temporary.c_str(), Final.c_str()) != 0) {
        Why = "cannot write " + Printed + ": " + std::strerror(errno);
        return false;
    }
    Committed = true;
    return true;
}

} // namespace Uoskeva::Record
