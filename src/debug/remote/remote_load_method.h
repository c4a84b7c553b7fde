// Turns the rows of a downloaded sheet into master data. Derive from `ARemoteLoadMethodOf`, register the class, and
// name it in the `RemoteLoadSettings`. The game has none.
#pragma once

#include <memory>
#include <optional>

#include "base/utility/csv_reader.h"
#include "model/master_data.h"

namespace Velmora {

struct ARemoteLoadMethod : Object {
    virtual std::shared_ptr<AMasterData> Convert(const IMasterDataContainer& baseContainer,
                                                 const std::optional<CSVRows>& rawCSVDatas) = 0;
};

template <class T>
struct ARemoteLoadMethodOf : ARemoteLoadMethod {
    /// The base entry may be null, and there are no rows after a failed download. Throw for rows that make no sense.
    virtual std::shared_ptr<T> CreateRemoteData(Ref<T> baseMasterData, const std::optional<CSVRows>& rawCSVDatas) = 0;

    std::shared_ptr<AMasterData> Convert(const IMasterDataContainer& baseContainer,
                                         const std::optional<CSVRows>& rawCSVDatas) final {
        return CreateRemoteData(baseContainer.GetData(TypeOf<T>()).template As<T>(), rawCSVDatas);
    }
};

}  // namespace Velmora
