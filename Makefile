# Thin wrapper over CMake: `make play` and `make test` do all set-up on a fresh Debian 12 machine.
JOBS ?= $(shell nproc)
# cmake --build runs make again: no "Entering directory" lines from it.
MAKEFLAGS += --no-print-directory
SANITIZE ?= 0
PREFIX ?= /usr/local
ifeq ($(SANITIZE),1)
BUILD_DIR ?= build-asan
CMAKE_FLAGS += -DZAVROK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
else
BUILD_DIR ?= build
CMAKE_FLAGS += -DCMAKE_BUILD_TYPE=RelWithDebInfo
endif

.PHONY: deps configure game build play test bench install package format format-check clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null

# The game, its assets and the checks the build runs (levels, skeletons): no test, benchmark or other tool.
game: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target game

# Everything: the game, the tests, the benchmarks and the tools.
build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

play: game
	@$(BUILD_DIR)/zavrok $(ARGS)

test: build
	@ctest --test-dir $(BUILD_DIR) -j $(JOBS) --output-on-failure

bench: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	@for b in $(BUILD_DIR)/bench/bench_*; do $$b; done

# The game into PREFIX (bin/, share/zavrok/, the desktop entry, icons and metainfo); DESTDIR is honoured.
install: game
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# A .deb of the game in the build folder (zavrok_VERSION_ARCH.deb), installing under /usr.
package: game
	@cd $(BUILD_DIR) && cpack -G DEB

format:
	@git ls-files '*.hpp' '*.cpp' | xargs clang-format -i

# Fails, naming the files, when a source is not formatted with the project's .clang-format.
format-check:
	@git ls-files '*.hpp' '*.cpp' | xargs clang-format --dry-run --Werror

clean:
	@rm -rf build build-asan
