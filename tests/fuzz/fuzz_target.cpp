#include "fuzz/fuzz_target.h"

#include <filesystem>
#include <fstream>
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
    const std::filesystem::path corpus = (*arguments)[*count - 1];
    if (!is_directory(corpus) || !is_empty(corpus)) return 0;
    int number = 0;
    for (const std::string& seed : Velmora::Fuzz::Seeds())
        std::ofstream(corpus / ("seed" + std::to_string(++number))) << seed;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    Velmora::Fuzz::Check({data, size});
    return 0;
}
