// A user's reference to a control: its label, or "#N", its creation number.
#ifndef LAYOUTSIM_CONTROL_REFERENCE_H
#define LAYOUTSIM_CONTROL_REFERENCE_H

#include <optional>
#include <string>

namespace layoutsim {

// The creation number of a "#N" reference; nullopt for a label.
std::optional<int> referenceNumber(const std::string &reference);
// How the reference is written in messages: "Label" in quotes or #N.
std::string quotedReference(const std::string &reference);

}  // namespace layoutsim

#endif
