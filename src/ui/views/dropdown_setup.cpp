/*
 * Fills the dropdown before the first frame if the flag is set.
 */
#include "ui/views/dropdown_setup.h"

namespace vantric {

ENGINE_DESCRIBE(DropdownSetup, ENGINE_OWN(Dropdown), DropdownDataList, SetupInStart, Setup)

void DropdownSetup::BeforeFirstFrame() {
    if (SetupInStart) Setup();
}

}  // namespace vantric
