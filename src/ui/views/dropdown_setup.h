/*
 * Hands a list of options to a dropdown on each call of Setup.
 */
#pragma once

#include "engine/canvas/dropdown.h"

namespace vantric {

using DropdownData = engine::DropdownOption;

/// Fills a dropdown from a list.
class DropdownSetup : public engine::Component {
public:
    engine::Ref<engine::Dropdown> Dropdown;
    std::vector<DropdownData> DropdownDataList;
    // When false, the options are not applied until other code calls Setup.
    bool SetupInStart = true;

    void Setup() { Dropdown->SetOptions(DropdownDataList); }

private:
    void BeforeFirstFrame() override;

    ENGINE_CLASS(DropdownSetup, engine::Component)
};

}  // namespace vantric
