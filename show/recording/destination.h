#pragma once
// Where a recording is written: a temporary file beside the final name, renamed onto it only
// once the file is whole, so no half-written file ever stands under the name the user gave.
// Only a plain file the user may write is replaced, and it keeps its rights: a write-protected
// file, a link, a device, a pipe or a directory under that name is refused before anything is
// filmed, and left as it was.

#include <span>
#include <string>

namespace Uoskeva::Record {

class TDestination {
  public:
    explicit TDestination(std::string path);
    // Removes the temporary file unless it was committed.
    ~TDestination();
    TDestination(const TDestination&) = delete;
    TDestination& operator=(const TDestination&) = delete;

    // False, with Error() set, when no file can be made beside the final name, or what stands
    // under it may not be replaced.
    bool Ready() const { return !Temporary.empty(); }
    const std::string& TemporaryPath() const { return Temporary; }
    const std::string& FinalPath() const { return Final; }
    // The final name as messages print it.
    const std::string& Name() const { return Printed; }
    // Writes `bytes` into the temporary file; false, with Error() saying why, when the
    // system refuses them (a full disk, a file size limit).
    bool Write(std::span<const char> bytes);
    // Renames the temporary file onto the final name, unless what stands there now may not be
    // replaced.
    bool Commit();
    const std::string& Error() const { return Why; }

  private:
    bool Failed(int error);
    bool Refused(const std::string& reason);

    std::string Final;
    std::string Printed;
    std::string Temporary;
    std::string Why;
    bool Committed = false;
};

} // namespace Uoskeva::Record
