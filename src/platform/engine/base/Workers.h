#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>

namespace tolvy {

/// A few threads for work that a frame should not wait for, such as decoding a picture. What they run must touch
/// nothing that the main thread changes meanwhile.
class Workers {
public:
    /// The future holds what `work` returns.
    template <class Work>
    static std::future<std::invoke_result_t<Work>> run(Work work)
    {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
        auto result = task->get_future();
        post([task] { (*task)(); });
        return result;
    }

private:
    static void post(std::function<void()> work);
};

} // namespace tolvy
