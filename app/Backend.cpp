#include "app/Backend.hpp"

namespace app {

namespace {
class HeadlessBackend final : public Backend {
public:
    const char* Name() const override { return "headless"; }
    bool PumpEvents(engine::Engine&) override { return true; }
    void Present(engine::Engine&) override {}
};
}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend() {
    return std::make_unique<HeadlessBackend>();
}

}  // namespace app
