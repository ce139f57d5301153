// A module with an entry, which calls into the module SampleBase.

#include "Framework/Modules/CodeModule.h"

namespace Vantor {

int SampleAnswer();

struct SampleEntry {
    static void Entrance(const std::vector<UserData>& args) { args.at(0).Get<int>() = SampleAnswer(); }
};

VANTOR_STATIC_OPERATION(SampleEntry, Entrance);

} // namespace Vantor
