#pragma once
// One place that picks the coroutine header: the standard one where the library has it,
// the experimental one on older libc++ (the browser toolchain).

#if __has_include(<coroutine>)
#include <coroutine>
namespace meadow::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
}  // namespace meadow::coro
#else
// clang 14 warns that the experimental header will go; it is the only one its libc++ has.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#include <experimental/coroutine>
namespace meadow::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
}  // namespace meadow::coro
#endif
