#include "cli/ExceptionReserve.h"

#include <cstdlib>
#include <new>

namespace batch {

namespace {

// Far more than a std::bad_alloc and its unwinding take, and below the size at which the C
// library maps a block apart, so that what is freed stays on the heap for the exception.
constexpr std::size_t ReserveBytes = 64 * 1024;

void* Reserve = nullptr;

void GiveBackAndFail() {
    std::free(Reserve);
    Reserve = nullptr;
    throw std::bad_alloc();
}

} // namespace

bool TakeExceptionReserve() noexcept {
    std::set_new_handler(GiveBackAndFail);
    return RenewExceptionReserve();
}

bool RenewExceptionReserve() noexcept {
    if (!Reserve)
        Reserve = std::malloc(ReserveBytes);
    return Reserve != nullptr;
}

} // namespace batch
