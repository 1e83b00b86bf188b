/*
 * Gives a test a fresh directory under the system's temp folder for as long as the object lives,
 * with a helper that writes files into it.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace testing_support {

// A folder of its own for one test, removed at the end.
class TempDir {
public:
    TempDir() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("kelo-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor,
        // which would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path write(const std::string& relative, const std::string& text) const {
        auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
