// One item of the collection book, as the book shows it.
#pragma once

#include <string>

#include "base/object.h"
#include "model/declarations.h"

namespace Velmora {

struct CollectionUIData {
    std::string id;
    std::string displayName;
    Ref<Sprite> icon;
    std::string desc;
    int currentLevel = 1;
    /// Copies collected toward the next level, and the copies that it costs.
    int currentCount = 0;
    int maxCount = 2;
    /// The buff at the first level, at this one and at the next.
    float initialValue = 0;
    float valueBefore = 0;
    float valueAfter = 0;
    std::string valueDisplayTemplate;
    bool isNew = false;
    bool isUpgradable = false;

    /// The book counts the first copy too.
    int CurrentCountDisplay() const;
    int MaxCountDisplay() const;
    bool IsFirstCopy() const { return currentLevel == 1 && currentCount == 0; }
    /// The template with the value in it, to one decimal at most.
    std::string ValueText(float value) const;
};

}  // namespace Velmora
