/*
 * Makes a uniquely named folder in the system's temporary directory, and removes it with its
 * content on destruction.
 */
#include "tests/kit/TemporaryFolder.h"

#include <fstream>

namespace Kit {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tintrove-test-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& relative, std::string_view bytes) const {
    const std::filesystem::path file = _path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

} // namespace Kit
