/*
 * Keeps one slot per window template, at the same index in both lists. A class is first turned
 * into its index, and opening or closing then works on that slot. CreateCanvas has to run first,
 * as it makes the slots and the canvas that windows are placed on.
 */
#include "core/windows/common_windows.h"

#include "base/log.h"
#include "engine/widgets/image.h"

namespace Velmora {

void CommonWindows::CreateCanvas() {
    windowInstances.assign(commonWindowSettings->implementedWindows.size(), nullptr);
    canvas = Instantiate(commonWindowSettings->commonWindowCanvasTemplate);
    canvas->grayoutImage->Self().SetActive(false);
    MakePersistent(canvas->GetSceneObject());
}

size_t CommonWindows::IndexOf(const std::type_info& type) const {
    for (size_t index = 0; index < windowInstances.size(); ++index) {
        const AWindow& window = *commonWindowSettings->implementedWindows[index];
        // The match is exact: asking for a base class of a template's class throws.
        if (typeid(window) == type) return index;
    }
    throw TracedError(fmt::format("There is no template for the window {}", type.name()));
}

Ref<AWindow> CommonWindows::Open(size_t index) {
    Ref<AWindow>& window = windowInstances[index];
    // A reopened window is the same object, so it still has the state it was closed with.
    if (!window) window = Instantiate(commonWindowSettings->implementedWindows[index], canvas->safeAreaParent);
    window->Self().SetActive(true);
    canvas->grayoutImage->Self().SetActive(true);
    return window;
}

void CommonWindows::Close(size_t index) {
    // Returns before the grey-out is touched, so closing an unopened window leaves it as it is.
    if (!windowInstances[index]) return;
    windowInstances[index]->Self().SetActive(false);
    canvas->grayoutImage->Self().SetActive(false);
}

Task<> CommonWindowUtility::SetupAsync(Ref<CoreSettingsInstance>) {
    CreateCanvas();
    isInitialized = true;
    co_return;
}

void CommonWindowManager::Initialize() {
    if (!instance) return;
    // Found by name here, whereas the utility gets its settings as a described field.
    instance->commonWindowSettings = Assets::Find<CommonWindowSettings>("CommonWindowSettings");
    MakePersistent(instance->GetSceneObject());
    instance->CreateCanvas();
}

}  // namespace Velmora
