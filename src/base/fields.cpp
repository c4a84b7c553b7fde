/*
 * Collects the field lists that walks run over, and translates enumeration values to and from the
 * names in a space-separated text.
 */
#include "base/fields.h"

#include <charconv>

namespace Velmora {
namespace {

/// Calls `visit(name, value)` for each name until it answers true.
template <class Visit>
void VisitEnumNames(std::string_view names, Visit visit) {
    // Counts on from the last explicit number, as C++ enumerators do: "None=-1 Up Right" gives -1,
    // 0 and 1.
    for (int value = 0; !names.empty(); ++value) {
        std::string_view name = names.substr(0, names.find(' '));
        // The last name has no space after it, so the cut is limited to what is left.
        names.remove_prefix(std::min(names.size(), name.size() + 1));
        if (const size_t equals = name.find('='); equals != std::string_view::npos) {
            std::from_chars(name.data() + equals + 1, name.data() + name.size(), value);
            name = name.substr(0, equals);
        }
        if (visit(name, value)) return;
    }
}

}  // namespace

std::vector<Field> Field::Members() const {
    Fields fields;
    // Set for records only; on another kind this pointer is null. The collected fields point into
    // the record, so it must outlive them.
    type->describe(address, fields);
    return std::move(fields.list);
}

Fields& Fields::Add(std::string_view name, void* address, const FieldType* type) {
    if (list.empty()) list.reserve(16);
    list.push_back({name, address, type});
    return *this;
}

std::optional<int> EnumValue(const char* names, std::string_view wanted) {
    std::optional<int> found;
    VisitEnumNames(names, [&](std::string_view name, int value) {
        if (name == wanted) found = value;
        return found.has_value();
    });
    return found;
}

std::string EnumName(const char* names, int wanted) {
    // A value without a name comes back as its number. Where names share a value, the first wins.
    std::string found = std::to_string(wanted);
    VisitEnumNames(names, [&](std::string_view name, int value) {
        if (value == wanted) found = name;
        return value == wanted;
    });
    return found;
}

}  // namespace Velmora
