#pragma once

#include <filesystem>
#include <string_view>

namespace Kit {

/// A new, empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& GetPath() const { return _path; }
    /// Makes the folders on the way, and gives the file's full path.
    std::filesystem::path Write(const std::filesystem::path& relative, std::string_view bytes) const;

private:
    std::filesystem::path _path;
};

} // namespace Kit
