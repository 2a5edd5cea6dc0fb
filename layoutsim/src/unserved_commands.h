// The command entries layoutsim does not serve, lookup and execute, as the
// generic record and a master's access record hold them: each reports the
// call, naming its record, and gives 0.
#ifndef LAYOUTSIM_UNSERVED_COMMANDS_H
#define LAYOUTSIM_UNSERVED_COMMANDS_H

#include "host_state.h"

namespace layoutsim {

inline constexpr char kGenericRecord[] = "generic record";
inline constexpr char kMasterAccessRecord[] = "master access record";

template <const char *Record>
int HOST_CALL unservedLookup(void *, const char *)
{
    notServed(Record, "lookup");
    return 0;
}

template <const char *Record>
int HOST_CALL unservedExecute(void *, int, int, const void *, void *)
{
    notServed(Record, "execute");
    return 0;
}

}  // namespace layoutsim

#endif
