#include "platform/engine/Application.h"

namespace tolvy {
namespace {

Application* created = nullptr;

} // namespace

Application* Application::current()
{
    return created;
}

Application::Application()
{
    created = this;
}

Application::~Application()
{
    if (created == this)
        created = nullptr;
}

} // namespace tolvy
