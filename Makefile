# A thin layer over CMake. `make run` and `make test` install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test core bench screenshot clean

all: build

deps:
	@./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DKESTREN_CORE_ONLY=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j$(JOBS)

run: build
	@if [ -x $(BUILD)/ui/kestren ]; then $(BUILD)/ui/kestren; \
	else echo "The windows are not built yet: only the headless core exists."; fi

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

# The headless core alone, built without Qt.
core: deps
	cmake -S . -B $(BUILD)-core -DKESTREN_CORE_ONLY=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)-core -j$(JOBS)
	ctest --test-dir $(BUILD)-core --output-on-failure -j$(JOBS)

bench: build
	./bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(BUILD)-core
