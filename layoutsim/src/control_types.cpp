/*
 * Maps the type names a plug-in passes to control classes, and each class to the descriptor type
 * it needs. addControl looks up the class first and then compares the descriptor with
 * descriptorKindFor, so a new class has to be known to both functions.
 */
#include <map>

#include "panel_model.h"

namespace layoutsim {

std::optional<ControlClass> controlClassOf(const std::string &type)
{
    // Several names may share a class: DirControl and LoadControl are both file fields and are
    // drawn alike.
    static const std::map<std::string, ControlClass> kTypes = {
        {"InfoControl", ControlClass::Info},
        {"EditControl", ControlClass::TextField},
        {"DirControl", ControlClass::FileField},
        {"LoadControl", ControlClass::FileField},
        {"SaveButtonControl", ControlClass::SaveButton},
        {"ButtonControl", ControlClass::Button},
        {"BoolButtonControl", ControlClass::ToggleButton},
        {"BoolControl", ControlClass::CheckBox},
        {"PopupControl", ControlClass::Popup},
        {"CustomPopupControl", ControlClass::CustomPopup},
        {"MultiListBoxControl", ControlClass::List},
        {"CanvasControl", ControlClass::Canvas},
    };
    // The match is exact, including case; an unknown name gives nullopt, which addControl reports.
    auto found = kTypes.find(type);
    if (found == kTypes.end())
        return std::nullopt;
    return found->second;
}

// These are the same four classes that descriptorKindFor gives DESC_STRING.
bool holdsText(ControlClass kind)
{
    return kind == ControlClass::Info || kind == ControlClass::TextField || kind == ControlClass::FileField ||
           kind == ControlClass::SaveButton;
}

int descriptorKindFor(ControlClass kind)
{
    // Without a default label, compilers can warn when a new class has no case here.
    switch (kind) {
    case ControlClass::Info:
    case ControlClass::TextField:
    case ControlClass::FileField:
    case ControlClass::SaveButton:
        return DESC_STRING;
    case ControlClass::ToggleButton:
    case ControlClass::CheckBox:
        return DESC_BOOLEAN;
    case ControlClass::Popup:
        return DESC_CHOICE;
    case ControlClass::CustomPopup:
        return DESC_CUSTOM_POPUP;
    case ControlClass::List:
        return DESC_MULTI_LIST;
    case ControlClass::Button:
    case ControlClass::Canvas:
        return DESC_AREA;
    }
    return 0;
}

}  // namespace layoutsim
