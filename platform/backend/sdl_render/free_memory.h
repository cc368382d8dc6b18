#pragma once
// The heap's freed pages given back to the system. Pictures of 64 kB and more are mapped on their
// own and go back as they are freed; what smaller ones and their bookkeeping leave in the heap
// stays resident until this is called: when a scene goes, and when pictures are let go to make
// room for new ones (an overlay opening over another's leftovers), before the new ones are made.

namespace meadow {

void GiveBackFreedMemory();

}  // namespace meadow
