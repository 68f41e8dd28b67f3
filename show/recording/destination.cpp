#include "destination.h"

#include "desktop/present/printable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

namespace Uoskeva::Record {

namespace {

// Temporary files are made with no rights for others; the finished file gets the rights of
// the file it replaces (a private recording stays private), or those a new file of the user
// gets.
void GiveRights(int file, std::optional<mode_t> replaced) {
    if (replaced) {
        fchmod(file, *replaced & 0777);
        return;
    }
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(file, 0666 & ~mask);
}

// Why what stands under `path` may not be replaced by a recording, or nothing when nothing
// stands there or a plain file the user may write does. A rename would put a plain file in the
// place of a link, a device or a pipe, and would replace a file the user protected from
// writing (the directory's rights allow it, the file's are never asked), so they are refused
// as opening them for writing would not be.
std::optional<std::string> WhyNotReplaced(const std::string& path, std::optional<mode_t>& mode) {
    struct stat status {};
    mode.reset();
    if (lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return std::strerror(errno);
    }
    if (S_ISLNK(status.st_mode)) return "it is a symbolic link, which would be replaced";
    if (S_ISDIR(status.st_mode)) return std::strerror(EISDIR);
    if (!S_ISREG(status.st_mode)) return "it is not a plain file";
    // The superuser may write anything: a file with no write right at all was protected on
    // purpose all the same.
    if ((status.st_mode & 0222) == 0) return "it is write-protected";
    if (access(path.c_str(), W_OK) != 0) return std::strerror(errno);
    mode = status.st_mode;
    return std::nullopt;
}

} // namespace

TDestination::TDestination(std::string path) : Final(std::move(path)), Printed(Printable(Final)) {
    std::optional<mode_t> replaced;
    if (const auto why = WhyNotReplaced(Final, replaced)) {
        Refused(*why);
        return;
    }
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
        Failed(errno);
        return;
    }
    GiveRights(file, replaced);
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
    return Refused(std::strerror(error));
}

bool TDestination::Refused(const std::string& reason) {
    Why = "cannot write " + Printed + ": " + reason;
    return false;
}

bool TDestination::Commit() {
    // Something may have taken the name while the show was filmed.
    std::optional<mode_t> replaced;
    if (const auto why = WhyNotReplaced(Final, replaced)) return Refused(*why);
    if (std::rename(Temporary.c_str(), Final.c_str()) != 0) return Failed(errno);
    Committed = true;
    return true;
}

} // namespace Uoskeva::Record
