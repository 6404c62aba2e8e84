# Thin wrapper over CMake: `make play` and `make test` do all set-up on a fresh Debian 12 machine.
JOBS ?= $(shell nproc)
SANITIZE ?= 0
ifeq ($(SANITIZE),1)
BUILD_DIR ?= build-asan
CMAKE_FLAGS += -DZAVROK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
else
BUILD_DIR ?= build
CMAKE_FLAGS += -DCMAKE_BUILD_TYPE=RelWithDebInfo
endif

.PHONY: deps configure build play test bench format format-check clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

play: build
	@$(BUILD_DIR)/zavrok $(ARGS)

test: build
	@ctest --test-dir $(BUILD_DIR) -j $(JOBS) --output-on-failure

bench: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	@for b in $(BUILD_DIR)/bench/bench_*; do $$b; done

format:
	@git ls-files '*.hpp' '*.cpp' | xargs clang-format -i

# Fails, naming the files, when a source is not formatted with the project's .clang-format.
format-check:
	@git ls-files '*.hpp' '*.cpp' | xargs clang-format --dry-run --Werror

clean:
	@rm -rf build build-asan
