#include <string_view>

#include "app/App.hpp"
#include "sdk/http/HttpWorker.hpp"

// This binary is its own HTTP worker (sdk/http/ProcessHttpClient): the option is served before anything
// starts.
const bool sdk::SERVES_HTTP_WORKER = true;

int main(int argc, char** argv) {
    if (argc == 2 && argv[1] == sdk::HTTP_WORKER_OPTION) return sdk::RunHttpWorkerProcess();
    return app::Main(argc, argv);
}
