// Opens and closes the common windows by their class. Each is made when first opened and then kept, on a canvas that
// survives scene loads. Opening any window shows the one grey-out, and closing any hides it.
#pragma once

#include <vector>

#include "core/utility_presenter.h"
#include "core/windows/window_parts.h"
#include "engine/assets/asset.h"

namespace Velmora {

class Image;

class CommonWindowCanvas final : public Behaviour {
public:
    Ref<Image> grayoutImage;
    Ref<SceneObject> safeAreaParent;

    void Describe(Fields& fields) override { fields("grayoutImage", grayoutImage)("safeAreaParent", safeAreaParent); }
};

class CommonWindowSettings final : public Asset {
public:
    Ref<CommonWindowCanvas> commonWindowCanvasTemplate;
    /// One template for each window class.
    std::vector<Ref<AWindow>> implementedWindows;

    void Describe(Fields& fields) override {
        fields("commonWindowCanvasTemplate", commonWindowCanvasTemplate)("implementedWindows", implementedWindows);
    }
};

class CommonWindows {
public:
    Ref<CommonWindowSettings> commonWindowSettings;

    /// Both throw for a class that has no template. Closing one that was never opened does nothing.
    template <class T>
    Ref<T> OpenWindow() {
        return static_cast<T*>(Open(IndexOf(typeid(T))).Get());
    }
    template <class T>
    void CloseWindow() {
        Close(IndexOf(typeid(T)));
    }

protected:
    void CreateCanvas();

private:
    size_t IndexOf(const std::type_info& type) const;
    Ref<AWindow> Open(size_t index);
    void Close(size_t index);

    Ref<CommonWindowCanvas> canvas;
    std::vector<Ref<AWindow>> windowInstances;
};

class CommonWindowUtility final : public IUtilityPresenter, public CommonWindows {
public:
    Task<> SetupAsync(Ref<CoreSettingsInstance> settingsInstance) override;
    void Describe(Fields& fields) override { fields("commonWindowSettings", commonWindowSettings); }
};

/// The same service for a scene that runs without the start-up utilities.
class CommonWindowManager final : public Behaviour, public CommonWindows {
public:
    static inline Ref<CommonWindowManager> instance;

    /// Does nothing without an instance.
    static void Initialize();

private:
    void OnCreated() override { instance = this; }
};

}  // namespace Velmora
