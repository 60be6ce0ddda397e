#include "platform/engine/Application.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tolvy {
namespace {

Application* created = nullptr;

/// Blocks at least this large come straight from the system, and go straight back when they are freed.
constexpr int kLargestHeapBlock = 128 * 1024;

} // namespace

Application* Application::current()
{
    return created;
}

Application::Application()
{
    created = this;
#ifdef __GLIBC__
    // A picture's pixels are freed once they reach the GPU, on whichever thread decoded them. Left to itself, the
    // allocator raises the bar for large blocks after the first is freed, and then keeps all of them in the free lists
    // of every thread: a fixed bar turns that off.
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
#endif
}

Application::~Application()
{
    if (created == this)
        created = nullptr;
}

} // namespace tolvy
