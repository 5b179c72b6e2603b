#pragma once

namespace batch {

// Under a tight memory limit the C++ runtime may fail to set aside, as the program starts, the
// memory in which it throws an exception when none is left; a std::bad_alloc then cannot be
// thrown and the runtime ends the program. A reserve taken at the start, and given back the
// moment operator new fails, leaves room for the exception, so that running out of memory is
// always reported as such.

// Takes the reserve and has operator new give it back when it fails: false when even the reserve
// does not fit.
bool TakeExceptionReserve() noexcept;

// Takes the reserve again, if it was given back, before the next piece of work; false when it does
// not fit, and then the next failure is left to the runtime as before.
bool RenewExceptionReserve() noexcept;

} // namespace batch
