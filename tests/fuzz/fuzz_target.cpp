#include "fuzz/fuzz_target.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <span>
#include <stdexcept>

#include "support/memory_file_system.h"

namespace Velmora::Fuzz {

void Require(bool holds, std::string_view promise) {
    if (!holds) throw std::logic_error("Broken: " + std::string(promise));
}

void RequireNothingOutsideDataFolder(MemoryFileSystem& files) {
    for (const auto& [path, bytes] : files.Tree(""))
        Require(std::filesystem::path(path).lexically_normal().string().starts_with(dataFolder + "/"),
                "files stay in the data folder, unlike " + path);
}

}  // namespace Velmora::Fuzz

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    // The first folder named is the one that libFuzzer writes to, and the others are only read. A merge picks from
    // what it is given, and its empty folder is no corpus to seed.
    const std::span<char*> named(*arguments + 1, *count - 1);
    if (std::ranges::any_of(named, [](std::string_view argument) { return argument.starts_with("-merge"); })) return 0;
    const auto folder = std::ranges::find_if(
        named, [](const char* argument) { return argument[0] != '-' && std::filesystem::is_directory(argument); });
    if (folder == named.end()) return 0;
    const std::filesystem::path corpus = *folder;
    if (!is_empty(corpus)) return 0;
    int number = 0;
    for (const std::string& seed : Velmora::Fuzz::Seeds())
        std::ofstream(corpus / ("seed" + std::to_string(++number))) << seed;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    Velmora::Fuzz::Check({data, size});
    return 0;
}
