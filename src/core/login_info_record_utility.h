// Gives the player an id on the first launch, and counts launches and the days that had one.
#pragma once

#include "core/utility_presenter.h"
#include "save/aes_tool.h"

namespace Velmora {

class LoginInfoRecordUtility final : public IUtilityPresenter {
public:
    AESTool idCipher;

    Task<> SetupAsync(Ref<CoreSettingsInstance> settingsInstance) override;

    void Describe(Fields& fields) override { fields("idCipher", idCipher); }
    void Validate(std::vector<std::string>& problems) override;
};

}  // namespace Velmora
