// A content file, read alone: JSON entries, floor maps and pictures. The input is the file's path in the content
// folder, a line break and its text. The loader may list mistakes, and must do nothing else.
#include "app/application.h"
#include "app/registered_types.h"
#include "fuzz/fuzz_target.h"

namespace Velmora {

std::vector<std::string> Fuzz::Seeds() {
    std::vector<std::string> seeds;
    for (const ContentFile& file : ReadContentFolder(Application::DefaultContentFolder()))
        if (!file.path.ends_with(".md")) seeds.push_back(file.path + "\n" + file.text);
    return seeds;
}

void Fuzz::Check(const std::string& input) {
    static const TypeRegistry* const types = [] {
        auto* registered = new TypeRegistry;
        RegisterGameTypes(*registered);
        return registered;
    }();
    const size_t lineEnd = input.find('\n');
    if (lineEnd == input.npos) return;
    Content content(*types);
    (void)Application::LoadContent(content, {{input.substr(0, lineEnd), input.substr(lineEnd + 1)}}, {});
}

}  // namespace Velmora
